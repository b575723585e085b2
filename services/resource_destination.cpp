/*
 * Decides where a resource downloaded over http(s) may be saved locally. ResourceTargetFolder
 * pairs a local folder with the site address it mirrors. ResourceDestination checks a source URL
 * against that address: it must have the same host, scheme and port, and it must lie below the
 * address's path. The remaining path parts, decoded and checked one by one, become a file path
 * inside the folder. Otherwise the first failing check becomes a DestinationRefusal, and
 * RefusalText puts it into words.
 */
#include "services/resource_destination.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// The parts of an http(s) address that decide where its file belongs.
struct SiteAddress {
  std::string Scheme;  // "http" or "https"
  std::string Host;    // lower-cased, without user information
  int Port = 0;        // the scheme's default when none is written
  std::string Origin;  // scheme://authority as written, scheme lower-cased
  std::vector<std::string> Parts;  // the path's "/"-parts as written, without query and fragment
};

std::optional<int> PortOf(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  // Five digits at most keep the int from overflowing. An empty port, as in "h:", takes the
  // scheme's default.
  if (digits.size() > 5) return std::nullopt;
  int port = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    port = port * 10 + (c - '0');
  }
  return port;
}

std::optional<SiteAddress> ParseSiteAddress(std::string_view url) {
  if (!IsOnlineAddress(url)) return std::nullopt;
  SiteAddress site;
  site.Scheme = UrlScheme(url);
  size_t start = site.Scheme.size() + 3;
  size_t end = url.find_first_of("/?#", start);
  if (end == std::string_view::npos) end = url.size();
  std::string_view authority = url.substr(start, end - start);
  // Only the last '@' ends the user information.
  std::string_view hostPort = authority.substr(authority.rfind('@') + 1);  // npos + 1 is 0
  size_t colon = hostPort.rfind(':');
  // For "[::1]:8080" the last colon follows ']', so the port is 8080. For "[::1]" a ']' follows
  // the last colon, so there is no port.
  if (colon != std::string_view::npos && hostPort.find(']', colon) != std::string_view::npos)
    colon = std::string_view::npos;  // a colon inside an IPv6 literal
  std::optional<int> port = PortOf(colon == std::string_view::npos ? std::string_view() : hostPort.substr(colon + 1),
                                   site.Scheme == "https" ? 443 : 80);
  site.Host = ToLower(hostPort.substr(0, colon));
  if (!port || site.Host.empty()) return std::nullopt;
  site.Port = *port;
  site.Origin = site.Scheme + "://" + std::string(authority);
  std::string_view path = url.substr(end);
  path = path.substr(0, path.find_first_of("?#"));
  if (!path.empty()) site.Parts = Split(path.substr(1), '/');
  return site;
}

// Folder parts without the empty and "." ones, which name no folder of their own.
std::vector<std::string> FolderSteps(const std::vector<std::string>& parts, size_t count) {
  std::vector<std::string> steps;
  for (size_t i = 0; i < count && i < parts.size(); ++i)
    if (!parts[i].empty() && parts[i] != ".") steps.push_back(parts[i]);
  return steps;
}

fs::path Cleaned(const std::string& folder) {
  std::error_code ec;
  // Relative folders resolve against the working folder, and existing symlinks and "..", "." parts
  // are resolved. A trailing separator is dropped so filename() names the last folder.
  fs::path path = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return {};
  if (path.filename().empty() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
  return path;
}

bool HasControlCharacter(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// What is wrong with one part of the path below the target, or None.
DestinationRefusal PartRefusal(const std::string& raw, const std::string& decoded) {
  // An escaped NUL is looked for in the raw text as well as control characters after decoding. A
  // leading dot refuses "..", hidden names and their escaped forms.
  if (Contains(raw, "%00") || HasControlCharacter(decoded)) return DestinationRefusal::ControlCharacter;
  if (Contains(decoded, "/")) return DestinationRefusal::EncodedSlash;
  if (decoded[0] == '.') return DestinationRefusal::HiddenName;
  return DestinationRefusal::None;
}

ResourceDestinationResult Refused(DestinationRefusal refusal) { return {{}, refusal}; }

}  // namespace

ResourceTarget ResourceTargetFolder(const std::string& documentFolder, std::string_view documentUrl,
                                    const std::string& home) {
  ResourceTarget target;
  if (documentFolder.empty()) return target;
  fs::path folder = Cleaned(documentFolder);
  if (folder.empty()) return target;
  std::optional<SiteAddress> site = ParseSiteAddress(documentUrl);
  if (!site) {
    target.Folder = folder.string();
    return target;
  }
  const fs::path homeFolder = home.empty() ? fs::path() : Cleaned(home);
  // All parts but the last, which names the document itself.
  std::vector<std::string> steps =
      FolderSteps(site->Parts, site->Parts.empty() ? 0 : site->Parts.size() - 1);
  size_t kept = steps.size();
  while (kept > 0 && PercentDecode(steps[kept - 1]) == folder.filename().string()) {
    fs::path parent = folder.parent_path();
    if (parent == folder.root_path() || parent == homeFolder) break;
    folder = parent;
    --kept;
  }
  target.Folder = folder.string();
  target.Address = site->Origin + "/";
  for (size_t i = 0; i < kept; ++i) target.Address += steps[i] + "/";
  return target;
}

ResourceDestinationResult ResourceDestination(const ResourceTarget& target, std::string_view sourceUrl) {
  if (target.Folder.empty()) return Refused(DestinationRefusal::NoTargetFolder);
  std::optional<SiteAddress> site = ParseSiteAddress(target.Address);
  if (!site) return Refused(DestinationRefusal::NoTargetAddress);
  std::optional<SiteAddress> source = ParseSiteAddress(sourceUrl);
  if (!source) return Refused(DestinationRefusal::NotHttp);
  // The checks run in this order, so a source differing in both host and scheme is refused as
  // another host. Ports are compared after defaults, so :80 matches no port for http.
  if (source->Host != site->Host) return Refused(DestinationRefusal::AnotherHost);
  if (source->Scheme != site->Scheme) return Refused(DestinationRefusal::AnotherScheme);
  if (source->Port != site->Port) return Refused(DestinationRefusal::AnotherPort);

  const std::vector<std::string>& parts = source->Parts;
  if (parts.empty() || parts.back().empty() || parts.back() == ".") return Refused(DestinationRefusal::NoFileName);
  std::vector<std::string> sourceSteps = FolderSteps(parts, parts.size() - 1);
  sourceSteps.push_back(parts.back());
  const std::vector<std::string> siteSteps = FolderSteps(site->Parts, site->Parts.size());
  // The site's steps must be a strict, decoded prefix of the source's. Address …/site/ and source
  // …/site/img/a%20b.png give the relative path "img/a b.png".
  if (siteSteps.size() >= sourceSteps.size()) return Refused(DestinationRefusal::OutsideSite);
  for (size_t i = 0; i < siteSteps.size(); ++i)
    if (PercentDecode(siteSteps[i]) != PercentDecode(sourceSteps[i])) return Refused(DestinationRefusal::OutsideSite);

  std::string relative;
  for (size_t i = siteSteps.size(); i < sourceSteps.size(); ++i) {
    std::string decoded = PercentDecode(sourceSteps[i]);
    DestinationRefusal refusal = PartRefusal(sourceSteps[i], decoded);
    if (refusal != DestinationRefusal::None) return Refused(refusal);
    if (!relative.empty()) relative += '/';
    relative += decoded;
  }
  std::string path = PathInsideFolder(target.Folder, relative);
  // An empty result from PathInsideFolder counts as leaving the folder.
  if (path.empty()) return Refused(DestinationRefusal::LeadsOutside);
  std::error_code ec;
  // With an error code, is_directory is false on failure, so only an existing folder is refused.
  if (fs::is_directory(path, ec)) return Refused(DestinationRefusal::ExistingFolder);
  return {path, DestinationRefusal::None};
}

std::string RefusalText(DestinationRefusal refusal, bool forPage) {
  const std::string owner = forPage ? "the page" : "the stylesheet";
  switch (refusal) {
    case DestinationRefusal::None: return {};
    case DestinationRefusal::NoTargetFolder: return owner + " has no folder";
    case DestinationRefusal::NoTargetAddress: return owner + "'s URL is not an http or https address";
    case DestinationRefusal::NotHttp: return "not an http or https address";
    case DestinationRefusal::AnotherScheme: return "another scheme";
    case DestinationRefusal::AnotherHost: return "another host";
    case DestinationRefusal::AnotherPort: return "another port";
    case DestinationRefusal::OutsideSite: return "outside " + owner + "'s site";
    case DestinationRefusal::NoFileName: return "names a folder, not a file";
    case DestinationRefusal::HiddenName: return "names a hidden or parent folder";
    case DestinationRefusal::EncodedSlash: return "holds an escaped \"/\"";
    case DestinationRefusal::ControlCharacter: return "holds a control character";
    case DestinationRefusal::LeadsOutside: return "leads out of the target folder";
    case DestinationRefusal::ExistingFolder: return "a folder of that name exists";
  }
  return {};
}

bool IsDownloadableAddress(std::string_view address) {
  std::string_view text = TrimView(address);
  // Blank text, a fragment-only reference and a data: address are not downloadable.
  return !text.empty() && text[0] != '#' && UrlScheme(text) != "data";
}

}  // namespace stylewick
