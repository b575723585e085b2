#pragma once
// What the property information panel shows for a property: its description
// from the specification file, its browser support from the browser table,
// its Baseline status, or why there is nothing to show. Also where "More
// info" leads.

#include <string>
#include <string_view>
#include <vector>

#include "engine/browser_support.h"

namespace stylewick {

class TAttributesList;

struct BrowserSupportLine {
  std::string Browser;  // the display name
  BrowserSupport Support = BrowserSupport::None;
};

struct PropertyInfo {
  enum class Picture { None, Information, Question };
  Picture StatusPicture = Picture::None;
  std::string Name;         // as given; empty for "Empty selection"
  std::string Heading;      // drawn at (30, 8): the name, "Browser support unknown" or "Empty selection"
  bool HeadingIsName = false;  // bold navy name; else the warning heading
  std::string Text;         // the description, or the reason there is none
  bool TextIsWarning = false;  // drawn in red
  bool HasRecord = false;   // the browser table describes the property
  std::vector<BrowserSupportLine> Browsers;  // one per browser of the table, in file order
  Baseline BaselineStatus = Baseline::None;
  std::string BaselineText;  // BaselineDescription of the record; "" without one
};

// name: the current property ("" for none); dictionary: the document's
// (null for none); specificationName: the level chosen for the document, as
// "Selected property is not supported by %s" names it.
PropertyInfo DescribeProperty(std::string_view name, const TAttributesList* dictionary, const TBrowserList& browsers,
                              std::string_view specificationName);

// "full support", "partial support", "no support".
const char* SupportWords(BrowserSupport support);

// What the panel paints, in words and in reading order (heading, name,
// description, each browser's support, Baseline), so a screen reader gets
// what a sighted reader sees.
std::string SpokenText(const PropertyInfo& info);

// Where "More info" leads for a property: the local page (empty when the
// specification names none, or when it does not exist under helpFolder) and
// the online address (empty when none).
struct HelpTarget {
  std::string LocalPage;   // an absolute path, "#anchor" kept
  std::string OnlineAddress;
};
HelpTarget HelpTargetFor(std::string_view name, const TAttributesList& dictionary, const std::string& helpFolder);

}  // namespace stylewick
