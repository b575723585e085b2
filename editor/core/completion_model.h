#pragma once
// What the editor's completion list offers at the caret: the mode (property
// names inside a block before ":", the values of a property after "name:"),
// the rows, the title, the characters that accept an entry, the text added
// after an accepted entry, and the rows that match what is typed. Plain data
// for the popup, which only shows it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class TCssRoot;

enum class CompletionMode { None, Property, Value };

// The "Inspector" settings completion reads.
struct CompletionSettings {
  bool DisplayTitle = true;        // "DisplayTitleAutocomplete"
  bool DisplayColours = true;      // "DisplayColorsInAutocomplete"
  bool SubmitPropertyBySpace = true;
  bool SubmitValueBySpace = true;
  int CloseWithSemicolon = 0;      // 0 auto, 1 always, 2 never
};

struct CompletionContext {
  CompletionMode Mode = CompletionMode::None;
  std::string Property;  // the property name in value mode
  bool operator==(const CompletionContext&) const = default;
};

// The mode at caret (a byte offset into text).
CompletionContext CompletionContextAt(std::string_view text, int32_t caret);
// Status panel 3: "Property mode", "Value mode for: " + name, or "".
std::string CompletionStatusText(const CompletionContext& context);

// The word being completed: from just after the last blank or one of ";{}:"
// before the caret up to the caret.
struct TypedWord {
  int32_t Start = 0;
  std::string Text;
};
TypedWord TypedWordAt(std::string_view text, int32_t caret);

// One row of the list: what is inserted and how it is shown (row markup,
// completion_markup.h).
struct CompletionRow {
  std::string Insert;
  std::string Display;
};

class CompletionModel {
public:
  // Fills the model for the caret: the context, the rows of the document's
  // specification, title, accepting characters and suffix. In value mode the
  // suffix follows CloseWithSemicolon; "auto" leaves out the ";" when the
  // caret's line already holds one at or after the caret.
  void Prepare(const TCssRoot& document, std::string_view text, int32_t caret, const CompletionSettings& settings);

  const CompletionContext& Context() const { return context_; }
  const std::vector<CompletionRow>& Rows() const { return rows_; }
  const std::string& Title() const { return title_; }          // "" when no title is shown
  const std::string& Accepting() const { return accepting_; }  // ": " or ":"
  const std::string& Suffix() const { return suffix_; }        // ": ", ";" or ""
  bool Empty() const { return rows_.empty(); }

  // The indexes of the rows whose inserted text begins with typed (ASCII
  // letters without regard to case), in row order; every row for "".
  std::vector<int> Filter(std::string_view typed) const;

private:
  CompletionContext context_;
  std::vector<CompletionRow> rows_;
  std::string title_;
  std::string accepting_;
  std::string suffix_;
};

// The characters that end the word being typed.
inline constexpr std::string_view kCompletionWordEnds = ";{} :";

// An entry that opens a value dialog instead of being inserted: "@css-color",
// "@color", "@url", ..., "@border-style|<property>", "@units...".
struct SpecialEntry {
  std::string Dialog;     // the dialog's name as the specification writes it: "css-color", "units(...)", ...
  std::string Argument;   // the text passed to the dialog: the property after "|", the units rule
  std::string StartValue; // "0px" for the units dialog, else ""
};
// Whether entry is a special entry, and which.
bool ReadSpecialEntry(std::string_view entry, SpecialEntry& special);

}  // namespace stylewick
