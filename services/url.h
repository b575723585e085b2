#pragma once
// Address arithmetic for stylesheets and pages: resolving and relativising
// addresses, their parts, file URLs, and keeping paths built from addresses
// inside the folder they are meant for. Paths are POSIX paths.

#include <string>
#include <string_view>

namespace stylewick {

// The scheme of an address that begins with one ("https" of https://x/,
// "data" of data:...), lower-cased; empty when the text is a path.
std::string UrlScheme(std::string_view url);

// The address begins with "http://" or "https://" (in any case).
bool IsOnlineAddress(std::string_view url);

// The address relative refers to, seen from the document at base. An address
// with a scheme is returned as it is. Against a base with a scheme and a host,
// "/x" and "//host/x" follow the standard rules; against any other base every
// reference is taken relative to the base's folder. ".." never climbs above
// the host or the root of the base.
std::string ResolveUrl(std::string_view base, std::string_view relative);

// The shortest address of target seen from the document at base, with "/"
// separators: base http://h/a/b.html and target http://h/a/img/x.png give
// img/x.png. A target on another host or under another scheme (or one with a
// scheme when the base has none) is returned unchanged.
std::string MakeRelativeUrl(std::string_view base, std::string_view target);

// Everything after the last "/" (the whole text when there is none).
std::string UrlFileName(std::string_view url);
// Everything before the last "/" (empty when there is none).
std::string UrlDirectory(std::string_view url);
// The file name from its last "." on, at most 16 bytes (the first 16 bytes of
// the file name when it has no "."); a character is never split.
std::string UrlExtension(std::string_view url);

// file:///home/a/x.png is /home/a/x.png; percent escapes are decoded. Other
// texts are returned unchanged.
std::string FileUrlToPath(std::string_view text);
// An absolute path becomes a file URL ("%", "#" and "?" escaped, blanks kept);
// anything else (relative paths, addresses) is returned unchanged.
std::string PathToFileUrl(std::string_view text);

// %XX escapes decoded to bytes; malformed escapes and %00 are kept as written.
std::string PercentDecode(std::string_view text);

// folder joined with path (relative to it, or absolute), cleaned, with links
// that already exist resolved; empty when the result would lie outside folder.
// Every destination built from an address or a page goes through this.
std::string PathInsideFolder(const std::string& folder, const std::string& path);

}  // namespace stylewick
