#pragma once
// The external preview browsers ("browsers.cfg"): section "Browsers" with one
// key per browser (its display name = its executable's full path) in list
// order, and section "Default" whose key "Default" holds the executable of
// the default browser.

#include <string>
#include <vector>

namespace stylewick {

class ConfigFiles;

struct ExternalBrowser {
  std::string Name;
  std::string Executable;
};

struct BrowserList {
  std::vector<ExternalBrowser> Browsers;
  std::string DefaultExecutable;

  // A missing file gives no browsers. Entries without an executable and
  // names repeated (ignoring case) are skipped.
  void Load(ConfigFiles& files);
  // Both sections are rewritten from the list; other sections stay. A name
  // the file could not hold as a key is stored in a form it can ("=" and
  // line breaks become blanks, leading "[", ";", "#" go), and repeated
  // names get " (2)", " (3)", ..., so no browser is lost. A browser whose
  // executable has a line break is not written.
  bool Save(ConfigFiles& files) const;
};

}  // namespace stylewick
