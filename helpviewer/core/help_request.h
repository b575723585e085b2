#pragma once
// What the viewer is asked to do, from its command line or from a message of
// the editor (kinds 0-4): one request type for both.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

enum class HelpRequestKind : int { ShowPage = 0, IndexSearch = 1, StartPage = 2, Close = 3, WebSearch = 4 };

// The longest text a message or argument may carry.
inline constexpr size_t kHelpRequestMaxText = 4096;

struct HelpRequest {
  HelpRequestKind kind = HelpRequestKind::StartPage;
  std::string text;     // address or query, trimmed
  std::string refusal;  // why the request is refused (for the status bar); empty when it is not
  bool Refused() const { return !refusal.empty(); }
  bool operator==(const HelpRequest&) const = default;
};

// A message: kinds other than 0-4, texts over kHelpRequestMaxText bytes and
// addresses that are neither web, file nor about:blank are refused.
HelpRequest RequestFromMessage(uint32_t kind, std::string_view text);
// The arguments after the program: "-s" keyword, "-g" query, "-n" address;
// anything else, or fewer than two arguments, the start page.
HelpRequest RequestFromArguments(const std::vector<std::string>& arguments);
// A command line handed over as one text: items separated by blanks and
// commas, double quotes grouping; the first item (the program) is dropped.
HelpRequest RequestFromCommandLine(std::string_view line);

// Why address may not be opened from outside, or "" when it may: only web
// addresses, "file:" addresses, "about:blank" and paths are shown.
std::string AddressRefusal(std::string_view address);

}  // namespace stylewick
