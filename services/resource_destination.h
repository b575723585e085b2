#pragma once
// Where a downloaded resource is written: the folder that stands for the
// document's site, and the path of each address inside it. The addresses come
// from whoever wrote the document, so none of them may lead out of that folder
// or into a hidden one.

#include <cstdint>
#include <string>
#include <string_view>

namespace stylewick {

struct ResourceTarget {
  // Every destination lies inside this folder (cleaned, links resolved);
  // empty when the document has no folder.
  std::string Folder;
  // The address Folder stands for: scheme, host, port and the path that
  // corresponds to Folder, ending in "/". Empty when the document's URL is
  // not an http or https address with a host.
  std::string Address;
};

// The document's folder raised over the trailing folders its URL repeats:
// .../site/css with https://host/css/a.css gives .../site and https://host/,
// so "../img/x.png" finds its place. Raising stops one below home and "/";
// home may be empty (no such limit).
ResourceTarget ResourceTargetFolder(const std::string& documentFolder, std::string_view documentUrl,
                                    const std::string& home);

enum class DestinationRefusal : uint8_t {
  None,
  NoTargetFolder,    // the document has no folder
  NoTargetAddress,   // the document's URL is not http(s)
  NotHttp,           // the resource's address is not http(s)
  AnotherHost,
  AnotherScheme,
  AnotherPort,
  OutsideSite,       // not below the target's address
  NoFileName,        // the address names a folder
  HiddenName,        // a part that begins with ".": "..", ".config", ".htaccess"
  EncodedSlash,      // a part holding "/" once decoded ("%2F")
  ControlCharacter,  // a part holding NUL or another control character once decoded
  LeadsOutside,      // a link on the way leads out of the target folder
  ExistingFolder,    // the destination is a folder
};

struct ResourceDestinationResult {
  std::string Path;  // empty when refused
  DestinationRefusal Refusal = DestinationRefusal::None;
};

// An http(s) address on the target's scheme, host and port, below its path:
// the rest of its path (query and fragment dropped, "." parts skipped),
// decoded part by part, inside target.Folder.
ResourceDestinationResult ResourceDestination(const ResourceTarget& target, std::string_view sourceUrl);

// The short text the dialog's "Destination" column shows for a refusal;
// forPage names the page rather than the stylesheet.
std::string RefusalText(DestinationRefusal refusal, bool forPage = false);

// "data:" addresses and those that begin with "#" name nothing to download
// and are left out of the lists.
bool IsDownloadableAddress(std::string_view address);

}  // namespace stylewick
