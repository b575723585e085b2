#pragma once
// The templates of the "New..." dialog: the wizards, the shipped common
// templates and the user's own, one tab per sub-folder of the user's template
// folder.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class ConfigPaths;

struct TemplateItem {
  std::string Caption;
  std::string Path;     // the template file; empty for a wizard
  int Icon = 0;         // 0 scripts, 1 modules, 2 other templates, 3 wizard
  bool Wizard = false;
};

struct TemplateTab {
  std::string Caption;
  std::vector<TemplateItem> Items;
};

inline constexpr int kWizardIcon = 3;

// The user's template folder. On Linux it holds user data, not settings, so
// it lives under the data home: $STYLEWICK_CONFIG_DIR/CSSTemplates when that
// is set (tests and portable setups keep everything in one place), else
// $XDG_DATA_HOME/stylewick/CSSTemplates when that is absolute, else
// ~/.local/share/stylewick/CSSTemplates. Empty without a home folder.
std::string UserTemplateFolder();

// The shipped templates ("simple.txt", "advanced.txt", "sampler.htm"): inc/
// in the read-only data folder. Nothing is written there.
std::string ShippedTemplateFolder(const ConfigPaths& paths);

// "Wizards", "Common templates", then one tab per sub-folder of userFolder,
// sorted by name, each listing its "*.txt" files (sorted, captions without
// extension). A missing or unreadable user folder gives no extra tabs.
std::vector<TemplateTab> ListTemplateTabs(const std::string& shippedFolder, const std::string& userFolder);

// A folder path holding "Modules" gives icon 1, else one holding "Scripts"
// icon 0, else 2.
int TemplateIconOfFolder(std::string_view folder);

// The template file as UTF-8, in whatever encoding it was written. Throws
// FileError when it cannot be read.
std::string ReadTemplateText(const std::string& path);

// "New - " + tab + "::" + item, blanks replaced by "_".
std::string TemplateDialogCaption(std::string_view tab, std::string_view item);

// The sample page with the template as its stylesheet: "<title>Title</title>"
// is followed by a style element holding the text. A page without that title
// is returned unchanged.
std::string TemplatePreviewPage(std::string_view samplePage, std::string_view templateText);

// The wizard program, which does not exist on this platform: "Wizards/wizard"
// in the program's folder.
std::string WizardProgramPath(const std::string& programFolder);
// "<path>: not implemented".
std::string WizardNotImplementedMessage(const std::string& programFolder);

}  // namespace stylewick
