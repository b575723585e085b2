/*
 * Builds the resource download dialog's rows from a stylesheet's addresses or from a page's
 * resource lines. Each address is screened with IsDownloadableAddress and placed by
 * ResourceDestination against one ResourceTarget. MakeRow then turns the result into either a
 * refused row carrying RefusalText or a checkable row whose state records whether the file was
 * already on disk. Stylesheet addresses are resolved against the document URL, then sorted and
 * deduplicated; page lines keep their order and use the URL each line already carries.
 */
#include "services/resource_rows.h"

#include <algorithm>
#include <filesystem>

#include "services/html/html_resources.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

// A refused address fills only Reason, so the row keeps the struct's defaults: no destination, not
// checkable, state Failed. Otherwise the disk is tested once: an existing file starts unchecked
// and is marked Exists, and a missing one starts checked and is marked Missing.
ResourceRow MakeRow(std::string source, std::string sourceUrl, const ResourceTarget& target, bool forPage) {
  ResourceRow row;
  row.Source = std::move(source);
  row.SourceUrl = std::move(sourceUrl);
  ResourceDestinationResult destination = ResourceDestination(target, row.SourceUrl);
  if (destination.Path.empty()) {
    row.Reason = RefusalText(destination.Refusal, forPage);
    return row;
  }
  row.Destination = std::move(destination.Path);
  // The error_code overload does not throw; when the test fails, exists returns false and the row
  // is treated as missing.
  std::error_code ec;
  row.Exists = std::filesystem::exists(row.Destination, ec);
  row.Checkable = true;
  row.Checked = !row.Exists;
  row.State = row.Exists ? ResourceState::Exists : ResourceState::Missing;
  return row;
}

// The attribute value of a page line's source, <img src="value">, as
// CollectHtmlResources writes it; empty for any other text.
std::string_view AttributeValue(std::string_view source) {
  size_t start = source.find("=\"");
  // EndsWith is tested before size() - 2 is computed, so that subtraction cannot wrap. The last
  // test refuses text whose `="` runs into the closing `">`: for `x=">`, start is 1, and 3 > 2
  // returns empty. For `<img src="a.png">` (17 characters), start is 8 and the value is the 5
  // characters from index 10.
  if (start == std::string_view::npos || !EndsWith(source, "\">") || start + 2 > source.size() - 2) return {};
  return source.substr(start + 2, source.size() - 2 - (start + 2));
}

}  // namespace

std::vector<ResourceRow> StylesheetResourceRows(const std::vector<std::string>& addresses,
                                                const std::string& documentUrl, const ResourceTarget& target) {
  std::vector<std::string> list;
  for (const std::string& address : addresses)
    if (IsDownloadableAddress(address)) list.push_back(address);
  // Sorting on the lower-cased text puts every spelling of an address next to the others, so the
  // case-blind unique can drop the later ones. Stability keeps the first-written spelling:
  // {"B.png","a.png","b.png"} becomes a.png, B.png.
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
  list.erase(std::unique(list.begin(), list.end(),
                         [](const std::string& a, const std::string& b) { return EqualsNoCase(a, b); }),
             list.end());
  std::vector<ResourceRow> rows;
  rows.reserve(list.size());
  for (std::string& address : list) {
    // The URL is resolved before the address is moved into the row.
    std::string url = ResolveUrl(documentUrl, address);
    rows.push_back(MakeRow(std::move(address), std::move(url), target, false));
  }
  return rows;
}

std::vector<ResourceRow> HtmlResourceRows(const std::vector<std::string>& lines, const ResourceTarget& target) {
  std::vector<ResourceRow> rows;
  for (const std::string& line : lines) {
    HtmlResource resource = SplitResourceLine(line);
    std::string_view value = AttributeValue(resource.Source);
    // When the element text holds an attribute, its written value must be downloadable as well as
    // the URL. Any other text is judged by its URL alone.
    if ((!value.empty() && !IsDownloadableAddress(value)) || !IsDownloadableAddress(resource.Url)) continue;
    rows.push_back(MakeRow(std::move(resource.Source), std::move(resource.Url), target, true));
  }
  return rows;
}

}  // namespace stylewick
