#pragma once
// A small HTML document tree: parsed with an HTML5 parser, edited by element,
// attribute and child, and written back as indented HTML or as plain text.
// The text of "style", "script" and the other raw-text elements is kept
// exactly as it stood in the page.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

enum class DomKind : unsigned char { Document, Element, Text, CData, Comment };

// Bytes [Begin, End) of the parsed text; unknown for what was not written there.
struct SourceRange {
  static constexpr size_t kUnknown = static_cast<size_t>(-1);
  size_t Begin = kUnknown;
  size_t End = kUnknown;
  bool Known() const { return Begin != kUnknown; }
};

struct DomAttribute {
  std::string Name;
  std::string Value;
  // Where a parsed attribute stood: its name, and its value as written, quotes
  // included (unknown when the attribute was written without a value).
  SourceRange NameRange;
  SourceRange ValueRange;
};

class DomNode {
public:
  static constexpr size_t kNoOffset = static_cast<size_t>(-1);

  static std::unique_ptr<DomNode> CreateElement(std::string name);
  static std::unique_ptr<DomNode> CreateText(std::string text);
  DomNode(DomKind kind, std::string name);

  DomKind Kind() const { return kind_; }
  bool IsElement() const { return kind_ == DomKind::Element; }
  // Lower-case tag name of an element; "#text", "#cdata-section", "#comment"
  // or "#document" for the others.
  const std::string& Name() const { return name_; }
  // The content of a text, CDATA or comment node.
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  const std::vector<DomAttribute>& Attributes() const { return attributes_; }
  bool HasAttribute(std::string_view name) const;
  // The value, or "" when the attribute is absent.
  const std::string& Attribute(std::string_view name) const;
  // Replaces the value of an existing attribute or appends a new one.
  DomAttribute& SetAttribute(std::string_view name, std::string value);

  DomNode* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<DomNode>>& Children() const { return children_; }
  DomNode& AppendChild(std::unique_ptr<DomNode> child);
  // Takes child out of this node; null when it is not a child of this node.
  std::unique_ptr<DomNode> RemoveChild(const DomNode& child);

  // Byte offset in the parsed text where the element began (where the
  // parser opened it when its start tag was left out); kNoOffset for nodes
  // that were created.
  size_t SourceOffset() const { return sourceOffset_; }
  void SetSourceOffset(size_t offset) { sourceOffset_ = offset; }
  // The start and end tags as written ("<p class=x>", "</P >"); unknown where
  // the parser implied them. The end tag is the one that closed the element,
  // which may be another's (a head closed by "</body>").
  const SourceRange& StartTag() const { return startTag_; }
  const SourceRange& EndTag() const { return endTag_; }
  void SetTags(SourceRange startTag, SourceRange endTag) {
    startTag_ = startTag;
    endTag_ = endTag;
  }

  // An SVG or MathML element: its content is markup even where an HTML
  // element of the same name ("style", "script") holds raw text.
  bool Foreign() const { return foreign_; }
  void SetForeign(bool foreign) { foreign_ = foreign; }
  // An HTML element whose content is raw text.
  bool HoldsRawText() const;

private:
  DomKind kind_;
  std::string name_;
  std::string text_;
  std::vector<DomAttribute> attributes_;
  std::vector<std::unique_ptr<DomNode>> children_;
  DomNode* parent_ = nullptr;
  size_t sourceOffset_ = kNoOffset;
  SourceRange startTag_, endTag_;
  bool foreign_ = false;
};

// Tells the HTML writer whether a character can be written as it is; others
// outside raw text become character references.
using CharacterFits = std::function<bool(char32_t)>;

struct HtmlWriteOptions {
  // Null: every character fits.
  CharacterFits Fits;
  // When set, writing ends where this node would begin (before its indent).
  const DomNode* StopAt = nullptr;
};

class DomDocument {
public:
  // Nodes nested deeper than this are attached at this depth, so that
  // hostile pages cannot exhaust the stack.
  static constexpr int kMaxDepth = 512;

  // Null only when the parser gave up altogether.
  static std::unique_ptr<DomDocument> Parse(std::string_view html);
  DomDocument();

  DomNode& Root() { return *root_; }
  const DomNode& Root() const { return *root_; }
  // The "<!DOCTYPE ...>" line as it will be written; empty when there is none.
  const std::string& Doctype() const { return doctype_; }

  // Elements of a tag name (compared without regard to case) in document order.
  std::vector<DomNode*> ElementsByTag(std::string_view name) const;
  DomNode* FirstElement(std::string_view name) const;

  // Indented by 2 blanks per level; elements holding text are written on one
  // line, raw text and "pre" content exactly.
  std::string ToHtml(const HtmlWriteOptions& options = {}) const;
  // The readable text: one line per block, list items beginning with "* ",
  // table cells separated by a tab, runs of blanks collapsed outside "pre".
  std::string ToText() const;

private:
  std::unique_ptr<DomNode> root_;
  std::string doctype_;
};

// The page's readable text (DomDocument::ToText); empty when it cannot be parsed.
std::string HtmlToText(std::string_view html);

// "style", "script" and the other elements whose content is not markup.
bool IsRawTextElement(std::string_view name);

// Escapes for text and for double-quoted attribute values.
std::string EscapeHtmlText(std::string_view text, const CharacterFits& fits = {});
std::string EscapeHtmlAttribute(std::string_view value, const CharacterFits& fits = {});
// Raw text of a name element made safe to write inside it: "</name" (in any
// case) becomes "<\/name", which cannot end the element.
std::string GuardRawText(std::string_view text, std::string_view elementName);

}  // namespace stylewick
