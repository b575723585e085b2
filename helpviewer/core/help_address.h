#pragma once
// Page addresses of the help content. A web address ("http:", "https:",
// "ftp:" or "www." at the start, in any case) is used as it is, and so are
// "file:" addresses and "about:blank"; anything else is a path, a relative one
// taken from the help root. A "#anchor" at the end is kept. Addresses are
// stored with "/".

#include <string>
#include <string_view>

namespace stylewick {

bool IsWebAddress(std::string_view address);
// Web addresses, "file:" addresses and "about:blank": never expanded.
bool IsUnexpandedAddress(std::string_view address);

// address expanded against helpRoot (cleaned), anchor kept.
std::string ResolveHelpAddress(const std::string& helpRoot, std::string_view address);
// A path (or file: address) inside helpRoot relative to it, with "/";
// anything else unchanged.
std::string RelativeHelpAddress(const std::string& helpRoot, std::string_view fullPath);

// The address without its "#anchor", and the anchor with its "#" (empty
// without one).
std::string_view WithoutAnchor(std::string_view address);
std::string_view AnchorOf(std::string_view address);

struct AnchorSplit {
  std::string path;        // resolved, without the anchor (a file path for file: addresses)
  std::string withAnchor;  // resolved, anchor kept
};
AnchorSplit SplitAnchor(const std::string& helpRoot, std::string_view address);

// The file a location shows (a path or file: address, anchor dropped),
// cleaned; empty for web and other addresses.
std::string LocationFile(std::string_view location);

}  // namespace stylewick
