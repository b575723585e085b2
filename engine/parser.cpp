// The stylesheet parser: one left-to-right pass over the characters that
// builds the node tree with exact offsets and reports what it finds. It never
// fails on bad input; it recovers at the next ";", "{" or "}".
#include "engine/parser.h"

#include <algorithm>
#include <exception>

#include "engine/block_end.h"
#include "engine/css_root.h"
#include "engine/declaration_check.h"
#include "engine/dictionary.h"
#include "engine/folding.h"
#include "engine/node_recycler.h"
#include "engine/rule_checks.h"
#include "engine/selector_check_memo.h"
#include "services/text_util.h"
#include "engine/value_check.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

enum State { kTop = 0, kComment = 1, kBlock = 2, kImport = 3, kCharset = 4, kAtLine = 5, kUnknownLine = 8 };

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Characters that cannot stand in a property name; non-ASCII ones can.
struct InvalidNameChars {
  bool of[256] = {};
  InvalidNameChars() {
    for (unsigned char c : std::string_view(" !\"#$%&'()*+,./:;<=>?@[\\]^`{|}~\x7F")) of[c] = true;
  }
};
const InvalidNameChars kInvalidNameChars;

bool IsInvalidNameChar(char c) { return kInvalidNameChars.of[static_cast<unsigned char>(c)]; }

// "from", "to" and percentages, comma separated: the selectors of keyframes.
bool IsKeyframeSelectorList(std::string_view text) {
  for (const std::string& part : Split(text, ',')) {
    std::string s = ToLower(TrimView(part));
    if (s == "from" || s == "to") continue;
    if (s.size() < 2 || s.back() != '%') return false;
    std::string_view number = std::string_view(s).substr(0, s.size() - 1);
    if (std::count(number.begin(), number.end(), '.') > 1 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return IsDigit(c) || c == '.'; }))
      return false;
  }
  return true;
}

const TAttributesList& EmptyDictionary() {
  static const TAttributesList empty;
  return empty;
}

enum class CharClass : uint8_t { Plain, Special, TopLevel };

// Which characters the pass must look at; "TopLevel" ones only matter outside blocks.
struct CharClasses {
  CharClass of[256];
  CharClasses() {
    for (CharClass& k : of) k = CharClass::Plain;
    for (unsigned char c : std::string_view("{}();\"'\\/*\n\r")) of[c] = CharClass::Special;
    for (unsigned char c : std::string_view("[]@<-")) of[c] = CharClass::TopLevel;
  }
};
const CharClasses kClasses;

// The plain characters of each situation, looked up once per run of them: the
// state cannot change within a run, since only special characters change it.
struct PlainTables {
  bool comment[256], string[256], top[256], inner[256];
  PlainTables() {
    for (int u = 0; u < 256; ++u) {
      const char c = static_cast<char>(u);
      const CharClass k = kClasses.of[u];
      comment[u] = c != '*';
      string[u] = !(c == '"' || c == '\'' || c == '\\' || c == '\n' || c == '\r');
      top[u] = k == CharClass::Plain;
      inner[u] = k != CharClass::Special;  // "TopLevel" characters only matter outside blocks
    }
  }
};
const PlainTables kPlain;

// One open "{": a rule (declarations inside) or a subset block (rules inside).
struct Frame {
  TCssSelectorNode* node = nullptr;  // receives the children
  bool subset = false;
  bool dropped = false;  // a block without selector: its declarations are read and dropped
  bool rule = false;     // node is a rule of its own (not the enclosing node of a dropped block)
  int32_t brace = 0;     // local offset of "{"
  std::string keyword;   // the at-keyword of a subset block, lower-cased
  std::vector<const TShorthandProperty*> shorthands;  // the shorthand entries its declarations name
};

class Pass {
public:
  Pass(TCustomCssRoot& root, const std::string& text, const TFoldingSaver& folding)
      : root_(root),
        text_(text),
        off_(root.PositionOffset),
        folding_(folding),
        dict_(root.Attributes ? *root.Attributes : EmptyDictionary()),
        lexer_(root.LexerMode),
        reporting_(root.Reporting() && !root.LexerMode),
        memo_(root.CheckMemo()) {
    const DictionaryStamp stamp = DictionaryStamp::Of(dict_);
    memo_.Begin(stamp);
    root.SelectorMemo().Begin(stamp);
  }

  void Run();

private:
  // --- helpers
  int32_t At(size_t local) const { return static_cast<int32_t>(local) + off_; }
  std::string Snippet(size_t local) const {
    if (local >= text_.size()) return "";
    std::string_view rest = std::string_view(text_).substr(local);
    return std::string(rest.substr(0, Utf8PrefixLength(rest, 16)));
  }
  void Report(int32_t position, MessageSource source, const std::string& text, MessageType type) {
    if (reporting_) root_.Report(position, source, text, type);
  }
  bool AccBlank() const { return accStart_ < 0; }
  void Append(char c, size_t i) {
    acc_ += c;
    if (!IsBlank(c)) {
      if (accStart_ < 0) accStart_ = static_cast<int32_t>(i);
      accEnd_ = static_cast<int32_t>(i) + 1;
    }
  }
  void ClearAcc() {
    acc_.clear();
    accStart_ = accEnd_ = -1;
  }
  // A character with no meaning in the current state: it is only collected.
  const bool* PlainTable() const {
    if (state_ == kComment) return kPlain.comment;
    if (inString_) return kPlain.string;
    return state_ == kTop ? kPlain.top : kPlain.inner;
  }
  bool Plain(char c) const { return PlainTable()[static_cast<unsigned char>(c)]; }
  void AppendRun(size_t from, size_t to) {
    if (state_ == kComment) {
      comment_.append(text_, from, to - from);
      return;
    }
    acc_.append(text_, from, to - from);
    size_t first = from;
    while (first < to && IsBlank(text_[first])) ++first;
    if (first == to) return;
    if (accStart_ < 0) accStart_ = static_cast<int32_t>(first);
    size_t last = to;
    while (IsBlank(text_[last - 1])) --last;
    accEnd_ = static_cast<int32_t>(last);
  }
  TCssSelectorNode& Current() { return frames_.empty() ? root_ : *frames_.back().node; }
  bool CurrentDropped() const { return !frames_.empty() && frames_.back().dropped; }
  int ContentState() const { return frames_.empty() || frames_.back().subset ? kTop : kBlock; }
  TCSSNode* Attach(std::unique_ptr<TCSSNode> node);
  void AddToken(std::unique_ptr<TCSSNode> node, const std::string& token, size_t i);

  // --- the steps
  bool AtKeyword(size_t i);  // false: reading stops
  void OpenBlock(size_t i);
  size_t KeepDeepBlock(size_t i);  // returns the offset past the block
  void AbsorbComments(int32_t from);
  void CloseBlock(size_t i);
  void Semicolon(size_t i);
  void MakeLineAtRule(int state, int32_t endLocal, int32_t stopLocal);
  void MakeDeclaration(int32_t endLocal, int32_t stopLocal);
  void CheckDeclaration(TCssPropertyNode& p);
  void CloseFrame(Frame& frame, size_t closeLocal, bool closed);
  void FinishPendingText();
  void End();

  TCustomCssRoot& root_;
  const std::string& text_;
  const int32_t off_;
  const TFoldingSaver& folding_;
  const TAttributesList& dict_;
  const bool lexer_;
  const bool reporting_;
  DeclarationCheckMemo& memo_;

  int state_ = kTop;
  int savedState_ = kTop;
  std::string acc_;  // selector, at-rule or declaration text being collected
  int32_t accStart_ = -1;
  int32_t accEnd_ = -1;
  std::string comment_;
  size_t commentStart_ = 0;
  std::vector<Frame> frames_;

  bool inString_ = false;
  char quote_ = 0;
  size_t stringOpen_ = 0;
  bool lineEndReported_ = false;
  int backslashes_ = 0;  // the run of backslashes just before the current character
  bool crEscaped_ = false;

  bool bracketOpen_ = false;
  bool bracketReported_ = false;  // within the current run of unclosed "["
  size_t bracketAt_ = 0;
  int parenDepth_ = 0;
  size_t parenAt_ = 0;
  bool inUrl_ = false;
  bool urlStarted_ = false;

  bool braceSeen_ = false;
  bool strayReported_ = false;  // since the last block opened
  size_t lastBrace_ = 0;
  bool pendingSubset_ = false;
  bool ruleSeen_ = false;
  bool deepReported_ = false;
  bool charsetSeen_ = false;
  bool otherNodeSeen_ = false;  // a node before which no @charset may stand

  bool htmlOpen_ = false, htmlLoneEnd_ = false, cdataOpen_ = false, cdataLoneEnd_ = false;
  int32_t htmlOpenAt_ = 0, htmlLoneEndAt_ = 0, cdataOpenAt_ = 0, cdataLoneEndAt_ = 0;
  std::string cdataToken_;

  size_t skip_ = 0;
  bool skipNext_ = false;
  std::string lastKeyword_;  // lower-cased
  uint8_t lastKind_ = atkind::Unknown;
  TCSSNode* pendingComment_ = nullptr;
};

// Adds node to the current node and to Nodes. A node is placed before the
// comments that were created while its own text was collected, so children
// stay in source order.
TCSSNode* Pass::Attach(std::unique_ptr<TCSSNode> node) {
  TCSSNode* raw = node.get();
  auto& nodes = root_.Nodes;
  raw->Id = static_cast<int32_t>(nodes.size());
  nodes.push_back(raw);
  TCssSelectorNode& parent = Current();
  parent.AddChild(std::move(node));
  auto& children = parent.Children;
  size_t k = children.size() - 1;
  while (k > 0 && IsCommentNode(children[k - 1].get()) && children[k - 1]->StartPos > raw->StartPos) --k;
  size_t moved = children.size() - 1 - k;
  if (moved == 0 || moved >= nodes.size()) return raw;
  // The moved comments must be the newest nodes, just before raw.
  for (size_t j = 0; j < moved; ++j)
    if (nodes[nodes.size() - 1 - moved + j] != children[k + j].get()) return raw;
  std::rotate(children.begin() + k, children.end() - 1, children.end());
  std::rotate(nodes.end() - 1 - moved, nodes.end() - 1, nodes.end());
  for (size_t j = nodes.size() - 1 - moved; j < nodes.size(); ++j) nodes[j]->Id = static_cast<int32_t>(j);
  return raw;
}

void Pass::AddToken(std::unique_ptr<TCSSNode> node, const std::string& token, size_t i) {
  ClearAcc();  // the next selector starts after the token
  node->Text = token;
  node->StartPos = At(i);
  node->EndPos = node->StopPos = At(i + token.size());
  Attach(std::move(node));
}

void Pass::Run() {
  const size_t n = text_.size();
  size_t i = 0;
  for (; i < n; ++i) {
    const char c = text_[i];

    // Most characters are only collected: take the whole run at once.
    if (skip_ == 0 && !skipNext_ && !inUrl_ && Plain(c)) {
      const bool* plain = PlainTable();
      size_t j = i + 1;
      while (j < n && plain[static_cast<unsigned char>(text_[j])]) ++j;
      AppendRun(i, j);
      backslashes_ = 0;
      i = j - 1;
      continue;
    }

    // A line holding only ">>EOF" ends the stylesheet.
    if (state_ != kComment && state_ != kBlock && acc_.size() <= 16 && accEnd_ - accStart_ == 5 &&
        TrimView(acc_) == ">>EOF")
      break;
    root_.CurrentPosition = At(i);

    if (skip_ > 0) {
      --skip_;
      backslashes_ = 0;
      continue;
    }
    // A character is escaped when an odd run of backslashes stands before it;
    // in comments backslashes mean nothing.
    const bool escaped = state_ != kComment && backslashes_ % 2 == 1;
    backslashes_ = (c == '\\' && state_ != kComment) ? backslashes_ + 1 : 0;
    if (c == '\r') crEscaped_ = escaped;

    // Inside an unquoted url( ... ) everything is part of the address.
    if (inUrl_) {
      if (c == ')' && !escaped) {
        inUrl_ = false;
        if (parenDepth_ > 0) --parenDepth_;
      } else if (IsWhite(c) && urlStarted_) {
        inUrl_ = false;
      } else if (!IsWhite(c)) {
        urlStarted_ = true;
      }
      Append(c, i);
      continue;
    }

    if (c == '\n' && inString_ && !lineEndReported_) {
      bool continued = escaped || (i > 0 && text_[i - 1] == '\r' && crEscaped_);
      if (!continued) {
        Report(At(stringOpen_), source::Parser, Snippet(stringOpen_), msg::UnexpectedEndOfString);
        lineEndReported_ = true;
      }
    }

    if (state_ == kTop && !inString_ && !escaped) {
      std::string_view rest = std::string_view(text_).substr(i);
      if (c == '[') {
        // A run of "[" that stay open is reported once, at its first.
        if (bracketOpen_ && !bracketReported_) {
          Report(At(bracketAt_), source::Parser, Snippet(bracketAt_), msg::UnclosedSquareBracket);
          bracketReported_ = true;
        }
        bracketOpen_ = true;
        bracketAt_ = i;
      } else if (c == '<' && (StartsWith(rest, "<![CDATA[") || StartsWith(rest, "<[CDATA["))) {
        std::string token = StartsWith(rest, "<![CDATA[") ? "<![CDATA[" : "<[CDATA[";
        cdataOpen_ = true;
        cdataOpenAt_ = At(i);
        cdataToken_ = token;
        AddToken(std::make_unique<TCssCDataStartNode>(&root_), token, i);
        skip_ = token.size() - 1;
        continue;
      } else if (c == '<' && StartsWith(rest, "<!--")) {
        htmlOpen_ = true;
        htmlOpenAt_ = At(i);
        AddToken(std::make_unique<TCssHTMLCommentStartNode>(&root_), "<!--", i);
        skip_ = 3;
        continue;
      } else if (c == ']') {
        bracketOpen_ = bracketReported_ = false;
        if (StartsWith(rest, "]]>")) {
          if (!cdataOpen_ && !cdataLoneEnd_) {
            cdataLoneEnd_ = true;
            cdataLoneEndAt_ = At(i);
          }
          cdataOpen_ = false;
          AddToken(std::make_unique<TCssCDataEndNode>(&root_), "]]>", i);
          skip_ = 2;
          continue;
        }
      } else if (c == '-' && StartsWith(rest, "-->")) {
        if (!htmlOpen_ && !htmlLoneEnd_) {
          htmlLoneEnd_ = true;
          htmlLoneEndAt_ = At(i);
        }
        htmlOpen_ = false;
        AddToken(std::make_unique<TCssHTMLCommentEndNode>(&root_), "-->", i);
        skip_ = 2;
        continue;
      }
    }

    if (state_ != kComment && !inString_ && !escaped) {
      if (c == '(') {
        if (parenDepth_ == 0) parenAt_ = i;
        ++parenDepth_;
        // url( followed by anything but a quote: an unquoted address.
        if (i >= 3 && EqualsNoCase(std::string_view(text_).substr(i - 3, 3), "url") &&
            (i == 3 || !IsCssNameChar(text_[i - 4]))) {
          size_t j = i + 1;
          while (j < n && IsWhite(text_[j])) ++j;
          if (j < n && text_[j] != '"' && text_[j] != '\'') {
            inUrl_ = true;
            urlStarted_ = false;
          }
        }
      } else if (c == ')') {
        if (parenDepth_ > 0) --parenDepth_;
      }
    }

    if (skipNext_) {
      skipNext_ = false;
      continue;
    }

    if (c == '@' && state_ == kTop && !inString_ && !escaped && !lexer_ && AccBlank()) {
      if (!AtKeyword(i)) break;
    }

    if (state_ != kComment && !escaped && (c == '"' || c == '\'')) {
      if (!inString_) {
        inString_ = true;
        quote_ = c;
        stringOpen_ = i;
        lineEndReported_ = false;
      } else if (c == quote_) {
        inString_ = false;
      }
    }

    if (c == '/' && state_ != kComment && !inString_ && !escaped) {
      if (i + 1 == n) break;
      if (text_[i + 1] == '*') {
        commentStart_ = i;
        savedState_ = state_;
        state_ = kComment;
        comment_.clear();
        skipNext_ = true;
        continue;
      }
    }

    if (state_ == kComment && c == '*') {
      if (i + 1 == n) break;
      if (text_[i + 1] == '/') {
        state_ = savedState_;
        auto node = root_.Recycler().Comment(&root_);
        node->Text.assign(TrimView(comment_));
        node->StartPos = At(commentStart_);
        node->EndPos = node->StopPos = At(i + 2);
        pendingComment_ = Attach(std::move(node));
        skipNext_ = true;
        continue;
      }
    }

    if (state_ != kComment && !inString_ && !escaped) {
      if (c == '{') {
        if (frames_.size() < kMaxBlockNesting) {
          OpenBlock(i);
        } else {
          i = KeepDeepBlock(i) - 1;
        }
        continue;
      }
      if (c == ';') {
        Semicolon(i);
        continue;
      }
      if (c == '}') {
        CloseBlock(i);
        continue;
      }
    }

    if (state_ == kComment) {
      comment_ += c;
    } else {
      Append(c, i);
    }
  }
  End();
}

bool Pass::AtKeyword(size_t i) {
  size_t j = i + 1;
  while (j < text_.size() && j - i - 1 < 23 && IsCssNameChar(text_[j])) ++j;
  std::string word = text_.substr(i + 1, j - i - 1);
  uint8_t kind = dict_.AtKeywordKind(word);
  lastKeyword_ = ToLower(word);
  lastKind_ = kind;
  switch (kind) {
    case atkind::Unknown:
      Report(At(i), source::System, word, msg::UnknownAtKeyword);
      if (dict_.UnknownKeywordMode == unknownmode::Fatal) return false;
      state_ = dict_.UnknownKeywordMode == unknownmode::NoReset ? kUnknownLine : kAtLine;
      break;
    case atkind::AllowLine:
      state_ = lastKeyword_ == "charset" ? kCharset : lastKeyword_ == "import" ? kImport : kAtLine;
      break;
    case atkind::AllowSubset: pendingSubset_ = true; break;
    case atkind::DenyLine:
      state_ = kAtLine;
      Report(At(i), source::Lexer, word, msg::DeniedAtKeyword);
      break;
    case atkind::DenyBlock: Report(At(i), source::Lexer, word, msg::DeniedAtKeyword); break;
    case atkind::IgnoreLine: state_ = kAtLine; break;
    default: break;  // allow-block, ignore-block: the block is parsed like a rule
  }
  return true;
}

void Pass::OpenBlock(size_t i) {
  const bool nested = state_ == kBlock;  // a block inside a rule's declarations
  Frame frame;
  frame.subset = !nested && pendingSubset_;
  frame.brace = static_cast<int32_t>(i);
  pendingSubset_ = false;
  braceSeen_ = true;
  strayReported_ = bracketReported_ = false;
  lastBrace_ = i;

  if (AccBlank() || CurrentDropped()) {
    frame.node = &Current();
    frame.dropped = true;
  } else {
    const bool media = frame.subset && lastKeyword_ == "media";
    std::unique_ptr<TCssSelectorNode> node;
    if (media) {
      auto m = std::make_unique<TCssMediaNode>(&root_);
      m->Text = Trim(acc_);
      m->Media = MediaSetFromList(m->MediaList());
      node = std::move(m);
    } else {
      node = root_.Recycler().Rule(&root_);
      node->Text.assign(TrimView(acc_));
    }
    const std::string& text = node->Text;  // the node outlives this function: no copy needed
    node->StartPos = At(accStart_);
    node->EndPos = At(i);
    node->BlockStart = At(i + 1);
    if (frames_.empty()) node->Folded = folding_.FoldedFor(node->Text);
    if (frame.subset) frame.keyword = lastKeyword_;

    // Selectors are checked; at-rule texts and keyframe selectors are not selectors.
    bool atRule = text[0] == '@';
    bool blockAtRule = lastKind_ == atkind::AllowBlock || lastKind_ == atkind::DenyBlock ||
                       lastKind_ == atkind::IgnoreBlock;
    bool inKeyframes = !frames_.empty() && frames_.back().subset && frames_.back().keyword != "media" &&
                       IsKeyframeSelectorList(text);
    TCssSelectorNode* raw = node.get();
    Attach(std::move(node));
    if (reporting_ && !frame.subset && (!atRule || (!nested && blockAtRule)) && !inKeyframes) {
      root_.CurrentPosition = raw->StartPos;
      raw->ParseSelector();
      root_.CurrentPosition = At(i);
    }
    frame.node = raw;
    frame.rule = true;
    ruleSeen_ = true;
    otherNodeSeen_ = true;
  }
  frames_.push_back(std::move(frame));
  state_ = frames_.back().subset ? kTop : kBlock;
  ClearAcc();
  pendingComment_ = nullptr;
}

// A block opened deeper than kMaxBlockNesting: its whole text, from its
// selector to its matching "}", becomes one node that no walk descends into.
// It is reported once per parse, however many there are.
size_t Pass::KeepDeepBlock(size_t i) {
  const size_t end = BlockEnd(text_, i);
  const size_t start = AccBlank() ? i : static_cast<size_t>(accStart_);
  if (!deepReported_) {
    deepReported_ = true;
    Report(At(i), source::Parser,
           "Blocks nested deeper than " + std::to_string(kMaxBlockNesting) + " levels are kept as text",
           msg::UnclosedBlock);
  }
  AbsorbComments(At(start));
  auto node = std::make_unique<TCssDeepBlockNode>(&root_);
  node->Text = text_.substr(start, end - start);
  node->StartPos = At(start);
  node->EndPos = node->StopPos = At(end);
  Attach(std::move(node));
  otherNodeSeen_ = true;
  braceSeen_ = true;
  strayReported_ = bracketReported_ = false;
  lastBrace_ = i;
  pendingSubset_ = false;
  backslashes_ = 0;
  state_ = ContentState();
  ClearAcc();
  pendingComment_ = nullptr;
  return end;
}

// Comments met while a deep block's selector was collected are part of its
// text: they leave the tree, so no byte is held twice.
void Pass::AbsorbComments(int32_t from) {
  auto& children = Current().Children;
  auto& nodes = root_.Nodes;
  while (!children.empty() && IsCommentNode(children.back().get()) && children.back()->StartPos >= from &&
         !nodes.empty() && nodes.back() == children.back().get()) {
    nodes.pop_back();
    children.pop_back();
  }
}

// Text collected when a block closes or the text ends without its terminator.
void Pass::FinishPendingText() {
  if (AccBlank()) return;
  if (state_ == kBlock) {
    MakeDeclaration(accEnd_, accEnd_);
  } else if (state_ == kImport || state_ == kCharset || state_ == kAtLine || state_ == kUnknownLine) {
    MakeLineAtRule(state_, accEnd_, accEnd_);
  }
}

void Pass::CloseFrame(Frame& frame, size_t closeLocal, bool closed) {
  if (frame.rule) {
    TCssSelectorNode& node = *frame.node;
    node.StopPos = node.BlockEnd = At(closeLocal + (closed ? 1 : 0));
    if (node.Folded) node.HiddenText = node.BlockText();
    if (reporting_ && !frame.subset) {
      ColourPairing(node);
      DuplicateDeclarations(node);
      ShorthandRedefinitions(node, dict_, std::move(frame.shorthands));
    }
  }
}

void Pass::CloseBlock(size_t i) {
  if (frames_.empty()) {
    // Stray braces are reported once until the next block opens.
    if (braceSeen_ && !strayReported_) Report(At(lastBrace_), source::Parser, Snippet(i), msg::DoubleClosedBlock);
    strayReported_ = true;
    // What stood before a stray "}" cannot start the next rule.
    ClearAcc();
    state_ = kTop;
    return;
  }
  FinishPendingText();
  Frame frame = std::move(frames_.back());
  frames_.pop_back();
  CloseFrame(frame, i, true);
  state_ = ContentState();
  ClearAcc();
  pendingComment_ = nullptr;
}

void Pass::Semicolon(size_t i) {
  const int32_t at = static_cast<int32_t>(i);
  switch (state_) {
    case kImport:
    case kCharset:
    case kAtLine:
    case kUnknownLine:
      if (!AccBlank()) MakeLineAtRule(state_, at, at + 1);
      state_ = kTop;
      break;
    case kBlock:
      if (!AccBlank()) MakeDeclaration(at, at + 1);
      pendingComment_ = nullptr;
      break;
    default:
      // An at-rule statement such as "@layer a, b;" ends here; other text is dropped.
      if (!lexer_ && !AccBlank() && TrimView(acc_)[0] == '@') MakeLineAtRule(kAtLine, at, at + 1);
      pendingSubset_ = false;
      break;
  }
  ClearAcc();
}

void Pass::MakeLineAtRule(int state, int32_t endLocal, int32_t stopLocal) {
  if (CurrentDropped()) return;
  std::unique_ptr<TCSSNode> node;
  switch (state) {
    case kImport: node = std::make_unique<TCssImportNode>(&root_); break;
    case kCharset: node = std::make_unique<TCssCharsetNode>(&root_); break;
    case kUnknownLine: node = std::make_unique<TCssUnknownNode>(&root_); break;
    default: node = std::make_unique<TCssAtSemicolonDelimitedNode>(&root_); break;
  }
  node->Text = Trim(acc_);
  node->StartPos = At(accStart_);
  node->EndPos = endLocal + off_;
  node->StopPos = stopLocal + off_;
  TCSSNode* raw = Attach(std::move(node));
  if (state == kImport) {
    auto* import = static_cast<TCssImportNode*>(raw);
    import->Media = MediaSetFromList(import->ImportMedia());
    if (ruleSeen_ || !frames_.empty()) Report(raw->StartPos, source::Parser, raw->Text, msg::IllegalImportPosition);
  } else if (state == kCharset) {
    if (otherNodeSeen_) Report(raw->StartPos, source::Parser, raw->Text, msg::WrongCharsetPosition);
    if (charsetSeen_) Report(raw->StartPos, source::Parser, raw->Text, msg::CharsetMoreThanOnce);
    charsetSeen_ = true;
  }
  if (state != kCharset && !Contains(ToLower(raw->Text), "@charset")) otherNodeSeen_ = true;
}

void Pass::MakeDeclaration(int32_t endLocal, int32_t stopLocal) {
  if (CurrentDropped()) return;
  auto node = root_.Recycler().Declaration(&root_);
  TCssPropertyNode& p = *node;
  p.Text.assign(TrimView(acc_));
  p.StartPos = At(accStart_);
  p.EndPos = endLocal + off_;
  p.StopPos = stopLocal + off_;
  p.SplitDeclaration();
  otherNodeSeen_ = true;
  if (lexer_) {
    if (root_.LexerValueRewriter) root_.LexerValueRewriter(root_, p);
  } else {
    CheckDeclaration(p);
  }
  Attach(std::move(node));
}

void Pass::CheckDeclaration(TCssPropertyNode& p) {
  if (reporting_ && std::any_of(p.Name.begin(), p.Name.end(), IsInvalidNameChar))
    Report(p.StartPos, source::Parser, p.Name, msg::InvalidTokenInProperty);

  // Without a colon there is no name to look up; the missing colon is reported below.
  if (!p.Name.empty()) {
    std::string_view blockText = frames_.empty() ? std::string_view() : frames_.back().node->Text;
    const DeclarationCheck& r = memo_.Check(dict_, blockText, p.Name, p.Value);
    if (r.Shorthand && !frames_.empty()) {
      auto& named = frames_.back().shorthands;
      if (std::find(named.begin(), named.end(), r.Shorthand) == named.end()) named.push_back(r.Shorthand);
    }
    switch (r.Problem) {
      case DeclarationProblem::None: break;
      case DeclarationProblem::UnknownName:
        Report(p.StartPos, source::Lexer, r.Text, msg::UnknownProperty);
        root_.BadWords.push_back({0, p.StartPos, p.StartPos + static_cast<int32_t>(p.Name.size())});
        break;
      case DeclarationProblem::InvalidValue: {
        Report(p.StartPos, source::Lexer, r.Text, msg::InvalidValue);
        size_t colon = p.Text.find(':');
        size_t valueAt = colon == std::string::npos ? 0 : colon + 1;
        while (valueAt < p.Text.size() && IsBlank(p.Text[valueAt])) ++valueAt;
        root_.BadWords.push_back({1, p.StartPos + static_cast<int32_t>(valueAt),
                                  p.StartPos + static_cast<int32_t>(p.Text.size())});
        break;
      }
      case DeclarationProblem::InvalidShorthand:
        Report(p.StartPos, source::Parser, p.Name + ": " + r.Text, msg::InvalidShorthandFormat);
        break;
      case DeclarationProblem::Advice: Report(p.StartPos, source::Lexer, r.Text, msg::Advice); break;
    }
  }
  if (reporting_) {
    int type = p.DeclarationErrorType();
    if (type == msg::ValueMissing && StartsWith(p.Name, "--")) type = 0;  // "--x:;" is a valid empty custom property
    if (type != 0) Report(p.EndPos, source::Parser, p.Text, static_cast<MessageType>(type));
  }
}

void Pass::End() {
  const size_t n = text_.size();
  const bool commentUnclosed = state_ == kComment;
  if (commentUnclosed) {
    auto node = root_.Recycler().Comment(&root_);
    node->Text.assign(TrimView(comment_));
    node->StartPos = At(commentStart_);
    node->EndPos = node->StopPos = At(n);
    Attach(std::move(node));
    state_ = savedState_;
  }
  // What was being written when the text ended is kept, so no tool loses it.
  FinishPendingText();
  std::vector<Frame> open = std::move(frames_);
  frames_.clear();
  for (auto it = open.rbegin(); it != open.rend(); ++it) CloseFrame(*it, n, false);

  if (bracketOpen_) Report(At(bracketAt_), source::SelectorParser, Snippet(bracketAt_), msg::UnclosedSquareBracket);
  if (parenDepth_ > 0) Report(At(parenAt_), source::Parser, Snippet(parenAt_), msg::UnclosedBracket);
  // Once, at the outermost open block: closing it closes every block inside.
  if (!open.empty())
    Report(At(open.front().brace), source::Parser,
           open.size() > 1 ? std::to_string(open.size()) + " blocks left open" : "", msg::UnexpectedEndOfSheet);
  if (commentUnclosed) Report(At(n > 0 ? n - 1 : 0), source::Parser, "", msg::UnexpectedEndOfComment);
  if (htmlOpen_) Report(htmlOpenAt_, source::Parser, "<!--", msg::UnclosedHtmlComment);
  if (htmlLoneEnd_) Report(htmlLoneEndAt_, source::Parser, "-->", msg::SingleClosedHtmlComment);
  if (cdataOpen_) Report(cdataOpenAt_, source::Parser, cdataToken_, msg::UnclosedCData);
  if (cdataLoneEnd_) Report(cdataLoneEndAt_, source::Parser, "]]>", msg::SingleClosedCData);
  root_.NodeCount = static_cast<int32_t>(root_.Nodes.size());
}

}  // namespace

void ParseInto(TCustomCssRoot& root, const std::string& text) {
  if (root.OnBeforeRead) root.OnBeforeRead(root);
  TFoldingSaver folding;
  folding.SaveFolding(root);
  // The old tree's nodes are kept for the new one instead of being freed.
  root.Nodes.clear();
  root.NodeCount = 0;
  root.Recycler().Keep(root.Children);
  root.BadWords.clear();
  root.Source = text;
  Pass pass(root, root.Source, folding);
  try {
    pass.Run();
    root.Recycler().Release();
  } catch (const std::exception&) {
    root.Recycler().Release();
    root.NodeCount = static_cast<int32_t>(root.Nodes.size());
    if (root.OnAfterRead) root.OnAfterRead(root, false);
    if (root.OnParserError) {
      root.OnParserError(root, root.PositionOffset, source::System, "", msg::InternalError);
    } else if (root.OnCriticalError) {
      root.OnCriticalError(root, root.CurrentPosition, source::System, "By Handler: 0", msg::InternalError);
    }
    return;
  }
  if (root.OnAfterRead) root.OnAfterRead(root, true);
}

}  // namespace stylewick
