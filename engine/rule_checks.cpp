/*
 * Compares the declarations of one rule with each other and reports findings through the rule's
 * Root. Each check walks only the rule's direct children that are property nodes, in order.
 * DuplicateDeclarations uses ValueSyntaxFeatures as a signature of a value's syntax to tell a
 * fallback from a mistake. ShorthandRedefinitions reads lower-cased shorthand names and parts from
 * LoweredOf, a per-thread cache; its first overload collects the entries and hands them to the
 * second.
 */
#include "rule_checks.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/css_root.h"
#include "engine/dictionary.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

template <typename Visit>
void ForEachDeclaration(const TCssSelectorNode& rule, Visit visit) {
  for (const auto& child : rule.Children)
    if (IsProperty(child.get())) visit(static_cast<const TCssPropertyNode&>(*child));
}

// A shorthand's name and parts, lower-cased.
struct LoweredShorthand {
  bool filled = false;
  std::string nameSource, partsSource;  // the texts they were made from
  std::string name;
  std::vector<std::string> parts;
};

// Every rule of every keystroke asks for them, so they are kept for the last
// dictionary asked. An entry is made again when the shorthand's texts changed,
// so an edited dictionary never reads a stale one.
const LoweredShorthand& LoweredOf(const TAttributesList& dictionary, const TShorthandProperty& shorthand) {
  // thread_local keeps each thread's cache apart; asking with another dictionary clears it.
  thread_local const TAttributesList* owner = nullptr;
  thread_local std::unordered_map<const TShorthandProperty*, LoweredShorthand> cache;
  if (owner != &dictionary) {
    cache.clear();
    owner = &dictionary;
  }
  LoweredShorthand& entry = cache[&shorthand];
  // Entries are keyed by address, so an entry is rebuilt whenever the shorthand's Name or Parts
  // text no longer matches the text it was made from.
  if (!entry.filled || entry.nameSource != shorthand.Name || entry.partsSource != shorthand.Parts) {
    entry.filled = true;
    entry.nameSource = shorthand.Name;
    entry.partsSource = shorthand.Parts;
    entry.name = ToLower(shorthand.Name);
    entry.parts.clear();
    for (const std::string& part : SplitCommaList(shorthand.Parts)) entry.parts.push_back(ToLower(part));
  }
  // References into an unordered_map survive later insertions, so callers may keep several while
  // asking for more from the same dictionary.
  return entry;
}

}  // namespace

std::vector<std::string> ValueSyntaxFeatures(std::string_view value) {
  std::vector<std::string> features;
  size_t i = 0;
  while (i < value.size()) {
    char c = value[i];
    if (c == '"' || c == '\'') {  // strings are content, not syntax
      size_t j = i + 1;
      while (j < value.size() && value[j] != c) j += value[j] == '\\' ? 2 : 1;
      // An unclosed string runs to the end of the value.
      i = j + 1;
      continue;
    }
    if (c == '#') {  // a hex colour is a plain colour
      // The colour's digits are skipped so that "#1e3" is not read as a number with a unit.
      ++i;
      while (i < value.size() && IsCssNameChar(value[i])) ++i;
      continue;
    }
    // A sign counts only before a digit or ".", so "-webkit-box" is read as a word.
    const bool signed_ = (c == '-' || c == '+') && i + 1 < value.size() && (IsDigit(value[i + 1]) || value[i + 1] == '.');
    if (signed_ || IsDigit(c) || (c == '.' && i + 1 < value.size() && IsDigit(value[i + 1]))) {
      if (signed_) ++i;
      while (i < value.size() && (IsDigit(value[i]) || value[i] == '.')) ++i;
      size_t unit = i;
      while (i < value.size() && (IsCssNameChar(value[i]) || value[i] == '%') && value[i] != '-') ++i;
      if (i > unit) features.push_back("unit " + ToLower(value.substr(unit, i - unit)));
      continue;
    }
    if (IsCssNameChar(c)) {
      size_t start = i;
      while (i < value.size() && IsCssNameChar(value[i])) ++i;
      std::string word = ToLower(value.substr(start, i - start));
      if (i < value.size() && value[i] == '(') features.push_back("function " + word);
      else if (word.size() > 1 && word[0] == '-' && word[1] != '-' && word.find('-', 1) != std::string::npos)
        features.push_back("prefixed " + word);
      continue;
    }
    ++i;
  }
  // Once sorted and deduplicated, two lists compare equal whatever the order of their features.
  std::sort(features.begin(), features.end());
  features.erase(std::unique(features.begin(), features.end()), features.end());
  return features;
}

void ColourPairing(const TCssSelectorNode& rule) {
  bool colour = false, background = false;
  const TCssPropertyNode* last = nullptr;
  ForEachDeclaration(rule, [&](const TCssPropertyNode& p) {
    std::string_view name = TrimView(p.Name);
    bool isColour = EqualsNoCase(name, "color");
    bool isBackground = EqualsNoCase(name, "background-color");
    if (!isBackground && EqualsNoCase(name, "background")) {
      std::string v = ToLower(p.Value);
      // The background shorthand counts only with "#" or "rgb(" in its value; a colour name there
      // does not.
      isBackground = Contains(v, "#") || Contains(v, "rgb(");
    }
    colour |= isColour;
    background |= isBackground;
    if (isColour || isBackground) last = &p;
  });
  // A report is made when exactly one kind is present, at the last declaration of either kind: a
  // lone color gives NoBackgroundColor.
  if (!last || colour == background) return;
  rule.Root->Report(last->StartPos, source::Parser, last->Text, colour ? msg::NoBackgroundColor : msg::NoColor);
}

void DuplicateDeclarations(const TCssSelectorNode& rule) {
  auto report = [&](const TCssPropertyNode& p) {
    rule.Root->Report(p.StartPos, source::Parser, "Property " + p.Name + " defined more then once",
                      msg::MultipleDefinition);
  };
  // A repeat right after its own property with a value of other syntax is
  // how authors give older browsers a fallback ("display: -webkit-box;
  // display: flex"), not a mistake.
  const TCssPropertyNode* previous = nullptr;
  // previous is the last property visited, so comments or other nodes between two declarations do
  // not break a fallback.
  auto isFallback = [&](const TCssPropertyNode& p) {
    return previous && EqualsNoCase(previous->Name, p.Name) &&
           ValueSyntaxFeatures(previous->Value) != ValueSyntaxFeatures(p.Value);
  };
  const auto& children = rule.Children;
  // The count includes nodes that are not declarations.
  if (children.size() > 64) {  // a hash set keeps very long rules linear
    std::unordered_set<std::string> seen;
    ForEachDeclaration(rule, [&](const TCssPropertyNode& p) {
      if (!seen.insert(ToLower(p.Name)).second && !isFallback(p)) report(p);
      previous = &p;
    });
    return;
  }
  // Most rules hold a few declarations: comparing with the earlier ones is cheaper than hashing.
  for (size_t i = 0; i < children.size(); ++i) {
    if (!IsProperty(children[i].get())) continue;
    const auto& p = static_cast<const TCssPropertyNode&>(*children[i]);
    // The first earlier declaration with the same name is enough, so each repeat gets one report.
    for (size_t k = 0; k < i; ++k) {
      if (IsProperty(children[k].get()) &&
          EqualsNoCase(static_cast<const TCssPropertyNode&>(*children[k]).Name, p.Name)) {
        if (!isFallback(p)) report(p);
        break;
      }
    }
    previous = &p;
  }
}

void ShorthandRedefinitions(const TCssSelectorNode& rule, const TAttributesList& dictionary) {
  std::vector<const TShorthandProperty*> present;
  ForEachDeclaration(rule, [&](const TCssPropertyNode& p) {
    // Each shorthand entry is kept once, even when several declarations name it.
    const TShorthandProperty* s = dictionary.FindShorthand(TrimView(p.Name));
    if (s && std::find(present.begin(), present.end(), s) == present.end()) present.push_back(s);
  });
  ShorthandRedefinitions(rule, dictionary, std::move(present));
}

void ShorthandRedefinitions(const TCssSelectorNode& rule, const TAttributesList& dictionary,
                            std::vector<const TShorthandProperty*> present) {
  if (present.empty()) return;
  // Sorting by lower-cased name fixes which shorthand is reported when a declaration belongs to
  // several.
  std::sort(present.begin(), present.end(), [&](const TShorthandProperty* a, const TShorthandProperty* b) {
    return LoweredOf(dictionary, *a).name < LoweredOf(dictionary, *b).name;
  });
  std::vector<const std::vector<std::string>*> parts;
  for (const TShorthandProperty* s : present) parts.push_back(&LoweredOf(dictionary, *s).parts);
  ForEachDeclaration(rule, [&](const TCssPropertyNode& p) {
    LowerCopy lower(TrimView(p.Name));
    std::string_view name = lower.view();
    for (size_t i = 0; i < present.size(); ++i) {
      if (std::find(parts[i]->begin(), parts[i]->end(), name) != parts[i]->end()) {
        rule.Root->Report(p.StartPos, source::Parser, "The shorthand property " + present[i]->Name +
                                                          " redifined by: " + p.Name,
                          msg::ShorthandRedefined);
        // One report per declaration: the first shorthand, by name, whose parts hold its
        // lower-cased name.
        return;
      }
    }
  });
}

}  // namespace stylewick
