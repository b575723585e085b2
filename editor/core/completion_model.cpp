/*
 * Builds what the completion popup offers at a caret. CompletionContextAt picks property or value
 * mode from the block and the text before the caret. CompletionModel::Prepare uses that mode to
 * choose the specification's rows, the title, the accepting characters and the suffix. Prepare
 * resets every member before filling them, so one model can be reused for each popup. Filter
 * narrows the prepared rows by the word that TypedWordAt extracts, and ReadSpecialEntry tells the
 * caller which entries open a value dialog instead of being inserted.
 */
#include "editor/core/completion_model.h"

#include <algorithm>
#include <array>

#include "engine/document.h"
#include "engine/editing_context.h"
#include "engine/spec_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Keeps caret within 0..text.size() so every later index into text is in bounds; -5 becomes 0, and
// 99 in a 10-byte text becomes 10.
int32_t ClampedCaret(std::string_view text, int32_t caret) {
  return std::clamp(caret, int32_t(0), static_cast<int32_t>(text.size()));
}

// Whether the caret's line holds a ";" at or after the caret.
bool SemicolonAheadOnLine(std::string_view text, int32_t caret) {
  // Starts at the caret itself, so a ";" right under the caret counts; the scan stops at the first
  // line break of either kind.
  for (size_t i = size_t(caret); i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') return false;
    if (text[i] == ';') return true;
  }
  return false;
}

// The row's colour swatch commands turned into the value picture, for lists
// shown without colours.
std::string WithoutSwatches(std::string display) {
  static constexpr std::string_view kSwatch = "\\customcolor{";
  size_t at = 0;
  while ((at = display.find(kSwatch, at)) != std::string::npos) {
    const size_t close = display.find('}', at + kSwatch.size());
    if (close == std::string::npos) break;
    // Replaces the whole command through its "}", e.g. "\customcolor{#FF0000}" becomes
    // "\image{3}"; an unclosed command ends the loop, leaving it and everything after it
    // untouched.
    display.replace(at, close + 1 - at, "\\image{3}");
    // Moving one byte past the inserted command's start is enough, because the replacement does
    // not itself contain the swatch command.
    at += 1;
  }
  return display;
}

}  // namespace

CompletionContext CompletionContextAt(std::string_view text, int32_t caret) {
  caret = ClampedCaret(text, caret);
  CompletionContext context;
  // Outside any block the context stays None, which Prepare treats as no completion at all.
  if (!InsideBlock(text, caret)) return context;
  std::string name;
  // A property name found before the caret switches to value mode and is kept for the value rows
  // and the title.
  if (PropertyBeforeCaret(text, caret, name)) {
    context.Mode = CompletionMode::Value;
    context.Property = std::move(name);
  } else {
    context.Mode = CompletionMode::Property;
  }
  return context;
}

std::string CompletionStatusText(const CompletionContext& context) {
  switch (context.Mode) {
    case CompletionMode::Property: return "Property mode";
    case CompletionMode::Value: return "Value mode for: " + context.Property;
    case CompletionMode::None: break;
  }
  // Mode None leaves the switch and gives an empty text.
  return {};
}

TypedWord TypedWordAt(std::string_view text, int32_t caret) {
  caret = ClampedCaret(text, caret);
  // Walks back from the caret to the first end character. In "a{color: re" with the caret at the
  // end, start stops after the blank and the word is "re"; at caret 0 or right after an end
  // character the word is empty.
  static constexpr std::string_view kEnds = " \t\r\n;{}:";
  int32_t start = caret;
  while (start > 0 && kEnds.find(text[size_t(start - 1)]) == std::string_view::npos) --start;
  return {start, std::string(text.substr(size_t(start), size_t(caret - start)))};
}

void CompletionModel::Prepare(const TCssRoot& document, std::string_view text, int32_t caret,
                              const CompletionSettings& settings) {
  // The local caret is clamped as well, since SemicolonAheadOnLine indexes text from it.
  caret = ClampedCaret(text, caret);
  context_ = CompletionContextAt(text, caret);
  rows_.clear();
  title_.clear();
  accepting_.clear();
  suffix_.clear();
  // All outputs were cleared above, so a None context leaves an empty model and Empty() is true.
  if (context_.Mode == CompletionMode::None) return;

  std::vector<std::string> inserts, displays;
  const bool property = context_.Mode == CompletionMode::Property;
  if (property) {
    PropertyCompletionRows(document, inserts, displays);
    if (settings.DisplayTitle) title_ = "CSS";
    accepting_ = settings.SubmitPropertyBySpace ? ": " : ":";
    suffix_ = ": ";
  } else {
    ValueCompletionRows(document, context_.Property, inserts, displays);
    if (settings.DisplayTitle) title_ = "CSS: " + context_.Property;
    accepting_ = settings.SubmitValueBySpace ? ": " : ":";
    // A value of 1 always adds ";" and 2 never does. Any other value, 0 included, adds it only
    // when no ";" follows the caret on its line.
    if (settings.CloseWithSemicolon == 1) {
      suffix_ = ";";
    } else if (settings.CloseWithSemicolon != 2 && !SemicolonAheadOnLine(text, caret)) {
      suffix_ = ";";
    }
  }
  rows_.reserve(inserts.size());
  for (size_t i = 0; i < inserts.size(); ++i) {
    // A row without its own display text is shown as its inserted text.
    std::string display = i < displays.size() ? displays[i] : inserts[i];
    // Swatches are swapped for a picture before the row is stored, so no colour swatch is shown
    // when colours are off.
    if (!settings.DisplayColours) display = WithoutSwatches(std::move(display));
    rows_.push_back({std::move(inserts[i]), std::move(display)});
  }
}

std::vector<int> CompletionModel::Filter(std::string_view typed) const {
  std::vector<int> matches;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (StartsWithNoCase(rows_[i].Insert, typed)) matches.push_back(static_cast<int>(i));
  return matches;
}

bool ReadSpecialEntry(std::string_view entry, SpecialEntry& special) {
  // These entries take no argument; their dialog name is the entry without its "@".
  static constexpr std::array<std::string_view, 15> kPlain = {
      "@css-color", "@color",     "@url",      "@css-url",   "@image",         "@css-image",
      "@datetime",  "@font",      "@font-face", "@clipping", "@css-sound",     "@css-cursor-ie",
      "@value-list", "@quoted-string", "@outline-all"};
  if (std::find(kPlain.begin(), kPlain.end(), entry) != kPlain.end()) {
    special = {std::string(entry.substr(1)), "", ""};
    return true;
  }
  // These two take a property after "|": "@border-style|border-top" gives Dialog "border-style"
  // and Argument "border-top". They are matched by prefix, and without "|" the argument is empty.
  for (std::string_view withProperty : {std::string_view("@border-style"), std::string_view("@border-all")}) {
    if (!StartsWith(entry, withProperty)) continue;
    const size_t bar = entry.find('|');
    special = {std::string(withProperty.substr(1)),
               bar == std::string_view::npos ? std::string() : std::string(entry.substr(bar + 1)), ""};
    return true;
  }
  // Any entry starting with "@units" opens the units dialog. The whole rule without "@" serves as
  // both the dialog name and the argument, and the dialog starts at "0px".
  if (StartsWith(entry, "@units")) {
    const std::string rule(entry.substr(1));
    special = {rule, rule, "0px"};
    return true;
  }
  // Every other entry is inserted as text, and special is left unchanged.
  return false;
}

}  // namespace stylewick
