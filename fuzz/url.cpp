// The address operations of services/url.h on two fuzzed texts (split at the
// first NUL byte, or at the middle when there is none). None fails, and:
//  - UrlDirectory + "/" + UrlFileName gives back an address that has a "/";
//  - UrlExtension is a prefix-free tail of at most 16 bytes of the file name;
//  - an absolute path made a file URL turns back into the same path;
//  - PercentDecode never makes a text longer;
//  - PathInsideFolder gives a path inside the folder, or nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "services/url.h"

using namespace stylewick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\0');
  std::string_view first = input.substr(0, cut == std::string_view::npos ? size / 2 : cut);
  std::string_view second = input.substr(std::min(size, first.size() + (cut == std::string_view::npos ? 0 : 1)));

  for (std::string_view text : {first, second}) {
    UrlScheme(text);
    IsOnlineAddress(text);
    std::string name = UrlFileName(text);
    std::string folder = UrlDirectory(text);
    if (text.find('/') != std::string_view::npos)
      fuzz::Check(folder + "/" + name == text, "UrlDirectory/UrlFileName split \"" + std::string(text) + "\"");
    else
      fuzz::Check(folder.empty() && name == text, "no \"/\": the whole text is the file name");
    std::string extension = UrlExtension(text);
    fuzz::Check(extension.size() <= 16, "extension of at most 16 bytes: \"" + extension + "\"");
    fuzz::Check(name.find(extension) != std::string::npos, "the extension lies in the file name");
    std::string decoded = PercentDecode(text);
    fuzz::Check(decoded.size() <= text.size(), "PercentDecode makes no text longer");
    std::string path = FileUrlToPath(text);
    std::string url = PathToFileUrl(text);
    if (!text.empty() && text[0] == '/' && text.find('\0') == std::string_view::npos)
      fuzz::Check(FileUrlToPath(url) == text, "path \"" + std::string(text) + "\" -> " + url + " -> " +
                                                  FileUrlToPath(url));
    (void)path;
  }

  std::string resolved = ResolveUrl(first, second);
  std::string relative = MakeRelativeUrl(first, second);
  ResolveUrl(first, relative);
  MakeRelativeUrl(first, resolved);

  if (!fuzz::MayNameSpecialFiles(input) && first.find('\0') == std::string_view::npos &&
      second.find('\0') == std::string_view::npos) {
    const std::string base = fuzz::ScratchFolder::File("site");
    std::string inside = PathInsideFolder(base, std::string(second));
    fuzz::Check(inside.empty() || inside == base || inside.starts_with(base + "/"),
                "PathInsideFolder(\"" + std::string(second) + "\") = \"" + inside + "\" lies outside");
  }
  return 0;
}
