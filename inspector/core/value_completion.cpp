#include "inspector/core/value_completion.h"

#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {

bool CompletesAfter(EditCause cause) { return cause == EditCause::Typing; }

std::optional<Completion> CompleteValue(const std::vector<std::string>& entries, std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& entry = entries[i];
    if (i == 0 && StartsWith(entry, "Dialog")) continue;
    if (!StartsWithNoCase(entry, typed)) continue;
    // Only ASCII letters differ in case, so the typed part has the same length in the entry.
    return Completion{entry, typed.size(), Utf8Length(typed)};
  }
  return std::nullopt;
}

}  // namespace stylewick
