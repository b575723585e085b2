/*
 * Builds what the property information panel shows, turns that into one spoken string, and works
 * out where "More info" leads. DescribeProperty fills the description first, from the dictionary
 * or a reason why there is none. It then fills heading, picture and support lines from the browser
 * table, and a missing record may still replace an empty text. SpokenText only reads a
 * PropertyInfo that is already filled. HelpTargetFor works on its own: it joins the help folder
 * with the dictionary's help path and keeps the local page only if the file exists.
 */
#include "inspector/core/property_info.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/dictionary.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// The reason a name has no description, or "" when it has one or when the
// level knows the name and simply says nothing about it.
std::string MissingTextReason(std::string_view name, const TAttributesList* dictionary,
                              std::string_view levelName) {
  // No dictionary gives no reason, and neither does a name the dictionary defines, so in both
  // cases the caller's text stays empty.
  if (!dictionary || dictionary->FindDefinition(name)) return "";
  return "Selected property is not supported by " + std::string(levelName);
}

// Adds one line per support row the table yields for this record, in that order; BaselineText is
// filled only when there is a Baseline status, so it stays "" for Baseline::None.
void FillSupport(PropertyInfo& info, const TBrowserInfo& record, const TBrowserList& browsers) {
  for (const BrowserSupportRow& row : browsers.SupportRows(&record)) info.Browsers.push_back({row.Name, row.Support});
  info.BaselineStatus = record.BaselineStatus;
  if (record.BaselineStatus != Baseline::None) info.BaselineText = BaselineDescription(&record);
}

// Adds a sentence, ending the one before with a full stop unless it has one.
void AddSentence(std::string& out, std::string_view sentence) {
  // An empty sentence is skipped entirely, so no stray ". " is added.
  if (sentence.empty()) return;
  if (!out.empty()) {
    const char last = out.back();
    // Example: out "Browser support unknown" plus sentence "color" gives "Browser support unknown.
    // color"; after "Property support:" only a space is added.
    out += (last == '.' || last == '!' || last == '?' || last == ':') ? " " : ". ";
  }
  out += sentence;
}

bool IsRegularFile(const std::string& path) {
  // This overload reports a missing path or a failed status check as false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace

PropertyInfo DescribeProperty(std::string_view name, const TAttributesList* dictionary, const TBrowserList& browsers,
                              std::string_view levelName) {
  PropertyInfo info;
  info.Name = std::string(name);
  // With no name, only the heading is set; the picture stays None and the text stays empty.
  if (name.empty()) {
    info.Heading = "Empty selection";
    return info;
  }
  info.Text = dictionary ? dictionary->AboutText(name) : "";
  if (info.Text.empty()) {
    info.Text = MissingTextReason(name, dictionary, levelName);
    // Marked as a warning only when MissingTextReason gave a reason, that is, when a dictionary
    // exists and does not define the name.
    info.TextIsWarning = !info.Text.empty();
  }
  const TBrowserInfo* record = browsers.FindBrowserInfo(name);
  if (record) {
    info.StatusPicture = PropertyInfo::Picture::Information;
    info.Heading = info.Name;
    info.HeadingIsName = true;
    info.HasRecord = true;
    FillSupport(info, *record, browsers);
  } else {
    info.StatusPicture = PropertyInfo::Picture::Question;
    // Without a dictionary the text is still empty here, so it becomes "Property name is invalid".
    info.Heading = "Browser support unknown";
    // A property the level defines is valid, even when it says nothing about it.
    if (info.Text.empty() && !(dictionary && dictionary->FindDefinition(name))) info.Text = "Property name is invalid";
  }
  return info;
}

const char* SupportWords(BrowserSupport support) {
  switch (support) {
    case BrowserSupport::Full: return "full support";
    case BrowserSupport::Partial: return "partial support";
    case BrowserSupport::None: break;
  }
  // Reached for None and for any value the switch does not list.
  return "no support";
}

std::string SpokenText(const PropertyInfo& info) {
  std::string out;
  // When the heading is the name, it is skipped so the name is not read twice.
  if (!info.HeadingIsName) AddSentence(out, info.Heading);
  AddSentence(out, info.Name);
  AddSentence(out, info.Text);
  if (info.HasRecord) {
    AddSentence(out, "Property support:");
    for (size_t i = 0; i < info.Browsers.size(); ++i) {
      const BrowserSupportLine& line = info.Browsers[i];
      // The first browser follows the colon after a space, and the rest are joined by "; ", e.g. "
      // A: full support; B: no support".
      out += (i ? "; " : " ") + line.Browser + ": " + SupportWords(line.Support);
    }
  }
  if (!info.BaselineText.empty()) AddSentence(out, "Baseline: " + info.BaselineText);
  // A closing full stop is added unless the text already ends with one, so text ending in '?'
  // still gets '.' after it.
  if (!out.empty() && out.back() != '.') out += '.';
  return out;
}

HelpTarget HelpTargetFor(std::string_view name, const TAttributesList& dictionary, const std::string& helpFolder) {
  HelpTarget target;
  const TAttribut* definition = dictionary.FindDefinition(name);
  // Empty when the dictionary has no definition for the name.
  const std::string help = definition ? Unquote(definition->Help) : "";

  // A local page is looked for only when there is a help folder and either a local help base or a
  // help path for this property.
  if (!helpFolder.empty() && (!dictionary.HelpBaseLocal.empty() || !help.empty())) {
    std::string relative = dictionary.HelpFilePath(name);
    // Both parts use forward slashes, and the relative part loses its leading slashes. Example:
    // folder "C:\help" and "\css\a.html#x" give "C:/help/css/a.html#x". folder.back() is safe
    // because helpFolder is not empty here.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::string folder = helpFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    const std::string page = folder + (folder.back() == '/' ? "" : "/") + relative;
    // Only the part before '#' is checked as a file, but the stored page keeps the anchor.
    if (IsRegularFile(page.substr(0, page.find('#')))) target.LocalPage = page;
  }
  // A help path alone is an address only when it is a whole one; relative to
  // nothing it would lead nowhere.
  if (!dictionary.HelpBaseURL.empty() || help.find("://") != std::string::npos)
    target.OnlineAddress = dictionary.HelpURL(name);
  return target;
}

}  // namespace stylewick
