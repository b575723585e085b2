/*
 * Loads and saves the list of external preview browsers through ConfigFiles. Load keeps the first
 * entry of each name and skips entries with an empty executable. Save rewrites only the Browsers
 * and Default sections inside ConfigFiles::Update. Before each key is written, StorableName cleans
 * the name and UniqueName makes it unique.
 */
#include "editor/core/config/config_browsers.h"

#include <algorithm>

#include "editor/core/config/config_files.h"
#include "services/ini_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr std::string_view kBrowsersSection = "Browsers", kDefaultSection = "Default", kDefaultKey = "Default";

// Makes a name usable as a key: "=" and line breaks turn into blanks, and leading "[", ";", "#"
// are stripped, so " [Fire=fox" becomes "Fire fox". A name that ends up empty becomes "Browser".
std::string StorableName(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c == '=' || c == '\r' || c == '\n') c = ' ';
  text = Trim(text);
  while (!text.empty() && (text[0] == '[' || text[0] == ';' || text[0] == '#')) text = Trim(text.substr(1));
  return text.empty() ? "Browser" : text;
}

// Appends " (2)", " (3)", ... until no stored name matches ignoring case; "Chrome" with "chrome"
// and "Chrome (2)" taken gives "Chrome (3)".
std::string UniqueName(const std::vector<std::string>& names, const std::string& name) {
  if (!ContainsNoCase(names, name)) return name;
  for (int n = 2;; ++n) {
    std::string candidate = name + " (" + ConfigIntegerText(n) + ")";
    if (!ContainsNoCase(names, candidate)) return candidate;
  }
}

}  // namespace

void BrowserList::Load(ConfigFiles& files) {
  Browsers.clear();
  DefaultExecutable.clear();
  IniFile ini;
  files.Load(configfile::Browsers, ini);
  std::vector<std::string> names;
  for (const std::string& line : ini.ReadSectionValues(kBrowsersSection)) {
    auto [name, executable] = SplitAtFirst(line, '=');
    // A line without "=" has an empty executable, so it is dropped as well.
    if (executable.empty() || ContainsNoCase(names, name)) continue;
    names.emplace_back(name);
    Browsers.push_back(ExternalBrowser{std::string(name), std::string(executable)});
  }
  DefaultExecutable = ini.ReadString(kDefaultSection, kDefaultKey, "");
}

bool BrowserList::Save(ConfigFiles& files) const {
  return files.Update(configfile::Browsers, [this](IniFile& ini) {
    ini.EraseSection(kBrowsersSection);
    ini.EraseSection(kDefaultSection);
    std::vector<std::string> names;
    for (const ExternalBrowser& browser : Browsers) {
      std::string name = UniqueName(names, StorableName(browser.Name));
      // A name counts as taken only when its key was written, so a browser refused for its
      // executable does not use up a name.
      if (TryWriteString(ini, kBrowsersSection, name, browser.Executable)) names.push_back(std::move(name));
    }
    TryWriteString(ini, kDefaultSection, kDefaultKey, DefaultExecutable);
  });
}

}  // namespace stylewick
