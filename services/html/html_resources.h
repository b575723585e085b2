#pragma once
// The files an HTML page refers to (pictures, backgrounds), listed for the
// resource download dialog.

#include <string>
#include <vector>

namespace stylewick {

class THTMLFileReader;

// Separates the three fields of a resource line. The byte 254 never occurs in
// UTF-8 text, so splitting at it is unambiguous.
constexpr char kResourceFieldSeparator = '\xFE';

struct HtmlResource {
  std::string Source;     // how the page names it: <img src="x.png">
  std::string Url;        // the address resolved against the base address
  std::string LocalPath;  // where it belongs below the page's folder; empty when that would lie outside it
};

// Appends one line per resource of the reader's page (src of img, href of
// area, background of body, table, td, th and tf, src of input; empty and
// repeated values skipped, compared without regard to case): its three fields
// joined by kResourceFieldSeparator.
void CollectHtmlResources(const THTMLFileReader& reader, const std::string& baseUrl, std::vector<std::string>& result);

HtmlResource SplitResourceLine(const std::string& line);

}  // namespace stylewick
