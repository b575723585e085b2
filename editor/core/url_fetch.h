#pragma once
// What "Open URL" makes of an address and of the server's answer: whether
// the address asks for a stylesheet or a page, the texts of failures, and the
// body of a stylesheet decoded to the engine's UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_format.h"

namespace stylewick {

// The numbers are the HTTP client's request kinds: what a request's answer is for.
// Resource: a file a stylesheet or page links to, downloaded to disk.
enum class UrlRequestKind : uint8_t { Validator = 0, Stylesheet = 1, HtmlPage = 2, Resource = 3 };

// ".css" in any letter case gives a stylesheet; anything else a page. The
// query and the fragment are not part of the file name: "a.css?v=2" is a
// stylesheet too.
UrlRequestKind RequestKindOfUrl(std::string_view url);

// The file name a download of url is offered under (the page's save dialog,
// the tab caption of a stylesheet): the last part of the path, without query
// or fragment, percent escapes decoded; "index.html" or "noname.css" by kind
// when the path names no file. Never holds a "/" or a control character.
std::string DownloadFileName(std::string_view url);

// The address as typed, trimmed; "http://" is put in front of an address that
// names no scheme ("example.org/a.css").
std::string NormalizedUrl(std::string_view typed);
// http and https only (in any letter case), with a host.
bool IsFetchableUrl(std::string_view url);
// "Only http and https addresses can be opened: " + url.
std::string UnsupportedUrlMessage(std::string_view url);

// "Command failed with error: N" for a transport error number; the detail
// (what failed and why), when given, follows on a line of its own.
std::string TransportErrorMessage(int errorNumber, std::string_view detail = {});
// "Command failed with error: 404: Not Found" for any status but 200.
std::string HttpStatusMessage(int status, std::string_view reason);

// A response body bigger than this is not taken into the editor.
inline constexpr int64_t kMaxDownloadBytes = 64 * 1024 * 1024;
// url + ": the document is larger than N bytes and was not opened".
std::string DownloadTooLargeMessage(std::string_view url, int64_t limitBytes);

struct DownloadedStylesheet {
  std::string Text;  // UTF-8, without byte-order mark
  TextFormat Format;  // how the bytes were encoded, for saving in the same way
};
// A byte-order mark picks UTF-8 or UTF-16; UTF-8 without one is recognised.
// Other text is 8-bit: in the code page the server's Content-Type names
// ("text/css; charset=windows-1251"), else the one of an @charset rule at the
// very start, else the system code page.
DownloadedStylesheet DecodeDownloadedStylesheet(std::string_view bytes, std::string_view contentType = {});

// The code page of a character-set label as servers and @charset rules write
// it ("windows-1250", "ISO-8859-2", "koi8-r", "Shift_JIS", ...); 0 for a label
// not known or not supported on this system.
int CodePageOfLabel(std::string_view label);

}  // namespace stylewick
