/*
 * Checks one declaration against the dictionary. CheckDeclaration chooses a descriptor check when
 * the block starts an at-rule whose descriptors are defined, and otherwise a property check
 * through CheckProperty, which handles shorthands part by part. FromValueCheck maps value-check
 * results onto DeclarationProblem. Invalid values gain a hint when PropertyAfterMissingSemicolon
 * finds a known name followed by a colon inside the value. DeclarationCheckMemo caches results
 * keyed by at-rule text, name and value; Begin must run before each parse so that entries made
 * against another dictionary are dropped.
 */
#include "engine/declaration_check.h"

#include "engine/dictionary.h"
#include "engine/node_tree.h"
#include "engine/value_check.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// No problem gives an empty check, and an unknown name takes precedence over the level. Level 5
// becomes advice outside at-rule blocks and is dropped inside them; any other problem is an
// invalid value.
DeclarationCheck FromValueCheck(const ValueCheckResult& r, bool inAtRule) {
  DeclarationCheck out;
  if (!r.Problem) return out;
  out.Text = r.Text;
  if (r.Unknown) {
    out.Problem = DeclarationProblem::UnknownName;
  } else if (r.Level == 5) {
    // In an at-rule's block (such as "@font-face") a family needs no generic fallback.
    out.Problem = inAtRule ? DeclarationProblem::None : DeclarationProblem::Advice;
  } else {
    out.Problem = DeclarationProblem::InvalidValue;
  }
  return out;
}

// Shorthands with parts go through CheckShorthandValue. The fallback only clears a problem when
// the tokens could not be distributed and the name has its own types or enum that accept the whole
// value.
DeclarationCheck CheckProperty(const TAttributesList& dictionary, std::string_view name, std::string_view value,
                               bool inAtRule) {
  const TShorthandProperty* shorthand = dictionary.FindShorthand(name);
  // A shorthand without parts ("self") is checked as a plain property.
  if (!shorthand || TrimView(shorthand->Parts).empty()) return FromValueCheck(CheckValue(dictionary, name, value), inAtRule);

  ValueCheckResult r = CheckShorthandValue(dictionary, name, shorthand->Parts, value);
  // A value with a token no part takes (such as "12px/30px serif") may still
  // be valid as a whole by the shorthand's own definition; one whose tokens
  // all fit parts but not together (two widths) stays wrong.
  if (r.Problem && r.Undistributable) {
    const TAttribut* own = dictionary.FindDefinition(name);
    if (own && (!TrimView(own->Types).empty() || !own->Enum.empty()) && !CheckValue(dictionary, name, value).Problem)
      r.Problem = false;
  }
  DeclarationCheck out;
  if (r.Problem) {
    out.Problem = DeclarationProblem::InvalidShorthand;
    out.Text = r.Text;
  }
  return out;
}

std::string UnknownDescriptorText(std::string_view name, std::string_view atRule) {
  return "Unknown descriptor: \"" + std::string(name) + "\" in " + std::string(atRule);
}

}  // namespace

// Scans left to right, skipping quoted text (with backslash escapes) and anything inside
// parentheses, and tries each word that starts after a blank or a newline. A word counts only if
// it is not the first of the value, is followed by optional blanks and ':', and names a known
// definition. For example, "red margin: 0" gives "margin" when margin is defined, while "url(a
// b:c)" gives "".
std::string PropertyAfterMissingSemicolon(const TAttributesList& dictionary, std::string_view value) {
  char quote = 0;
  int depth = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (quote) {
      if (c == '\\') ++i;
      else if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    else if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    // A name starts the value or follows white space, outside quotes and parentheses.
    if (depth > 0 || !IsCssNameChar(c) || (i > 0 && !IsBlank(value[i - 1]) && value[i - 1] != '\n')) continue;
    size_t end = i;
    while (end < value.size() && IsCssNameChar(value[end])) ++end;
    size_t colon = end;
    while (colon < value.size() && IsBlank(value[colon])) ++colon;
    std::string_view word = value.substr(i, end - i);
    if (i > 0 && colon < value.size() && value[colon] == ':' && dictionary.FindDefinition(word))
      return std::string(word);
    // Jumps past the word so its inner characters are not tried as word starts; the loop's ++i
    // then lands on end.
    i = end - 1;
  }
  return "";
}

// The block's at-keyword word, empty outside at-rules, decides the path. A known descriptor is
// value-checked with at-rule rules. An unknown descriptor is still checked as a property when the
// block's special rule accepts properties; otherwise it is reported unknown. Both early returns
// skip the missing-semicolon hint, and every path sets Shorthand from the trimmed name.
DeclarationCheck CheckDeclaration(const TAttributesList& dictionary, std::string_view blockText,
                                  std::string_view name, std::string_view value) {
  std::string word = AtKeywordWord(blockText);
  const bool inAtRule = !word.empty();
  DeclarationCheck out;
  const std::string atRule = "@" + word;
  if (inAtRule && dictionary.HasDescriptors(atRule)) {
    if (const TAttribut* descriptor = dictionary.FindDescriptor(atRule, name)) {
      out = FromValueCheck(CheckDefinitionValue(dictionary, *descriptor, name, value), true);
    } else {
      const TSpecialRule* special = dictionary.SpecialRuleFor(blockText);
      if (special && special->AcceptsProperties) {
        out = CheckProperty(dictionary, name, value, true);
        out.Shorthand = dictionary.FindShorthand(TrimView(name));
        return out;
      }
      out.Problem = DeclarationProblem::UnknownName;
      out.Text = UnknownDescriptorText(name, atRule);
      out.Shorthand = dictionary.FindShorthand(TrimView(name));
      return out;
    }
  } else {
    out = CheckProperty(dictionary, name, value, inAtRule);
  }
  if (out.Problem == DeclarationProblem::InvalidValue || out.Problem == DeclarationProblem::InvalidShorthand) {
    std::string next = PropertyAfterMissingSemicolon(dictionary, value);
    if (!next.empty()) out.Text += " (a \";\" is probably missing before \"" + next + "\")";
  }
  out.Shorthand = dictionary.FindShorthand(TrimView(name));
  return out;
}

// Clears when the stamp differs or when more than kMostEntries results have built up. The memo can
// therefore grow past the limit during one parse and is only cut back at the next Begin.
void DeclarationCheckMemo::Begin(const DictionaryStamp& now) {
  if (!(now == stamp_) || results_.size() > kMostEntries) {
    results_.clear();
    stamp_ = now;
  }
}

// The key is built in the reused key_ buffer, with '\0' separators keeping block, name and value
// apart. Block text is left out unless it starts with '@', so declarations in ordinary rules share
// entries. The returned reference points into the map and stays valid until Begin clears it.
const DeclarationCheck& DeclarationCheckMemo::Check(const TAttributesList& dictionary, std::string_view blockText,
                                                    std::string_view name, std::string_view value) {
  // Only an at-rule's block text changes what a declaration means.
  key_.clear();
  if (!blockText.empty() && blockText[0] == '@') key_.append(blockText);
  key_ += '\0';
  key_.append(name);
  key_ += '\0';
  key_.append(value);
  auto it = results_.find(key_);
  if (it != results_.end()) return it->second;
  return results_.emplace(key_, CheckDeclaration(dictionary, blockText, name, value)).first->second;
}

}  // namespace stylewick
