/*
 * Holds the display texts of levels, sources and message types as tables indexed by their numbers,
 * read through one bounds-checked lookup. It also holds the default level of each type and the
 * process-wide LevelTable. TCssErrorBuffer stores one document's messages in the order they were
 * added. The editor and the command line read levels through SharedLevelTable, so both see every
 * change.
 */
#include "messages.h"

namespace stylewick {

const char* const kSupportAddress = "support@stylewick.org";

namespace {

// Lookups return references, so an out-of-range result needs a string that outlives the call; a
// temporary "" would dangle.
const std::string kEmpty;

const std::array<std::string, kLevelCount> kLevelNames = {"OK", "Fatal", "Error", "Warning", "Hint", "Note"};

const std::array<std::string, kSourceCount> kSourceNames = {"System", "Parser", "Lexer", "Selector parser",
                                                            "W3C Validator"};

// Each entry sits at its msg number, with index 0 empty for None; inserting or removing an entry
// shifts every type after it.
const std::array<std::string, kMessageTypeCount> kShortTexts = {
    "",
    "Internal parser error",
    "Parser confused about unknown @-keyword",
    "Unclosed block",
    "Double-closed block",
    "Unclosed square bracket",
    "Unclosed bracket",
    "Denied @-keyword",
    "Unexpected end of string",
    "Unexpected end of style sheet",
    "Unexpected end of comment",
    "Malformed declaration, colon missing",
    "Malformed declaration, value missing",
    "Invalid token in property",
    "Illegal @import position",
    "You have no background-color with your color",
    "You have no color with your background-color",
    "Multiple property definition",
    "Shorthand property redefined",
    "Invalid shorthand value format",
    "Wrong @charset rule position",
    "@charset rule inserted more than once",
    "Invalid chars in selector",
    "Invalid chars in selector attribute",
    "Unknown pseudo-class or pseudo-element",
    "Selectors first char cannot be a number",
    "Class selector contains no class name",
    "ID selector contains no ID",
    "Unknown property",
    "Invalid value",
    "W3C Validator message",
    "Unclosed HTML comment",
    "Single closed HTML comment tag",
    "Unclosed CDATA section",
    "Single closed CDATA section",
    "Reserved",
    "Advice",
    "Not Baseline widely available",
};

// Indexed like kShortTexts; entry 1 starts with a std::string so that + concatenates rather than
// adding char pointers.
const std::array<std::string, kMessageTypeCount> kLongTexts = {
    "",
    std::string("Internal parser error. The source can't be parsed at all. Please report it to ") + kSupportAddress +
        " and attach your source to email",
    "Parser confused about unknown @-keyword. No instruction how to handle end of token - the parsing results can "
    "be incorrect",
    "Unclosed block. A declaration-block must start with a left curly brace ({) and end with the matching right "
    "curly brace (}).",
    "Double-closed block. A declaration-block must start with a left curly brace ({) and end with the matching "
    "right curly brace (}).",
    "Unclosed square bracket. A attribute declaration must be enclosed into square brackets [..]",
    "Unclosed bracket. An unclosed round bracket pair (..) was detected outside of string",
    "Denied @-keyword. The keyword is not a part of loaded CSS implementation and indicated as deined",
    "Unexpected end of string. You must close strings upon reaching the end of a line",
    "Unexpected end of style sheet. You must close all open blocks at the end of the stylesheet",
    "Unexpected end of comment. You must close all open blocks at the end of the stylesheet.",
    "Malformed property declaration, \":\" missing. A valid declaration consists of a property,followed by a colon "
    "(:), followed by one or more values",
    "Malformed property declaration, value missing. A valid declaration must content at least one value",
    "An property name contens one or more invalid chars. Only range of [a-zA-Z0-9_-] chars is valid",
    "Illegal @import position. Any \"@import\" rule that occurs inside a block or after any valid rule other than "
    "an @charset or an @import rule will be ignored from user agent",
    "You have no background-color with your color. When a foreground color is defined, it is recommended to "
    "define a background color",
    "You have no color with your background-color. When a background color is defined, it is recommended to "
    "define a foreground color",
    "Property defined more than once in the same rule and will be ignored from user agent",
    "Shorthand property redefined and will be misunderstand from user agent ",
    "Invalid shorthand value format. A property contens either invalid values or too many values",
    "Wrong @charset rule position, Charset definition must appear at the very start of the document, not preceded "
    "by any characters.",
    "@charset rule inserted more than once. At most one @charset rule may appear in an external style sheet and it "
    "must not appear in an embedded style sheet.",
    "Invalid characters in selector. One or more characters are not allowed in selectors",
    "Invalid characters in selector attribut. One or more characters are not allowed in selector attributes",
    "Unknown pseudo-class or pseudo-element.  The pseudo-class or pseudo-element is not a part of loaded CSS "
    "implementation ",
    "Selector's first char can't be a number. Selectors, selector classes or IDs shouldn't start with a number",
    "Class selector contains no class name. Class name must be defined after period (.) char",
    "ID selector contains no ID. Selector ID must be defined after (#) char",
    "Unknown property. The property is not a part of loaded CSS implementation",
    "Invalid value. The assigned value cannot be used with the given property",
    "W3C Validator message",
    "Unclosed HTML comment. HTML comment start <!-- without HTML comment end -->",
    "Single closed HTML comment tag. HTML comment end --> without HTML comment start <!--",
    "Unclosed CDATA section. CDATA section start <[CDATA[ without CDATA end ]]>",
    "Single closed CDATA section. CDATA section end ]]> without CDATA start <[CDATA[",
    "Reserved",
    "Advice. The declaration is valid; the message suggests how to make it more robust",
    "Not Baseline widely available. The feature does not yet work in every current major browser; give older "
    "browsers a fallback",
};

template <size_t N>
const std::string& Lookup(const std::array<std::string, N>& table, int index) {
  // Negative or too-large numbers give the shared empty string; for example, ShortText(38) returns
  // "".
  return index >= 0 && index < static_cast<int>(N) ? table[index] : kEmpty;
}

}  // namespace

const std::string& LevelName(int lvl) { return Lookup(kLevelNames, lvl); }
const std::string& SourceName(int src) { return Lookup(kSourceNames, src); }
const std::string& ShortText(int type) { return Lookup(kShortTexts, type); }
const std::string& LongText(int type) { return Lookup(kLongTexts, type); }

MessageLevel LevelTable::DefaultLevel(int type) {
  // The rule-level advice (colour pairing, repeated or redefined properties)
  // flags common, deliberate fallbacks in valid CSS, so it is not an error.
  switch (type) {
    case msg::NoBackgroundColor:
    case msg::NoColor:
      return level::Hint;
    case msg::MultipleDefinition:
    case msg::ShorthandRedefined:
      return level::Warning;
    // Suggestions about valid code are never errors.
    case msg::Advice:
    case msg::NotBaseline:
      return level::Note;
    // Every other number, including 0 and numbers outside the table, defaults to Error.
    default:
      return level::Error;
  }
}

void LevelTable::Reset() {
  // Covers all kMessageTypeCount entries, type 0 included.
  for (int t = 0; t < kMessageTypeCount; ++t) levels_[t] = DefaultLevel(t);
}

MessageLevel LevelTable::Get(int type) const {
  // Only the low seven bits count: 0x80|17, which is 145, reads type 17 (a Warning by default),
  // while 100 is still out of range and reads Error.
  int t = type & 0x7F;
  return t < kMessageTypeCount ? levels_[t] : level::Error;
}

void LevelTable::Set(int type, MessageLevel lvl) {
  int t = type & 0x7F;
  // Out-of-range types and levels of kLevelCount or more are ignored, leaving the entry unchanged.
  if (t < kMessageTypeCount && lvl < kLevelCount) levels_[t] = lvl;
}

LevelTable& SharedLevelTable() {
  // A function-local static is built on first use, already holding the defaults from the
  // constructor.
  static LevelTable table;
  return table;
}

// Reads the shared table on every call, so a Set or ReadLevelTable takes effect at once.
MessageLevel LevelOf(int type) { return SharedLevelTable().Get(type); }

TCssErrorHolder& TCssErrorBuffer::Add() {
  // Messages live on the heap, so the returned reference stays valid through later Adds.
  items_.push_back(std::make_unique<TCssErrorHolder>());
  return *items_.back();
}

void TCssErrorBuffer::RemoveSource(MessageSource source) {
  // erase_if keeps the remaining messages in their reported order.
  std::erase_if(items_, [source](const std::unique_ptr<TCssErrorHolder>& m) { return m->Source == source; });
}

TCssErrorBuffer::Counts TCssErrorBuffer::CountByLevel() const {
  Counts c;
  for (const auto& m : items_) {
    switch (m->Level) {
      case level::Fatal:
      // Fatal counts as an error; OK and any unknown level are counted nowhere.
      case level::Error: ++c.errors; break;
      case level::Warning: ++c.warnings; break;
      case level::Hint: ++c.hints; break;
      case level::Note: ++c.notes; break;
      default: break;
    }
  }
  return c;
}

}  // namespace stylewick
