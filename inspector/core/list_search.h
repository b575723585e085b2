#pragma once
// Incremental search in the open drop-down list: each character typed is
// added to a search text and the first entry beginning with it is selected.
// A pause of more than two seconds starts a new search. The clock is given,
// so tests decide how much time passes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class ListSearch {
public:
  using Clock = std::function<int64_t()>;  // milliseconds, only differences matter
  static constexpr int64_t kRestartAfterMs = 2000;
  static constexpr size_t kMaxCharacters = 32;

  explicit ListSearch(Clock clock);

  // One printable character (UTF-8) typed: the index of the first entry
  // that begins with the search text ignoring case, -1 when none does.
  int Type(std::string_view character, const std::vector<std::string>& entries);
  // Backspace and Esc start over.
  void Clear();
  const std::string& Text() const { return text_; }

private:
  Clock clock_;
  std::string text_;
  int64_t last_ = 0;
};

}  // namespace stylewick
