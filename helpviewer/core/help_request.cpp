/*
 * Turns an editor message, an argument list or a one-text command line into a HelpRequest. Texts
 * over kHelpRequestMaxText bytes, unknown kinds and page addresses with an unaccepted scheme are
 * refused. A refused request keeps a kind so the caller can report it.
 */
#include "helpviewer/core/help_request.h"

#include "helpviewer/core/help_address.h"
#include "services/text_encoding.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

HelpRequest Checked(HelpRequestKind kind, std::string_view text) {
  HelpRequest request{kind, "", ""};
  // The length is checked before trimming, so a short text padded with blanks past 4096 bytes is
  // still refused; text stays empty then.
  if (text.size() > kHelpRequestMaxText) {
    request.refusal = "The request was refused: its text is longer than 4096 bytes.";
    return request;
  }
  request.text = Trim(text);
  if (kind == HelpRequestKind::ShowPage) request.refusal = AddressRefusal(request.text);
  return request;
}

}  // namespace

std::string AddressRefusal(std::string_view address) {
  if (address.empty()) return "The request was refused: it names no page.";
  // Addresses that IsUnexpandedAddress accepts pass before the scheme test. Any other address with
  // a scheme is refused, and one without a scheme (a path) passes.
  if (IsUnexpandedAddress(address)) return "";
  std::string scheme = UrlScheme(address);
  if (scheme.empty()) return "";
  // The quoted address is cut to the prefix Utf8PrefixLength gives for 200 bytes, keeping the
  // status-bar message short.
  return "The address \"" + std::string(address.substr(0, Utf8PrefixLength(address, 200))) + "\" was refused: \"" + scheme +
         ":\" addresses are not opened from outside.";
}

HelpRequest RequestFromMessage(uint32_t kind, std::string_view text) {
  // Kinds above WebSearch (4) are refused. StartPage and Close below ignore their text.
  if (kind > uint32_t(HelpRequestKind::WebSearch))
    return {HelpRequestKind::StartPage, "", "The request was refused: unknown kind " + std::to_string(kind) + "."};
  if (kind == uint32_t(HelpRequestKind::StartPage) || kind == uint32_t(HelpRequestKind::Close))
    return {HelpRequestKind(kind), "", ""};
  return Checked(HelpRequestKind(kind), text);
}

HelpRequest RequestFromArguments(const std::vector<std::string>& arguments) {
  // Arguments after the second are ignored, and an unknown option gives the default StartPage
  // request, not a refusal.
  if (arguments.size() < 2) return {};
  const std::string& option = arguments[0];
  if (option == "-s") return Checked(HelpRequestKind::IndexSearch, arguments[1]);
  if (option == "-g") return Checked(HelpRequestKind::WebSearch, arguments[1]);
  if (option == "-n") return Checked(HelpRequestKind::ShowPage, arguments[1]);
  return {};
}

HelpRequest RequestFromCommandLine(std::string_view line) {
  std::vector<std::string> items = SplitCommaList(line);
  // The first item is the program; e.g. "viewer -n page.htm" leaves {"-n", "page.htm"}.
  if (!items.empty()) items.erase(items.begin());
  return RequestFromArguments(items);
}

}  // namespace stylewick
