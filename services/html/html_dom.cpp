/*
 * Builds a DomDocument from the gumbo HTML5 parser's output and implements the node and document
 * methods. Parse runs the parser with error recording off and keeps the doctype line. ConvertTree
 * then copies the parser's tree node by node through ConvertNode, attaching byte ranges of tags
 * and attributes in the source. The parser output is freed before Parse returns, so the new tree
 * keeps only copied strings and offsets. Nodes own their children through unique_ptr, and
 * AppendChild and RemoveChild keep each child's parent pointer current.
 */
#include "services/html/html_dom.h"

#include <gumbo.h>

#include <cstdint>

#include "services/text_util.h"

namespace stylewick {


namespace {

// Attribute returns a reference to this for an absent name, so it must outlive every use of that
// reference.
const std::string kEmpty;

std::string ElementName(const GumboElement& element) {
  // An unknown tag has no normalized name. Its name is narrowed from the original tag text to the
  // bare name and lowered, so "<My-Tag x>" gives "my-tag".
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece piece = element.original_tag;
  gumbo_tag_from_original_text(&piece);
  return ToLower(std::string_view(piece.data, piece.length));
}

std::string DoctypeLine(const GumboDocument& doc) {
  if (!doc.has_doctype) return {};
  std::string line = "<!DOCTYPE ";
  // An empty doctype name is written as "html", so "<!DOCTYPE>" comes back as "<!DOCTYPE html>".
  line += *doc.name ? doc.name : "html";
  std::string_view publicId = doc.public_identifier, systemId = doc.system_identifier;
  if (!publicId.empty()) {
    line += " PUBLIC \"" + std::string(publicId) + "\"";
    if (!systemId.empty()) line += " \"" + std::string(systemId) + "\"";
  } else if (!systemId.empty()) {
    line += " SYSTEM \"" + std::string(systemId) + "\"";
  }
  return line + ">";
}

// The bytes between the start tag and the end tag of a raw-text element, as
// they stand in the source (line breaks and all).
std::string RawContent(const GumboNode& element, std::string_view source) {
  const GumboElement& e = element.v.element;
  // Content starts right after the start tag as written. When no end tag was written, it runs to
  // the end of source. For "<style>a{}</style>" at offset 0, start is 7 and end is 10, which gives
  // "a{}".
  size_t start = e.start_pos.offset + e.original_tag.length;
  size_t end = e.original_end_tag.length > 0 ? e.end_pos.offset : source.size();
  if (start > end || end > source.size()) return {};
  return std::string(source.substr(start, end - start));
}

// Where a piece of the parser's output lies in source; unknown when it is
// empty or points elsewhere (text the parser made up).
SourceRange RangeOf(const GumboStringPiece& piece, std::string_view source) {
  auto at = reinterpret_cast<uintptr_t>(piece.data), base = reinterpret_cast<uintptr_t>(source.data());
  if (piece.length == 0 || at < base || at - base > source.size()) return {};
  size_t begin = at - base;
  if (piece.length > source.size() - begin) return {};
  return {begin, begin + piece.length};
}

void ConvertAttribute(const GumboAttribute& a, DomNode& element, std::string_view source) {
  DomAttribute& added = element.SetAttribute(a.name, a.value);
  added.NameRange = RangeOf(a.original_name, source);
  // Without a value the parser points the value at the name.
  if (a.original_value.data != a.original_name.data) added.ValueRange = RangeOf(a.original_value, source);
}

std::unique_ptr<DomNode> ConvertNode(const GumboNode& node, std::string_view source) {
  switch (node.type) {
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
      const GumboElement& e = node.v.element;
      auto element = DomNode::CreateElement(ElementName(e));
      element->SetSourceOffset(e.start_pos.offset);
      element->SetTags(RangeOf(e.original_tag, source), RangeOf(e.original_end_tag, source));
      element->SetForeign(e.tag_namespace != GUMBO_NAMESPACE_HTML);
      for (unsigned i = 0; i < e.attributes.length; ++i)
        ConvertAttribute(*static_cast<const GumboAttribute*>(e.attributes.data[i]), *element, source);
      return element;
    }
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE: {
      const GumboNode* parent = node.parent;
      // Only a sole text child of an HTML raw-text element is re-cut from the source, so its text
      // matches the page byte for byte. With several children, each would receive the whole
      // content. A foreign "style" keeps the parser's text.
      bool raw = parent && parent->type == GUMBO_NODE_ELEMENT && parent->v.element.children.length == 1 &&
                 parent->v.element.tag_namespace == GUMBO_NAMESPACE_HTML &&
                 IsRawTextElement(ElementName(parent->v.element));
      return DomNode::CreateText(raw ? RawContent(*parent, source) : std::string(node.v.text.text));
    }
    case GUMBO_NODE_CDATA: {
      auto cdata = std::make_unique<DomNode>(DomKind::CData, "#cdata-section");
      cdata->SetText(node.v.text.text);
      return cdata;
    }
    case GUMBO_NODE_COMMENT: {
      auto comment = std::make_unique<DomNode>(DomKind::Comment, "#comment");
      comment->SetText(node.v.text.text);
      return comment;
    }
    case GUMBO_NODE_DOCUMENT:
      break;
  }
  return nullptr;
}

const GumboVector* ChildrenOf(const GumboNode& node) {
  if (node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE) return &node.v.element.children;
  if (node.type == GUMBO_NODE_DOCUMENT) return &node.v.document.children;
  return nullptr;
}

// Walks the parser's tree with a stack of its own: pages may nest far deeper
// than recursion could follow.
void ConvertTree(const GumboNode& document, DomNode& root, std::string_view source) {
  // A parser node still to convert, the DomNode it will be appended to, and the depth it will get.
  struct Pending {
    const GumboNode* node;
    DomNode* parent;
    int depth;
  };
  std::vector<Pending> stack;
  auto pushChildren = [&](const GumboNode& node, DomNode* parent, int depth) {
    const GumboVector* children = ChildrenOf(node);
    if (!children) return;
    // Children are pushed last first, so the stack pops them in document order.
    for (unsigned i = children->length; i > 0; --i)
      stack.push_back({static_cast<const GumboNode*>(children->data[i - 1]), parent, depth});
  };
  pushChildren(document, &root, 1);
  while (!stack.empty()) {
    Pending p = stack.back();
    stack.pop_back();
    auto converted = ConvertNode(*p.node, source);
    if (!converted) continue;
    DomNode& added = p.parent->AppendChild(std::move(converted));
    if (!added.IsElement()) continue;
    // At kMaxDepth, children go to the same parent at the same depth instead of one level deeper.
    // The content is flattened, not dropped, so no DomNode tree built here is deeper than
    // kMaxDepth and recursive walks over it stay bounded.
    if (p.depth < DomDocument::kMaxDepth)
      pushChildren(*p.node, &added, p.depth + 1);
    else
      pushChildren(*p.node, p.parent, p.depth);
  }
}

// A pre-order walk, so matches come in document order; elements nested inside a match are
// collected too.
void CollectElements(const DomNode& node, std::string_view name, std::vector<DomNode*>& out) {
  for (const auto& child : node.Children()) {
    if (!child->IsElement()) continue;
    if (EqualsNoCase(child->Name(), name)) out.push_back(child.get());
    CollectElements(*child, name, out);
  }
}

}  // namespace

std::unique_ptr<DomNode> DomNode::CreateElement(std::string name) {
  return std::make_unique<DomNode>(DomKind::Element, ToLower(name));
}

std::unique_ptr<DomNode> DomNode::CreateText(std::string text) {
  auto node = std::make_unique<DomNode>(DomKind::Text, "#text");
  node->text_ = std::move(text);
  return node;
}

DomNode::DomNode(DomKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

bool DomNode::HoldsRawText() const { return IsElement() && !foreign_ && IsRawTextElement(name_); }

bool DomNode::HasAttribute(std::string_view name) const {
  for (const DomAttribute& a : attributes_)
    if (EqualsNoCase(a.Name, name)) return true;
  return false;
}

const std::string& DomNode::Attribute(std::string_view name) const {
  for (const DomAttribute& a : attributes_)
    if (EqualsNoCase(a.Name, name)) return a.Value;
  return kEmpty;
}

// Names compare without regard to case. Setting "CLASS" where "class" exists replaces only the
// value; the old name and its source ranges stay.
DomAttribute& DomNode::SetAttribute(std::string_view name, std::string value) {
  for (DomAttribute& a : attributes_) {
    if (EqualsNoCase(a.Name, name)) {
      a.Value = std::move(value);
      return a;
    }
  }
  attributes_.push_back({std::string(name), std::move(value), {}, {}});
  return attributes_.back();
}

DomNode& DomNode::AppendChild(std::unique_ptr<DomNode> child) {
  // The returned reference stays valid while the node stays attached, since the vector holds
  // pointers and growing it moves only those.
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

std::unique_ptr<DomNode> DomNode::RemoveChild(const DomNode& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != &child) continue;
    std::unique_ptr<DomNode> taken = std::move(*it);
    children_.erase(it);
    taken->parent_ = nullptr;
    return taken;
  }
  return nullptr;
}

DomDocument::DomDocument() : root_(std::make_unique<DomNode>(DomKind::Document, "#document")) {}

std::unique_ptr<DomDocument> DomDocument::Parse(std::string_view html) {
  GumboOptions options = kGumboDefaultOptions;
  // Recorded errors copy the open-element stack each: quadratic on deep pages.
  options.max_errors = 0;
  GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
  if (!output) return nullptr;
  auto doc = std::make_unique<DomDocument>();
  doc->doctype_ = DoctypeLine(output->document->v.document);
  // Must be the same buffer the parser read, because RangeOf decides what lies in the source by
  // comparing addresses.
  ConvertTree(*output->document, doc->Root(), html);
  // Freed only after conversion, since ConvertTree reads the parser's nodes and strings.
  gumbo_destroy_output(&options, output);
  return doc;
}

std::vector<DomNode*> DomDocument::ElementsByTag(std::string_view name) const {
  std::vector<DomNode*> out;
  CollectElements(*root_, name, out);
  return out;
}

DomNode* DomDocument::FirstElement(std::string_view name) const {
  std::vector<DomNode*> all = ElementsByTag(name);
  return all.empty() ? nullptr : all.front();
}

}  // namespace stylewick
