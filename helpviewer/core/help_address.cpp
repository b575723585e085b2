/*
 * Classifies help addresses and converts them between the forms the viewer uses: relative to the
 * help root, resolved full paths, file URLs, and the anchor split off. Web, file: and about:blank
 * addresses pass through resolution unchanged. Other paths are joined to the root and lexically
 * normalised, without touching the disk.
 */
#include "helpviewer/core/help_address.h"

#include <filesystem>

#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

bool IsFileAddress(std::string_view address) { return StartsWithNoCase(address, "file:"); }

}  // namespace

// Without a '#', find returns npos, and substr(0, npos) keeps the whole address.
std::string_view WithoutAnchor(std::string_view address) { return address.substr(0, address.find('#')); }

std::string_view AnchorOf(std::string_view address) {
  const size_t hash = address.find('#');
  return hash == std::string_view::npos ? std::string_view() : address.substr(hash);
}

bool IsWebAddress(std::string_view address) {
  for (std::string_view prefix : {"http:", "https:", "ftp:", "www."})
    if (StartsWithNoCase(address, prefix)) return true;
  return false;
}

bool IsUnexpandedAddress(std::string_view address) {
  return IsWebAddress(address) || IsFileAddress(address) || EqualsNoCase(address, "about:blank");
}

// e.g. root "/h" with "sub/../a.htm#x" gives "/h/a.htm#x"; an absolute path is only normalised.
std::string ResolveHelpAddress(const std::string& helpRoot, std::string_view address) {
  if (IsUnexpandedAddress(address)) return std::string(address);
  fs::path path(std::string(WithoutAnchor(address)));
  if (path.is_relative()) path = fs::path(helpRoot) / path;
  return path.lexically_normal().string() + std::string(AnchorOf(address));
}

// Returns the input unchanged whenever it cannot be expressed inside helpRoot: web addresses,
// relative paths, and paths whose relative form is empty or starts with "..". E.g. root "/h" with
// "/h/x/a.htm" gives "x/a.htm" in '/' form.
std::string RelativeHelpAddress(const std::string& helpRoot, std::string_view fullPath) {
  if (IsWebAddress(fullPath) || EqualsNoCase(fullPath, "about:blank")) return std::string(fullPath);
  std::string path = IsFileAddress(fullPath) ? FileUrlToPath(fullPath) : std::string(fullPath);
  const fs::path full = fs::path(path).lexically_normal();
  if (!full.is_absolute()) return std::string(fullPath);
  const fs::path relative = full.lexically_relative(fs::path(helpRoot).lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return std::string(fullPath);
  return relative.generic_string();
}

AnchorSplit SplitAnchor(const std::string& helpRoot, std::string_view address) {
  AnchorSplit split;
  split.withAnchor = ResolveHelpAddress(helpRoot, address);
  std::string_view path = WithoutAnchor(split.withAnchor);
  split.path = IsFileAddress(path) ? FileUrlToPath(path) : std::string(path);
  return split;
}

// The anchor is dropped first. Any other scheme, a web address or an empty location gives no file.
std::string LocationFile(std::string_view location) {
  std::string_view path = WithoutAnchor(location);
  if (IsFileAddress(path)) return fs::path(FileUrlToPath(path)).lexically_normal().string();
  if (!UrlScheme(path).empty() || IsWebAddress(path) || path.empty()) return {};
  return fs::path(std::string(path)).lexically_normal().string();
}

}  // namespace stylewick
