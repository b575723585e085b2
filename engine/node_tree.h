#pragma once
// The nodes a parse builds from a stylesheet's text. Every node records the
// byte offsets of the text it came from, so the editor can select, move or
// replace source text through the tree without rewriting the whole document.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class TCustomCssRoot;
class TCssSelectorNode;
class TCssPropertyNode;
class TSelectorParser;

enum class NodeKind : uint8_t {
  Rule,            // TCssSelectorNode
  Import,          // TCssImportNode
  Charset,         // TCssCharsetNode
  AtSemicolon,     // TCssAtSemicolonDelimitedNode
  Media,           // TCssMediaNode
  Root,            // TCustomCssRoot and its subclasses
  Property,        // TCssPropertyNode
  Comment,         // TCssCommentNode
  Unknown,         // TCssUnknownNode
  HtmlCommentStart,
  HtmlCommentEnd,
  CDataStart,
  CDataEnd,
  DeepBlock,       // TCssDeepBlockNode
};

class TCSSNode {
public:
  TCSSNode(TCustomCssRoot* root, NodeKind kind) : Root(root), kind_(kind) {}
  virtual ~TCSSNode() = default;
  TCSSNode(const TCSSNode&) = delete;
  TCSSNode& operator=(const TCSSNode&) = delete;

  NodeKind Kind() const { return kind_; }

  TCustomCssRoot* Root;
  TCssSelectorNode* Parent = nullptr;
  int32_t StartPos = 0;  // first non-blank character of the node's text
  int32_t EndPos = 0;    // the ";" of a declaration, the "{" of a rule, past a comment
  int32_t StopPos = 0;   // past the terminator (";" or "}")
  std::string Text;
  int32_t Id = 0;  // index in the root's Nodes; -1 for a root

  // Back to the state of a new node of the same kind and root, keeping the
  // room its strings have (engine/node_recycler.h).
  void ResetForReuse();

private:
  NodeKind kind_;
};

// Kind tests "by class": a rule is also every block-capable node below it.
bool IsSelectorNode(const TCSSNode* n);
// A comment, or one of the four wrapper tokens.
bool IsCommentNode(const TCSSNode* n);
inline bool IsExactRule(const TCSSNode* n) { return n && n->Kind() == NodeKind::Rule; }
inline bool IsProperty(const TCSSNode* n) { return n && n->Kind() == NodeKind::Property; }
bool IsImportCharsetOrMedia(const TCSSNode* n);
bool IsLineAtRule(const TCSSNode* n);  // a semicolon at-rule or an unknown at-rule
bool IsWrapperToken(const TCSSNode* n);
// The word after "@" of an at-rule's text ("font-face" for "@font-face {"), as
// the parser reads it; "" when the text is not an at-rule's.
std::string AtKeywordWord(std::string_view text);

// A rule: selector text plus declaration block; also the base of every
// block-capable node. A tree is freed without recursion, so no depth of
// nesting can exhaust the stack; the parser also keeps trees at most
// kMaxBlockNesting blocks deep (engine/parser.h), so the walks over a parsed
// tree may recurse.
class TCssSelectorNode : public TCSSNode {
public:
  explicit TCssSelectorNode(TCustomCssRoot* root, NodeKind kind = NodeKind::Rule);
  ~TCssSelectorNode() override;

  virtual void Clear();  // frees every child, however deep they nest
  TCSSNode* AddChild(std::unique_ptr<TCSSNode> child);
  void ResetForReuse();  // a block with no children

  // The parsed selector list of Text, parsed on first use without checks.
  TSelectorParser& Selector();
  // Parses Text into Selector with its checks; the parser calls it as the rule opens.
  void ParseSelector();

  std::vector<std::unique_ptr<TCSSNode>> Children;
  int32_t BlockStart = 0;  // first character after "{"
  int32_t BlockEnd = 0;    // first character after "}"
  bool Folded = false;
  int32_t BlockLength() const { return BlockEnd - BlockStart - 1; }
  // The text strictly between "{" and "}". It is read from the root's Source,
  // except for a folded rule, which keeps its own copy in HiddenText: the
  // editor does not show that text, and edits move the block between parses.
  std::string BlockText() const;
  std::string HiddenText;

  // The first child declaration whose trimmed name equals name, ignoring case.
  TCssPropertyNode* FindProperty(const std::string& name) const;
  // Name + separator + Value of every child declaration, in order.
  std::vector<std::string> DeclarationLines(const std::string& separator) const;
  // 1 + the length of the longest declaration name; 1 when there is none.
  int MaxNameLength() const;
  // Neighbours of node in this node's Children; null at either end.
  TCSSNode* PreviousSibling(const TCSSNode* node) const;
  TCSSNode* NextSibling(const TCSSNode* node) const;

private:
  std::unique_ptr<TSelectorParser> selector_;
};

TCssPropertyNode* LastDeclaration(const TCssSelectorNode* rule);
// The neighbours of node within its parent; null at either end or without a parent.
TCSSNode* PreviousSibling(const TCSSNode* node);
TCSSNode* NextSibling(const TCSSNode* node);

// The ten media types, bit 0 to bit 9 in this order.
using MediaSet = uint16_t;
MediaSet MediaSetFromList(const std::string& list);
extern const char* const kMediaTypes[10];

// Splits a media list at its top-level commas; items trimmed, empty ones dropped.
std::vector<std::string> SplitMediaList(const std::string& list);

class TCssImportNode : public TCssSelectorNode {
public:
  explicit TCssImportNode(TCustomCssRoot* root) : TCssSelectorNode(root, NodeKind::Import) {}
  bool UrlForm = false;  // the address is written as url(...)
  MediaSet Media = 0;

  std::string ImportMedia() const;
  std::string ImportURL();  // also sets UrlForm
  void SetImportURL(const std::string& url);
  void ToggleImportMedium(const std::string& medium);

private:
  std::string QuotedURL();
};

class TCssCharsetNode : public TCssSelectorNode {
public:
  explicit TCssCharsetNode(TCustomCssRoot* root) : TCssSelectorNode(root, NodeKind::Charset) {}
  std::string CharsetName() const;
  void SetCharsetName(const std::string& name);
};

class TCssAtSemicolonDelimitedNode : public TCssSelectorNode {
public:
  explicit TCssAtSemicolonDelimitedNode(TCustomCssRoot* root) : TCssSelectorNode(root, NodeKind::AtSemicolon) {}
};

class TCssMediaNode : public TCssSelectorNode {
public:
  explicit TCssMediaNode(TCustomCssRoot* root) : TCssSelectorNode(root, NodeKind::Media) {}
  MediaSet Media = 0;
  std::string MediaList() const;
  void ToggleMedium(const std::string& medium);
};

// One declaration.
class TCssPropertyNode : public TCSSNode {
public:
  explicit TCssPropertyNode(TCustomCssRoot* root) : TCSSNode(root, NodeKind::Property) {}
  std::string Name;
  std::string Value;
  bool Important = false;
  void ResetForReuse();

  // Derives Name, Value and Important from Text; returns Important.
  bool SplitDeclaration();
  // 11 when Text has no ":", 12 when its first ":" ends it, else 0.
  int DeclarationErrorType() const;
  // Value followed by " !important" when Important.
  std::string ValueText() const;
};

class TCssCommentNode : public TCSSNode {
public:
  explicit TCssCommentNode(TCustomCssRoot* root, NodeKind kind = NodeKind::Comment) : TCSSNode(root, kind) {}
};

// An unknown at-rule ended by ";", kept as text.
class TCssUnknownNode : public TCSSNode {
public:
  explicit TCssUnknownNode(TCustomCssRoot* root) : TCSSNode(root, NodeKind::Unknown) {}
};

// A block nested deeper than the parser follows, kept unparsed: Text is its
// source from its selector (or its "{") to its closing "}" (or the end of the
// text), byte for byte, and EndPos = StopPos lies just past that.
class TCssDeepBlockNode : public TCSSNode {
public:
  explicit TCssDeepBlockNode(TCustomCssRoot* root) : TCSSNode(root, NodeKind::DeepBlock) {}
};

class TCssHTMLCommentStartNode : public TCssCommentNode {
public:
  explicit TCssHTMLCommentStartNode(TCustomCssRoot* root) : TCssCommentNode(root, NodeKind::HtmlCommentStart) {}
};
class TCssHTMLCommentEndNode : public TCssCommentNode {
public:
  explicit TCssHTMLCommentEndNode(TCustomCssRoot* root) : TCssCommentNode(root, NodeKind::HtmlCommentEnd) {}
};
class TCssCDataStartNode : public TCssCommentNode {
public:
  explicit TCssCDataStartNode(TCustomCssRoot* root) : TCssCommentNode(root, NodeKind::CDataStart) {}
};
class TCssCDataEndNode : public TCssCommentNode {
public:
  explicit TCssCDataEndNode(TCustomCssRoot* root) : TCssCommentNode(root, NodeKind::CDataEnd) {}
};

}  // namespace stylewick
