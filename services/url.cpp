/*
 * Splits addresses into scheme, origin, folder segments, file name and query-or-fragment suffix
 * using string_view helpers, then rebuilds them as new strings. ResolveUrl and MakeRelativeUrl
 * both turn folders into vectors of non-empty segments with FolderParts, edit those vectors, then
 * append UrlFileName and the suffix through JoinParts. PathInsideFolder instead compares canonical
 * std::filesystem components to keep a result under its folder.
 */
#include "services/url.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "services/text_util.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the scheme before its ":", or 0. A single letter is not taken as
// a scheme, so drive-letter paths copied from elsewhere stay paths.
size_t SchemeLength(std::string_view url) {
  if (url.empty() || !IsAsciiLetter(url[0])) return 0;
  size_t i = 1;
  while (i < url.size() && (IsAsciiLetter(url[i]) || IsAsciiDigit(url[i]) || url[i] == '+' || url[i] == '-' ||
                            url[i] == '.'))
    ++i;
  // i < 2 rejects a lone letter such as "C:"; "ab:x" gives 2, while "abc" with no colon gives 0.
  if (i < 2 || i >= url.size() || url[i] != ':') return 0;
  return i;
}

// "scheme://" followed by a host.
bool HasAuthority(std::string_view url) {
  size_t n = SchemeLength(url);
  // n is below url.size() here, so substr cannot throw.
  return n > 0 && url.substr(n, 3) == "://";
}

// "scheme://host" of an address that has an authority.
std::string_view Origin(std::string_view url) {
  size_t start = SchemeLength(url) + 3;
  size_t slash = url.find_first_of("/?#", start);
  return url.substr(0, slash == std::string_view::npos ? url.size() : slash);
}

// The address without its query and fragment, and those two.
std::string_view WithoutSuffix(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }
std::string_view SuffixOf(std::string_view url) {
  size_t cut = url.find_first_of("?#");
  return cut == std::string_view::npos ? std::string_view() : url.substr(cut);
}

// The non-empty "/"-parts of the folder of path (everything before its last "/").
std::vector<std::string> FolderParts(std::string_view path) {
  std::vector<std::string> parts;
  size_t last = path.rfind('/');
  if (last == std::string_view::npos) return parts;
  size_t start = 0;
  // Empty segments are skipped, so "/a//b/c.css" gives [a, b] and the leading "/" of a rooted path
  // is not kept; the file name after the last "/" is left out.
  while (start < last) {
    size_t end = path.find('/', start);
    if (end > last) end = last;
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '/';
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string UrlScheme(std::string_view url) { return ToLower(url.substr(0, SchemeLength(url))); }

bool IsOnlineAddress(std::string_view url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

std::string ResolveUrl(std::string_view base, std::string_view relative) {
  if (SchemeLength(relative) > 0) return std::string(relative);
  std::string_view relPath = WithoutSuffix(relative);
  std::string_view suffix = SuffixOf(relative);

  std::string_view origin;
  std::string_view basePath = base;
  bool rooted = false;
  if (HasAuthority(base)) {
    if (relative.substr(0, 2) == "//") return std::string(base.substr(0, SchemeLength(base) + 1)) + std::string(relative);
    origin = Origin(base);
    basePath = WithoutSuffix(base.substr(origin.size()));
    rooted = true;
    // An absolute path drops the base folders, so only the reference's own folders remain under
    // the origin.
    if (relPath.substr(0, 1) == "/") basePath = {};
  } else {
    rooted = basePath.substr(0, 1) == "/";
  }
  // Only a query or a fragment: the base document itself.
  if (relPath.empty() && !suffix.empty()) {
    // A fragment keeps the base's query ("p.html?x#y" with "#z" gives "p.html?x#z"), while a query
    // replaces both.
    std::string_view keep = suffix[0] == '#' ? base.substr(0, base.find('#')) : WithoutSuffix(base);
    return std::string(keep) + std::string(suffix);
  }

  std::vector<std::string> dirs = FolderParts(basePath);
  std::vector<std::string> steps = FolderParts(relPath);
  for (const std::string& step : steps) {
    if (step != "..") {
      dirs.push_back(step);
    } else if (!dirs.empty() && dirs.back() != "..") {
      dirs.pop_back();
    } else if (!rooted) {
      // Base "a/b.css" with "../../x" pops "a", then keeps one "..", giving "../x".
      dirs.push_back(step);  // a relative base keeps the climb for whoever resolves it later
    }
  }
  dirs.push_back(UrlFileName(relPath));
  std::string out(origin);
  if (rooted) out += '/';
  return out + JoinParts(dirs) + std::string(suffix);
}

std::string MakeRelativeUrl(std::string_view base, std::string_view target) {
  bool withHost = HasAuthority(base);
  // Both addresses must have a host, or neither must; otherwise no relative form is attempted.
  if (withHost != HasAuthority(target)) return std::string(target);
  std::string_view basePath = base, targetPath = target;
  if (withHost) {
    std::string_view origin = Origin(base);
    // Origins are compared without regard to case, but the folder segments below are compared
    // exactly.
    if (!EqualsNoCase(origin, Origin(target))) return std::string(target);
    basePath = base.substr(origin.size());
    targetPath = target.substr(Origin(target).size());
  } else if (SchemeLength(target) > 0 || (base.substr(0, 1) == "/") != (target.substr(0, 1) == "/")) {
    return std::string(target);
  }
  std::string_view suffix = SuffixOf(targetPath);
  targetPath = WithoutSuffix(targetPath);
  std::vector<std::string> from = FolderParts(WithoutSuffix(basePath));
  std::vector<std::string> to = FolderParts(targetPath);

  auto mismatch = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
  std::vector<std::string> parts(static_cast<size_t>(from.end() - mismatch.first), "..");
  parts.insert(parts.end(), mismatch.second, to.end());
  parts.push_back(UrlFileName(targetPath));
  std::string out = JoinParts(parts);
  if (out.empty()) out = "./";
  return out + std::string(suffix);
}

std::string UrlFileName(std::string_view url) {
  size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string UrlDirectory(std::string_view url) {
  size_t slash = url.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(url.substr(0, slash));
}

std::string UrlExtension(std::string_view url) {
  std::string name = UrlFileName(url);
  size_t dot = name.rfind('.');
  // The dot is kept ("a/b.tar.gz" gives ".gz"); a name without a dot is taken whole before the
  // length cap.
  std::string_view ext = std::string_view(name).substr(dot == std::string::npos ? 0 : dot);
  return std::string(ext.substr(0, Utf8PrefixLength(ext, 16)));
}

std::string PercentDecode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    // Lower-casing lets "%4A" and "%4a" decode alike.
    c = LowerAscii(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
  };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The two hex digits must both exist, so a trailing "%4" is copied as it is.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      char byte = char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      // "%00" is copied as written, so decoding never puts a NUL byte into the result.
      if (byte != '\0') {
        out += byte;
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string FileUrlToPath(std::string_view text) {
  if (!StartsWithNoCase(text, "file://")) return std::string(text);
  std::string_view rest = text.substr(7);
  if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
  if (rest.empty() || rest[0] != '/') return std::string(text);
  return PercentDecode(rest);
}

std::string PathToFileUrl(std::string_view text) {
  if (text.empty() || text[0] != '/') return std::string(text);
  std::string out = "file://";
  // Each byte is escaped on its own, so an existing "%20" becomes "%2520" and decodes back to the
  // same path.
  for (char c : text) {
    if (c == '%')
      out += "%25";
    else if (c == '#')
      out += "%23";
    else if (c == '?')
      out += "%3F";
    else
      out += c;
  }
  return out;
}

std::string PathInsideFolder(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.empty()) return {};
  std::error_code ec;
  // weakly_canonical resolves existing links and folds "." and ".." in the part that does not
  // exist yet.
  fs::path root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return {};
  // A folder given with a trailing "/" has an empty last component; dropping it lets the component
  // comparison below match.
  if (root.filename().empty()) root = root.parent_path();
  // An absolute path replaces the folder completely and is kept only if it still lies under it.
  fs::path candidate = fs::path(path).is_absolute() ? fs::path(path) : root / path;
  fs::path full = fs::weakly_canonical(candidate, ec);
  if (ec) return {};
  auto [r, f] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
  // The comparison works on whole components, so root /srv/out rejects /srv/outside/x and
  // "../etc/x". Full must also have at least one component beyond root, so the folder itself is
  // rejected.
  if (r != root.end() || f == full.end()) return {};
  if (full.filename().empty()) return {};  // a folder, not a file in it
  return full.string();
}

}  // namespace stylewick
