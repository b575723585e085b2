/*
 * Implements the dictionary's storage and lookups. Definitions and descriptors are owned through
 * unique_ptr vectors, so the raw pointers held by the indexes stay valid as the vectors grow. Each
 * definition is indexed when added, under the names it holds at that moment. Several queries
 * memoize into mutable members: TAttribut rebuilds its enum caches when Enum changes,
 * AtKeywordKind remembers answers until a keyword is added, and CheckCache is created on first
 * use. Clear empties all of this and resets the settings.
 */
#include "dictionary.h"

#include <algorithm>
#include <charconv>

#include "services/text_util.h"
#include "engine/value_check.h"

namespace stylewick {

// ---------------------------------------------------------------------------
// TAttribut

void TAttribut::AddName(const std::string& name) {
  // Names stay ordered by lower-cased text so lower_bound finds the insertion point, and a name
  // equal to an existing one ignoring case is dropped. For example, adding "Color" to
  // {"border","color"} leaves the list unchanged.
  auto less = [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); };
  auto it = std::lower_bound(Names.begin(), Names.end(), name, less);
  if (it != Names.end() && EqualsNoCase(*it, name)) return;
  Names.insert(it, name);
}

// A linear scan ignoring case; it does not rely on the sort.
bool TAttribut::HasName(std::string_view name) const {
  return std::any_of(Names.begin(), Names.end(), [&](const std::string& n) { return EqualsNoCase(n, name); });
}

// The caches are rebuilt whenever Enum differs from the text they were made from, so a change to
// the public Enum field is picked up by the next query. Items keep their case, while the set holds
// lower-cased copies for EnumContains.
void TAttribut::BuildEnum() const {
  if (enumBuilt_ && enumSource_ == Enum) return;
  enumItems_ = SplitCommaList(Enum);
  enumLower_.clear();
  for (const std::string& item : enumItems_) enumLower_.insert(ToLower(item));
  enumSource_ = Enum;
  enumBuilt_ = true;
}

const std::vector<std::string>& TAttribut::EnumItems() const {
  BuildEnum();
  return enumItems_;
}

// The word is lower-cased into a LowerCopy and looked up by view through the set's transparent
// hash.
bool TAttribut::EnumContains(std::string_view word) const {
  BuildEnum();
  LowerCopy key(word);
  return enumLower_.find(key.view()) != enumLower_.end();
}

// ---------------------------------------------------------------------------
// DefinitionIndex

void DefinitionIndex::Add(const TAttribut& definition) {
  // Each name is indexed. A trailing '*' makes a prefix entry, so "font-*" stores the prefix
  // "font-". A lone "*" becomes the empty prefix, which every name starts with, only when
  // catchAll_ is set; otherwise it is stored as the exact name "*". The prefix list is re-sorted
  // after every prefix added.
  for (const std::string& name : definition.Names) {
    std::string key = ToLower(name);
    if (key.back() == '*' && (key.size() > 1 || catchAll_)) {
      key.pop_back();
      byPrefix_.emplace_back(key, &definition);
      // Longest prefix first; equal lengths keep file order.
      std::stable_sort(byPrefix_.begin(), byPrefix_.end(),
                       [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    } else {
      byName_.emplace(key, &definition);  // an earlier definition of the name wins
    }
  }
}

// Exact names take precedence over prefixes, and prefixes are tried longest first. For example,
// with prefixes "f" and "font-" and no exact entry, "font-size" gets the "font-" definition.
const TAttribut* DefinitionIndex::Find(std::string_view name) const {
  LowerCopy key(name);
  auto it = byName_.find(key.view());
  if (it != byName_.end()) return it->second;
  for (const auto& [prefix, def] : byPrefix_)
    if (StartsWith(key.view(), prefix)) return def;
  return nullptr;
}

void DefinitionIndex::Clear() {
  byName_.clear();
  byPrefix_.clear();
}

// ---------------------------------------------------------------------------
// TAttributesList

TAttributesList::TAttributesList() = default;
TAttributesList::~TAttributesList() = default;

// Also discards the value-check cache, so the next CheckCache call creates a fresh one.
void TAttributesList::Clear() {
  definitions_.clear();
  properties_.Clear();
  descriptors_.clear();
  descriptorsByAtRule_.clear();
  atKeywords_.clear();
  atKindMemo_.clear();
  shorthands_.clear();
  shorthandIndex_.clear();
  specialRules_.clear();
  dynamicProperties_.clear();
  UnknownKeywordMode = unknownmode::ResetAtSemicolon;
  PseudoClasses.clear();
  PseudoElements.clear();
  GenericFonts.clear();
  GroupFile.clear();
  HelpBaseURL.clear();
  HelpBaseLocal.clear();
  checkCache_.reset();
}

// The definition is indexed as soon as it is stored, under the names it has now; names added to it
// later are not found by FindDefinition.
TAttribut& TAttributesList::AddDefinition(std::unique_ptr<TAttribut> definition) {
  definitions_.push_back(std::move(definition));
  properties_.Add(*definitions_.back());
  return *definitions_.back();
}

// All descriptors share one owning list but get an index per lower-cased at-rule. Each index is
// created on first use with catchAll on, so a descriptor named "*" matches every name within that
// at-rule.
TAttribut& TAttributesList::AddDescriptor(std::string_view atRule, std::unique_ptr<TAttribut> definition) {
  descriptors_.push_back(std::move(definition));
  std::string key = ToLower(atRule);
  auto it = descriptorsByAtRule_.find(key);
  if (it == descriptorsByAtRule_.end()) it = descriptorsByAtRule_.emplace(key, DefinitionIndex(true)).first;
  it->second.Add(*descriptors_.back());
  return *descriptors_.back();
}

// The new keyword could change earlier answers, so AtKeywordKind's memo is emptied.
void TAttributesList::AddAtKeyword(TAtKeyword keyword) {
  atKeywords_.push_back(std::move(keyword));
  atKindMemo_.clear();
}

// The index stores a position, not a pointer, so it stays correct as the vector reallocates. For a
// repeated name (ignoring case), emplace keeps the first entry.
void TAttributesList::AddShorthand(TShorthandProperty shorthand) {
  shorthandIndex_.emplace(ToLower(shorthand.Name), shorthands_.size());
  shorthands_.push_back(std::move(shorthand));
}

// Looks up ignoring case; an unknown name creates an empty rule, keeping the name as given. The
// returned reference can be invalidated by a later call that creates a rule.
TSpecialRule& TAttributesList::SpecialRuleNamed(const std::string& name) {
  for (TSpecialRule& rule : specialRules_)
    if (EqualsNoCase(rule.Name, name)) return rule;
  specialRules_.push_back(TSpecialRule{name, "", "", false});
  return specialRules_.back();
}

// Stored as one "name=value" line; the queries below split it again at the first '='.
void TAttributesList::AddDynamicProperty(const std::string& name, const std::string& value) {
  dynamicProperties_.push_back(name + "=" + value);
}

const TAttribut* TAttributesList::FindDefinition(std::string_view name) const { return properties_.Find(name); }

// The empty check avoids building a lower-cased copy when no descriptors exist at all.
bool TAttributesList::HasDescriptors(std::string_view atRule) const {
  if (descriptorsByAtRule_.empty()) return false;
  LowerCopy key(atRule);
  return descriptorsByAtRule_.find(key.view()) != descriptorsByAtRule_.end();
}

const TAttribut* TAttributesList::FindDescriptor(std::string_view atRule, std::string_view name) const {
  if (descriptorsByAtRule_.empty()) return nullptr;
  LowerCopy key(atRule);
  auto it = descriptorsByAtRule_.find(key.view());
  return it == descriptorsByAtRule_.end() ? nullptr : it->second.Find(name);
}

// Appends every name of each visible definition, in definition order, without clearing list first.
void TAttributesList::VisiblePropertyNames(std::vector<std::string>& list) const {
  for (const auto& def : definitions_)
    if (!def->Hidden) list.insert(list.end(), def->Names.begin(), def->Names.end());
}

// Hidden or missing definitions give ""; otherwise the About text is returned unquoted.
std::string TAttributesList::AboutText(std::string_view name) const {
  const TAttribut* def = FindDefinition(name);
  return def && !def->Hidden ? Unquote(def->About) : "";
}

// With no definition, the base URL alone is returned rather than "".
std::string TAttributesList::HelpURL(std::string_view name) const {
  const TAttribut* def = FindDefinition(name);
  return HelpBaseURL + (def ? Unquote(def->Help) : "");
}

// With no definition, the local base path alone is returned.
std::string TAttributesList::HelpFilePath(std::string_view name) const {
  const TAttribut* def = FindDefinition(name);
  return HelpBaseLocal + (def ? Unquote(def->Help) : "");
}

const TShorthandProperty* TAttributesList::FindShorthand(std::string_view name) const {
  LowerCopy key(name);
  auto it = shorthandIndex_.find(key.view());
  return it == shorthandIndex_.end() ? nullptr : &shorthands_[it->second];
}

std::string TAttributesList::ShorthandParts(std::string_view name) const {
  const TShorthandProperty* s = FindShorthand(name);
  return s ? s->Parts : "";
}

std::vector<std::string> TAttributesList::ShorthandLines() const {
  std::vector<std::string> lines;
  for (const TShorthandProperty& s : shorthands_) lines.push_back(s.Name + "=" + s.Parts);
  return lines;
}

namespace {

// The decimal number that is all of text; false when text is not one.
bool ParseNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// True when some entry is name + "-" + a plain decimal from 0 to 254, compared ignoring case. For
// example, for "border" the entry "border-3" counts, while "border-top-3" and "border-x" do not.
bool TAttributesList::HasDynamicProperties(std::string_view name) const {
  std::string base = ToLower(Trim(name)) + "-";
  for (const std::string& line : dynamicProperties_) {
    std::string_view entry = std::string_view(line).substr(0, line.find('='));
    int k;
    if (StartsWithNoCase(entry, base) && entry.substr(base.size()).find('-') == std::string_view::npos &&
        ParseNumber(entry.substr(base.size()), k) && k >= 0 && k < 255)
      return true;
  }
  return false;
}

// Returns the trimmed, non-empty comma items of the first entry that starts with name (ignoring
// case) and carries number k. The number follows the last '-'; when there is no '-' or the text
// after it is not a number, the number counts as 1. For example, "margin-2=a, b" gives {"a","b"}
// for k 2, and "margin=x" answers k 1.
std::vector<std::string> TAttributesList::DynamicProperties(std::string_view name, int k) const {
  for (const std::string& line : dynamicProperties_) {
    size_t eq = line.find('=');
    std::string_view entry = std::string_view(line).substr(0, eq);
    if (!StartsWithNoCase(entry, name)) continue;
    size_t dash = entry.rfind('-');
    int number = 1;
    if (dash != std::string_view::npos && !ParseNumber(entry.substr(dash + 1), number)) number = 1;
    if (number != k) continue;
    std::vector<std::string> parts;
    if (eq != std::string::npos)
      for (const std::string& part : Split(std::string_view(line).substr(eq + 1), ','))
        if (!TrimView(part).empty()) parts.push_back(Trim(part));
    return parts;
  }
  return {};
}

// Returns the first special rule, in file order, whose non-empty name is a case-sensitive prefix
// of text; for example, "@page" matches "@page :first".
const TSpecialRule* TAttributesList::SpecialRuleFor(std::string_view text) const {
  for (const TSpecialRule& rule : specialRules_)
    if (!rule.Name.empty() && StartsWith(text, rule.Name)) return &rule;
  return nullptr;
}

// Only the trimmed part before the first ':' counts, and an empty part is Unknown without being
// memoized. The answer comes from the first keyword whose name contains that text anywhere, and is
// Unknown when none does. It is memoized under the trimmed text until AddAtKeyword clears the
// memo.
uint8_t TAttributesList::AtKeywordKind(std::string_view word) const {
  std::string_view cut = word.substr(0, word.find(':'));
  std::string_view key = TrimView(cut);
  if (key.empty()) return atkind::Unknown;
  auto memo = atKindMemo_.find(key);
  if (memo != atKindMemo_.end()) return memo->second;
  uint8_t kind = atkind::Unknown;
  for (const TAtKeyword& k : atKeywords_)
    if (k.Name.find(key) != std::string::npos) {
      kind = k.Kind;
      break;
    }
  atKindMemo_.emplace(std::string(key), kind);
  return kind;
}

// Created on first use, even through a const dictionary; Clear discards it.
ValueCheckCache& TAttributesList::CheckCache() const {
  if (!checkCache_) checkCache_ = std::make_unique<ValueCheckCache>();
  return *checkCache_;
}

}  // namespace stylewick
