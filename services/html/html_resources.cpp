/*
 * Lists the resources of a parsed page as lines for the download dialog. Lines come from each tag
 * and attribute pair in table order, then from elements in document order. A value already seen
 * under any pair, compared without case, is skipped. Each line joins the source as written, the
 * address resolved against baseUrl and the local path, and SplitResourceLine splits it again. A
 * page that does not parse adds nothing.
 */
#include "services/html/html_resources.h"

#include <memory>

#include "services/html/html_dom.h"
#include "services/html/html_file_reader.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

struct ResourceAttribute {
  const char* Tag;
  const char* Attribute;
};

// This order sets the order of the output lines; a value used by several pairs is listed under the
// first.
constexpr ResourceAttribute kResourceAttributes[] = {
    {"img", "src"}, {"area", "href"}, {"body", "background"}, {"table", "background"},
    {"td", "background"}, {"th", "background"}, {"tf", "background"}, {"input", "src"},
};

// A scheme, or a protocol-relative "//", means the value names a host.
bool IsAddressWithHost(std::string_view url) { return !UrlScheme(url).empty() || url.substr(0, 2) == "//"; }

// Where a resource belongs below the page's folder. An address with a host
// counts only when it lies on the base address's host.
std::string LocalPathOf(const std::string& pageFolder, const std::string& baseUrl, const std::string& value) {
  std::string relative = value;
  if (IsAddressWithHost(value)) {
    if (baseUrl.empty()) return {};
    relative = MakeRelativeUrl(baseUrl, ResolveUrl(baseUrl, value));
    if (IsAddressWithHost(relative)) return {};
  }
  // Query and fragment are cut before decoding, so "img/a%20b.png?v=2" becomes "img/a b.png"
  // inside the page folder.
  return PathInsideFolder(pageFolder, PercentDecode(relative.substr(0, relative.find_first_of("?#"))));
}

bool AlreadyListed(const std::vector<std::string>& seen, std::string_view value) {
  for (const std::string& s : seen)
    if (EqualsNoCase(s, value)) return true;
  return false;
}

}  // namespace

void CollectHtmlResources(const THTMLFileReader& reader, const std::string& baseUrl, std::vector<std::string>& result) {
  std::unique_ptr<DomDocument> doc = DomDocument::Parse(reader.SourceText);
  if (!doc) return;
  std::string folder = reader.PageFolder();
  std::vector<std::string> seen;
  for (const ResourceAttribute& ra : kResourceAttributes) {
    for (const DomNode* element : doc->ElementsByTag(ra.Tag)) {
      const std::string& value = element->Attribute(ra.Attribute);
      if (value.empty() || AlreadyListed(seen, value)) continue;
      seen.push_back(value);
      // The value goes into the Source field unescaped, exactly as the attribute held it.
      std::string line = std::string("<") + ra.Tag + " " + ra.Attribute + "=\"" + value + "\">";
      line += kResourceFieldSeparator;
      line += ResolveUrl(baseUrl, value);
      line += kResourceFieldSeparator;
      line += LocalPathOf(folder, baseUrl, value);
      result.push_back(std::move(line));
    }
  }
}

HtmlResource SplitResourceLine(const std::string& line) {
  HtmlResource resource;
  size_t first = line.find(kResourceFieldSeparator);
  resource.Source = line.substr(0, first);
  // Without a separator the whole line is the Source, and Url and LocalPath stay empty.
  if (first == std::string::npos) return resource;
  size_t second = line.find(kResourceFieldSeparator, first + 1);
  // A missing second separator makes Url run to the end of the line.
  resource.Url = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (second != std::string::npos) resource.LocalPath = line.substr(second + 1);
  return resource;
}

}  // namespace stylewick
