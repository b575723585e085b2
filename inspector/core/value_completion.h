#pragma once
// Completion of the value typed into the in-place edit from its drop-down
// entries: typing "so" on a list holding "solid" shows "solid" with "lid"
// selected, so the next key either keeps typing over the proposal or Enter
// accepts it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

// What changed the edit's text, as far as completion cares.
enum class EditCause {
  Typing,               // a key typed, a paste, anything that adds text
  TypingOverSelection,  // a key typed while text was selected: it only replaces the selection
  Deleting,             // Backspace or Delete
  Undoing,              // undo and redo put back an earlier text, completed or not
};

// The text a completion shows: the entry, of which the typed part stays
// and the rest is selected.
struct Completion {
  std::string Text;         // the whole entry
  size_t TypedBytes = 0;    // the typed part, in bytes of Text
  size_t SelectionStart = 0;  // the typed part in characters: the selection starts there
};

// Only a change that adds to what was typed is completed; removing
// characters or replacing a selection must leave the text as the user made it.
bool CompletesAfter(EditCause cause);

// The first entry whose beginning equals typed (ASCII letters ignoring
// case); a leading entry beginning with "Dialog" is no value and is skipped.
// Nothing for an empty text or when no entry fits.
std::optional<Completion> CompleteValue(const std::vector<std::string>& entries, std::string_view typed);

}  // namespace stylewick
