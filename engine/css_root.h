#pragma once
// The root of one parsed text (TCustomCssRoot): the tree, the text it was
// parsed from and the parse's hooks. A document (TCssRoot, engine/document.h)
// and the reader of a specification file (TLexParser) both build on it and
// are parsed the same way (engine/parser.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/formatter_settings.h"
#include "engine/messages.h"
#include "engine/node_tree.h"

namespace stylewick {

class TAttributesList;
class DeclarationCheckMemo;
class SelectorCheckMemo;
class NodeRecycler;

// A text range the last parse marked wrong, for the editor to underline.
struct TBadWord {
  uint8_t Kind = 0;  // 0 a bad property name, 1 a bad value
  int32_t StartPos = 0;
  int32_t EndPos = 0;
};
using TBadWords = std::vector<TBadWord>;

// One line of RuleList: a rule's trimmed text with the node it came from.
struct RuleLine {
  std::string Text;
  TCSSNode* Node = nullptr;
};

class TCustomCssRoot : public TCssSelectorNode {
public:
  using ParserErrorEvent = std::function<void(TCustomCssRoot& sender, int32_t position, MessageSource source,
                                              const std::string& text, MessageType type)>;
  using RootEvent = std::function<void(TCustomCssRoot& sender)>;
  using AfterReadEvent = std::function<void(TCustomCssRoot& sender, bool success)>;
  // Rewrites a declaration's value while a specification file is parsed.
  using ValueRewriter = std::function<void(TCustomCssRoot& sender, TCssPropertyNode& declaration)>;

  TCustomCssRoot();
  ~TCustomCssRoot() override;

  // Rebuilds the whole tree from text (the parser's ParseInto, engine/parser.h).
  void Parse(const std::string& text);

  void Clear() override;  // frees the tree and forgets every node

  TCSSNode* NodeById(int32_t id) const;
  bool HasCharsetRule() const;
  std::vector<RuleLine> RuleList() const;
  // base + "new" + the smallest N >= 1 that names no rule (ignoring case).
  std::string UniqueSelectorName(const std::string& base) const;
  // The first top-level rule whose selector list holds selector (ignoring case).
  TCssSelectorNode* FindRule(const std::string& selector);
  // Value of the first declaration of rule named exactly name; "" when none.
  static std::string PropertyValue(const TCssSelectorNode* rule, const std::string& name);

  // Reports a message through OnParserError, when it is set.
  void Report(int32_t position, MessageSource source, const std::string& text, MessageType type);
  bool Reporting() const { return static_cast<bool>(OnParserError); }

  std::vector<TCSSNode*> Nodes;  // every node of the last parse, in creation order
  int32_t PositionOffset = 0;    // added to every offset a parse records
  std::string Source;            // the text given to the last parse
  TAttributesList* Attributes = nullptr;  // the dictionary the text is checked against
  TBadWords BadWords;
  std::vector<std::string> Units;  // name=value lines of a specification file's "@units" rule
  bool LexerMode = false;          // a specification file is being parsed
  int32_t NodeCount = 0;
  int32_t CurrentPosition = 0;  // where the parser is; read by the selector checks
  std::string FileName;
  std::string BaseURL;
  FormatterSettings Formatter;
  std::string LastFormattedText;

  ParserErrorEvent OnParserError;
  ParserErrorEvent OnCriticalError;
  RootEvent OnBeforeRead;
  AfterReadEvent OnAfterRead;
  ValueRewriter LexerValueRewriter;  // values are stored as written while none is set

  // What the parser found about declarations in earlier parses of this root.
  DeclarationCheckMemo& CheckMemo();
  SelectorCheckMemo& SelectorMemo();
  // Forgets what earlier parses found, so the next parse checks everything afresh.
  void ForgetCheckResults();
  // The nodes of the last tree, which the next parse takes back.
  NodeRecycler& Recycler();

private:
  std::unique_ptr<DeclarationCheckMemo> checkMemo_;
  std::unique_ptr<SelectorCheckMemo> selectorMemo_;
  std::unique_ptr<NodeRecycler> recycler_;
};

// The root that reads a specification file; it owns the dictionary it fills.
class TLexParser : public TCustomCssRoot {
public:
  TLexParser();
  ~TLexParser() override;
  TAttributesList& Dictionary() { return *dictionary_; }
  const TAttributesList& Dictionary() const { return *dictionary_; }

private:
  std::unique_ptr<TAttributesList> dictionary_;
};

}  // namespace stylewick
