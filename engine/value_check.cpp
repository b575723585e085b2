/*
 * Decides whether a declaration's value fits its definition in the property dictionary. Match is
 * the single test: keywords first, then the definition's types, parsed once per definition by
 * ValueCheckCache into groups of built-in tests and cached regular expressions. Multiple values
 * and shorthands split the value into tokens and hand them greedily to value slots through
 * DistributeValue; any tokens no slot accepts become the reported problem. CheckValue,
 * CheckDefinitionValue and CheckShorthandValue turn these outcomes into a ValueCheckResult with
 * its text and level.
 */
#include "value_check.h"

#include <algorithm>
#include <set>

#include "engine/dictionary.h"
#include "services/text_util.h"
#include "engine/value_regex.h"

namespace stylewick {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Splits at the separators outside quotes and parentheses. The option
// splitter of value_list.cpp is not this one: it splits at blanks inside
// parentheses too and lower-cases as it goes.
template <typename IsSeparator>
std::vector<std::string> SplitOutside(std::string_view value, IsSeparator isSeparator) {
  std::vector<std::string> items;
  std::string current;
  char quote = 0;
  int depth = 0;
  for (char c : value) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0 && isSeparator(c)) {
      if (!current.empty()) items.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += c;
  }
  if (!current.empty()) items.push_back(std::move(current));
  return items;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsDigit(c); });
}

// A lone "-" fails, because the digits after it are empty.
bool IsDecimal(std::string_view s, int sign) {  // sign: 0 optional "-", 1 none, -1 required "-"
  bool minus = !s.empty() && s[0] == '-';
  if ((sign == 1 && minus) || (sign == -1 && !minus)) return false;
  return AllDigits(minus ? s.substr(1) : s);
}

bool IsFloat(std::string_view s, int sign) {
  bool minus = !s.empty() && s[0] == '-';
  if ((sign == 1 && minus) || (sign == -1 && !minus)) return false;
  if (minus) s.remove_prefix(1);
  // Exactly one point is required, so "15" fails while "1.5" and ".5" pass.
  if (std::count(s.begin(), s.end(), '.') != 1) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

bool IsQuotedString(std::string_view s) {
  // An empty value passes; otherwise the first and last characters must be the same quote and at
  // least two characters must be present.
  return s.empty() || (s.size() >= 2 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0]);
}

// The text between the "(" and ")" of a function named name; false when the
// value does not have that form.
bool FunctionArguments(std::string_view value, std::string_view name, std::string& inside) {
  std::string v = ToLower(TrimView(value));
  if (!StartsWith(v, name)) return false;
  size_t open = v.find('(');
  size_t close = v.find(')');
  // The "(" must come after the name itself, and the text ends at the first ")", so nested
  // parentheses are cut short; "URL( a.png )" gives " a.png ".
  if (open == std::string::npos || open < name.size() || close == std::string::npos || close < open) return false;
  inside = v.substr(open + 1, close - open - 1);
  return true;
}

bool IsLink(std::string_view value) {
  if (TrimView(value).empty()) return true;
  std::string inside;
  return FunctionArguments(value, "url", inside) && !TrimView(inside).empty();
}

bool IsRgb(std::string_view value, bool percent) {
  // A blank value passes, as in IsLink.
  if (TrimView(value).empty()) return true;
  std::string inside;
  if (!FunctionArguments(value, "rgb", inside)) return false;
  std::vector<std::string> items = SplitCommaList(inside);
  // Only the first three items are checked; further items are ignored.
  if (items.size() < 3) return false;
  for (int i = 0; i < 3; ++i) {
    std::string item = items[i];
    if (percent) {
      size_t p = item.find('%');
      if (p == std::string::npos) return false;
      item.erase(p, 1);
    }
    // At most four digits keeps stoi within int, and the bound then limits each item to 100 for
    // percentages or 255 for bytes, so 256 fails as a byte.
    if (!AllDigits(item) || item.size() > 4) return false;
    if (std::stoi(item) > (percent ? 100 : 255)) return false;
  }
  return true;
}

// Passes when every family is named and one of them is generic.
bool FontListTest(std::string_view value, std::string_view genericFonts, uint8_t& fontResult) {
  bool malformed = false, generic = false;
  std::string lowerGeneric = ToLower(genericFonts);
  for (const std::string& part : Split(TrimView(value), ',')) {
    std::string item = ToLower(Unquote(part));
    if (item.empty()) {
      malformed = true;
    } else if (!lowerGeneric.empty() && lowerGeneric.find(item) != std::string::npos) {
      generic = true;
    }
  }
  // Encodes both outcomes for CheckDefinitionValue: 1 malformed, 2 no generic family, 3 both.
  fontResult = (malformed ? 1 : 0) + (generic ? 0 : 2);
  return !malformed && generic;
}

// var(), env() and attr() take their values when the page runs.
bool CannotBeJudgedBeforeRunTime(std::string_view value) {
  // Looks at the three or four characters before each "(" without regard to case, so
  // "calc(var(--x))" returns true at the second parenthesis.
  for (size_t p = value.find('('); p != std::string_view::npos; p = value.find('(', p + 1))
    if ((p >= 3 && (EqualsNoCase(value.substr(p - 3, 3), "var") || EqualsNoCase(value.substr(p - 3, 3), "env"))) ||
        (p >= 4 && EqualsNoCase(value.substr(p - 4, 4), "attr")))
      return true;
  return false;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string_view OriginSuffix(std::string_view name) {
  struct Origin {
    const char* prefix;
    const char* suffix;
  };
  static const Origin origins[] = {{"mso-", " (Microsoft Corporation)"},
                                   {"-moz-", " (The Mozilla Organization)"},
                                   {"-o-", " (Opera Software)"},
                                   {"-atsc-", " (Advanced Television Standards Committee)"},
                                   {"-wap-", " (The WAP Forum)"}};
  // The first prefix that matches, compared without regard to case, chooses the suffix; a name
  // matching none gets an empty suffix.
  for (const Origin& o : origins)
    if (StartsWithNoCase(name, o.prefix)) return o.suffix;
  return "";
}

// Written into one buffer: under a small dictionary many declarations of a
// stylesheet are reported with it, on every keystroke.
std::string UnknownPropertyText(std::string_view name) {
  std::string_view suffix = OriginSuffix(name);
  std::string text;
  // Twenty bytes cover the 19-byte opening literal and the closing quote.
  text.reserve(20 + name.size() + suffix.size());
  text.append("Unknown property: \"").append(name).append("\"").append(suffix);
  return text;
}

std::string NotFoundIfEmpty(const Distribution& d) { return d.HasAssigned ? d.Assigned : "(not found)"; }

}  // namespace

// ---------------------------------------------------------------------------
// The cache of parsed types and compiled expressions

ValueCheckCache::ValueCheckCache() = default;
ValueCheckCache::~ValueCheckCache() = default;

const ValueRegex& ValueCheckCache::Regex(const std::string& pattern) {
  auto it = regexes_.find(pattern);
  // Each pattern is compiled once; the unique_ptr keeps the object at one address for as long as
  // the cache lives, which the TypeRef pointers handed out by Parse rely on.
  if (it == regexes_.end()) it = regexes_.emplace(pattern, std::make_unique<ValueRegex>(pattern)).first;
  return *it->second;
}

ValueCheckCache::ParsedTypes ValueCheckCache::Parse(std::string_view typesText) {
  static const std::unordered_map<std::string, Builtin> builtins = {
      {"string", Builtin::String},
      {"link", Builtin::Link},
      {"decimal-all", Builtin::DecimalAll},
      {"decimal-positive", Builtin::DecimalPositive},
      {"decimal-negative", Builtin::DecimalNegative},
      {"float-all", Builtin::FloatAll},
      {"float-positive", Builtin::FloatPositive},
      {"float-negative", Builtin::FloatNegative},
      {"rgb-percentage", Builtin::RgbPercentage},
      {"rgb-bytes", Builtin::RgbBytes},
      {"font-list", Builtin::FontList},
  };
  ParsedTypes parsed;
  // Groups are separated by spaces and alternatives within a group by commas; empty pieces from
  // repeated separators are skipped. A name is a built-in only on an exact, case-sensitive match,
  // and any other name is compiled as a regular expression.
  for (const std::string& groupText : Split(typesText, ' ')) {
    if (groupText.empty()) continue;
    Group group;
    for (const std::string& name : Split(groupText, ',')) {
      if (name.empty()) continue;
      TypeRef ref;
      auto b = builtins.find(name);
      if (b != builtins.end()) {
        ref.Kind = b->second;
      } else {
        ref.Regex = &Regex(name);
      }
      group.push_back(ref);
    }
    parsed.push_back(std::move(group));
  }
  return parsed;
}

const ValueCheckCache::ParsedTypes& ValueCheckCache::TypesOf(const TAttribut& definition) {
  // Entries are keyed by the definition's address and reparsed whenever its types text differs
  // from the text they were parsed from, or when a non-empty text gave no groups.
  Entry& entry = types_[&definition];
  if (entry.Source != definition.Types || (entry.Parsed.empty() && !definition.Types.empty())) {
    entry.Source = definition.Types;
    entry.Parsed = Parse(definition.Types);
  }
  return entry.Parsed;
}

// ---------------------------------------------------------------------------
// Matching

namespace {

bool SatisfiesBuiltin(ValueCheckCache::Builtin kind, std::string_view v) {
  using B = ValueCheckCache::Builtin;
  switch (kind) {
    case B::String: return IsQuotedString(v);
    case B::Link: return IsLink(v);
    case B::DecimalAll: return IsDecimal(v, 0);
    case B::DecimalPositive: return IsDecimal(v, 1);
    case B::DecimalNegative: return IsDecimal(v, -1);
    case B::FloatAll: return IsFloat(v, 0);
    case B::FloatPositive: return IsFloat(v, 1);
    case B::FloatNegative: return IsFloat(v, -1);
    case B::RgbPercentage: return IsRgb(v, true);
    case B::RgbBytes: return IsRgb(v, false);
    // None has no test of its own, and FontList is handled by TypesTest before this is reached.
    default: return false;
  }
}

bool TypesTest(const ValueCheckCache::ParsedTypes& types, TMatcher& matcher, std::string_view value) {
  using B = ValueCheckCache::Builtin;
  for (const ValueCheckCache::Group& group : types) {
    bool running = false;
    for (const ValueCheckCache::TypeRef& type : group) {
      // A font-list entry replaces the group's result with its own, whatever came before it, and
      // also records FontResult in the matcher; other entries are tried only while no earlier
      // alternative of the group has passed.
      if (type.Kind == B::FontList) {
        running = FontListTest(value, matcher.GenericFonts, matcher.FontResult);
      } else if (!running) {
        running = type.Regex ? type.Regex->Search(value) : SatisfiesBuiltin(type.Kind, value);
      }
    }
    if (running) return true;
  }
  return false;
}

}  // namespace

bool Match(const TAttributesList& dictionary, TMatcher& matcher, std::string_view value) {
  // An empty value always passes, as does a matcher with no definition.
  if (value.empty()) return true;
  const TAttribut* def = matcher.Definition;
  bool keywordFailed = false;
  if (def && !def->Enum.empty() && !matcher.SkipKeywords) {
    // A keyword match settles it; a failed keyword check counts only when no types are tested,
    // since present types alone decide the result.
    if (def->EnumContains(value)) return true;
    keywordFailed = true;
  }
  if (def && !TrimView(def->Types).empty() && !matcher.SkipTypes)
    return TypesTest(dictionary.CheckCache().TypesOf(*def), matcher, value);
  return !keywordFailed;
}

std::vector<std::string> SplitValueTokens(std::string_view value) { return SplitOutside(value, IsWhite); }

std::string CommaText(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    const std::string& item = items[i];
    // Items holding a blank, comma or quote are wrapped in double quotes: {"a b", "c"} becomes "a
    // b",c with the first item quoted.
    bool needsQuotes = item.find_first_of(" ,\"'") != std::string::npos;
    out += needsQuotes ? Quoted(item) : item;
  }
  return out;
}

TCheckStructList FillSlots(const TAttributesList& dictionary, const std::vector<std::string>& slotNames) {
  TCheckStructList list;
  list.Dictionary = &dictionary;
  for (const std::string& name : slotNames) {
    TCheckStruct slot;
    slot.SlotName = name;
    slot.Definition = dictionary.FindDefinition(name);
    // With no definition, the slot's matcher has none either, so Match lets any token into it.
    if (slot.Definition) {
      slot.SkipKeywords = slot.Definition->SkipCheckValues;
      slot.SkipTypes = slot.Definition->SkipCheckUnits;
    }
    list.Slots.push_back(std::move(slot));
  }
  return list;
}

namespace {

// The test a value slot puts a token to.
TMatcher SlotMatcher(const TCheckStruct& slot, const TAttributesList* dictionary) {
  TMatcher matcher;
  matcher.Definition = slot.Definition;
  matcher.SkipKeywords = slot.SkipKeywords;
  matcher.SkipTypes = slot.SkipTypes;
  if (dictionary) matcher.GenericFonts = dictionary->GenericFonts;
  return matcher;
}

}  // namespace

Distribution DistributeValue(TCheckStructList& slots, std::string_view value) {
  std::vector<std::string> tokens = SplitValueTokens(TrimView(value));
  // A set, so a token assigned twice appears once in Assigned and the list comes out in sorted
  // order.
  std::set<std::string> assigned;
  // Greedy in slot order: each slot takes the first remaining token it accepts, and a slot that
  // already holds a value keeps it, though the token is still consumed. With no dictionary every
  // token is accepted, so slots x and y and the value "1 2 3" give x = 1, y = 2 and the leftover
  // "3".
  for (TCheckStruct& slot : slots.Slots) {
    if (tokens.empty()) break;
    TMatcher matcher = SlotMatcher(slot, slots.Dictionary);
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
      bool accepted = slots.Dictionary ? Match(*slots.Dictionary, matcher, *it) : true;
      if (accepted) {
        if (slot.Value.empty()) slot.Value = *it;
        assigned.insert(*it);
        tokens.erase(it);
        break;
      }
    }
  }
  Distribution d;
  d.LeftoverTokens = tokens;
  d.Leftover = CommaText(tokens);
  d.HasLeftover = !tokens.empty();
  d.Assigned = CommaText(std::vector<std::string>(assigned.begin(), assigned.end()));
  d.HasAssigned = !assigned.empty();
  return d;
}

// ---------------------------------------------------------------------------
// Checks

ValueCheckResult CheckValue(const TAttributesList& dictionary, std::string_view name, std::string_view value) {
  const TAttribut* def = dictionary.FindDefinition(name);
  // Only a name the dictionary does not define gets the unknown-property result, at level 4.
  if (def) return CheckDefinitionValue(dictionary, *def, name, value);
  ValueCheckResult r;
  r.Unknown = true;
  r.Level = 4;
  r.Text = UnknownPropertyText(name);
  r.Problem = true;
  return r;
}

ValueCheckResult CheckDefinitionValue(const TAttributesList& dictionary, const TAttribut& definition,
                                      std::string_view name, std::string_view value) {
  ValueCheckResult r;
  const TAttribut* def = &definition;
  // A custom property's value is only known when the page runs.
  if (def->SkipCheck || CannotBeJudgedBeforeRunTime(value)) return r;

  if (def->Multiple) {
    int max = def->MaxValues, min = def->MinValues;
    // Members are counted at commas and white space outside quotes and parentheses, while
    // DistributeValue splits its tokens at white space only.
    size_t count = SplitOutside(TrimView(value), [](char c) { return c == ',' || IsWhite(c); }).size();
    if (max >= 1 || min >= 1) {
      // A minimum above the maximum is dropped, so with min 3 and max 2 only the maximum is
      // enforced; a maximum of zero sets no upper bound.
      if (min > max) min = 0;
      if (max > 0 && static_cast<int>(count) > max) {
        r.Text = "Multiple value too long: " + Quoted(value) + " (expected max. " + std::to_string(max) + " members)";
        r.Problem = true;
        return r;
      }
      if (min > 0 && static_cast<int>(count) < min) {
        r.Text = "Multiple value too short: " + Quoted(value) + " (expected min. " + std::to_string(min) + " members)";
        r.Problem = true;
        return r;
      }
    }
    Distribution d;
    try {
      TCheckStructList slots;
      slots.Dictionary = &dictionary;
      TCheckStruct slot;
      slot.SlotName = std::string(name);
      slot.Definition = def;
      slot.SkipKeywords = def->SkipCheckValues;
      slot.SkipTypes = def->SkipCheckUnits;
      // One identical slot per counted member, so each token is tested against the same definition
      // and the leftover is exactly the tokens that definition rejects.
      slots.Slots.assign(count, slot);
      d = DistributeValue(slots, value);
    } catch (const std::exception&) {
      d.Leftover = std::to_string(count) + ": " + std::string(value) + "(system made boo boo...)";
      d.HasLeftover = true;
    }
    if (d.HasLeftover) {
      r.Text = "Invalid multiple value for: " + Quoted(name) + " Invalid: " + d.Leftover + "; Valid: " +
               NotFoundIfEmpty(d) + " ";
      r.Problem = true;
    }
    return r;
  }

  // A definition with neither types nor keywords accepts any value.
  if (def->Types.empty() && def->Enum.empty()) return r;
  TMatcher matcher;
  matcher.Definition = def;
  matcher.GenericFonts = dictionary.GenericFonts;
  matcher.SkipKeywords = def->SkipCheckValues;
  matcher.SkipTypes = def->SkipCheckValues;
  if (Match(dictionary, matcher, value)) return r;
  r.Problem = true;
  // FontResult stays 0 unless a font-list type ran, so every other rejection falls to the general
  // invalid-value text; only the advice about a missing generic family gets level 5.
  switch (matcher.FontResult) {
    case 1: r.Text = "Malformed " + Quoted("font-family") + " declaration: " + std::string(value); break;
    case 2:
      r.Text = "You are encouraged to offer a generic family as a last alternative : " + std::string(value);
      r.Level = 5;
      break;
    case 3: r.Text = "Malformed " + Quoted("font-family") + " declaration, no generic-family: " + std::string(value); break;
    default: r.Text = "Invalid value: " + std::string(value) + "  for property: " + Quoted(name); break;
  }
  return r;
}

ValueCheckResult CheckShorthandValue(const TAttributesList& dictionary, std::string_view /*name*/,
                                     std::string_view parts, std::string_view value) {
  ValueCheckResult r;
  if (value.empty() || CannotBeJudgedBeforeRunTime(value)) return r;
  try {
    // The parts text names the slots in order, and each slot takes its types and keywords from the
    // definition of that name.
    TCheckStructList slots = FillSlots(dictionary, SplitCommaList(parts));
    Distribution d = DistributeValue(slots, value);
    if (d.HasLeftover) {
      r.Text = " invalid shorthand value. Invalid: " + d.Leftover + "; Valid: " + NotFoundIfEmpty(d) + " ";
      r.Problem = true;
      // Each leftover token is retested against every slot, whether or not the slot was filled, so
      // this is true only for a token that no part could accept at all.
      r.Undistributable = std::any_of(d.LeftoverTokens.begin(), d.LeftoverTokens.end(), [&](const std::string& token) {
        return std::none_of(slots.Slots.begin(), slots.Slots.end(), [&](const TCheckStruct& slot) {
          TMatcher matcher = SlotMatcher(slot, &dictionary);
          return Match(dictionary, matcher, token);
        });
      });
    }
  } catch (const std::exception& e) {
    // Any std::exception thrown while filling or distributing becomes the result text and is
    // reported as a problem.
    r.Text = e.what();
    r.Problem = true;
  }
  return r;
}

}  // namespace stylewick
