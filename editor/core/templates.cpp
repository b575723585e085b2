/*
 * Builds the tab list of the "New..." dialog from four fixed wizard entries, the two shipped
 * templates and the sub-folders of the user's template folder. It also supplies the helpers that
 * read a chosen template, give its dialog a caption and put it into the preview page. Listing goes
 * through Entries, which swallows listing errors, so a missing folder only yields fewer tabs. Each
 * tab's icon comes from TemplateIconOfFolder applied to the folder the tab lists.
 */
#include "editor/core/templates.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "editor/core/config/config_paths.h"
#include "engine/text_format.h"
#include "services/file_io.h"
#include "services/text_util.h"
#include "services/user_folders.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// Sorted entries of folder; nothing when it cannot be listed.
std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return out;
  for (const fs::directory_entry& entry : it) {
    // If the type test fails for an entry, it answers false and only that entry is skipped; the
    // listing goes on. The extension test is lowercased, so ".TXT" matches as well.
    std::error_code typeError;
    if (folders ? entry.is_directory(typeError)
                : entry.is_regular_file(typeError) && ToLower(entry.path().extension().string()) == ".txt")
      out.push_back(entry.path());
  }
  // Sorting by full path orders the entries of one folder by name, so the order of tabs and items
  // does not depend on the order the file system lists them in.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::string UserTemplateFolder() {
  std::string own = EnvironmentValue("STYLEWICK_CONFIG_DIR");
  // The override wins whenever it is set. An empty variable counts as unset and falls through to
  // the user data folder.
  if (!own.empty()) return (fs::path(own) / "CSSTemplates").string();
  std::string data = UserDataFolder();
  return data.empty() ? std::string() : (fs::path(data) / "CSSTemplates").string();
}

std::string ShippedTemplateFolder(const ConfigPaths& paths) {
  return (fs::path(paths.ShippedFolder()) / "inc").string();
}

std::vector<TemplateTab> ListTemplateTabs(const std::string& shippedFolder, const std::string& userFolder) {
  std::vector<TemplateTab> tabs;
  TemplateTab wizards{"Wizards", {}};
  for (const char* name : {"Body", "IE Scrollbars", "Background", "List"})
    wizards.Items.push_back({name, "", kWizardIcon, true});
  tabs.push_back(std::move(wizards));

  // The common templates take the icon of the shipped folder's path, so a path holding "Modules"
  // or "Scripts" changes it.
  int commonIcon = TemplateIconOfFolder(shippedFolder);
  tabs.push_back({"Common templates",
                  {{"Simple template", (fs::path(shippedFolder) / "simple.txt").string(), commonIcon, false},
                   {"Body template", (fs::path(shippedFolder) / "advanced.txt").string(), commonIcon, false}}});

  // Without a user folder only the two fixed tabs are returned. A user sub-folder with no ".txt"
  // files still gets a tab, which is empty.
  if (userFolder.empty()) return tabs;
  for (const fs::path& folder : Entries(userFolder, true)) {
    TemplateTab tab{folder.filename().string(), {}};
    int icon = TemplateIconOfFolder(folder.string());
    for (const fs::path& file : Entries(folder, false))
      tab.Items.push_back({file.stem().string(), file.string(), icon, false});
    tabs.push_back(std::move(tab));
  }
  return tabs;
}

int TemplateIconOfFolder(std::string_view folder) {
  // These are plain substring tests in this order, so a path holding both "Modules" and "Scripts"
  // gets 1.
  if (folder.find("Modules") != std::string_view::npos) return 1;
  if (folder.find("Scripts") != std::string_view::npos) return 0;
  return 2;
}

std::string ReadTemplateText(const std::string& path) {
  std::string bytes = ReadFileBytes(path);
  // The encoding is detected from the bytes themselves, and the text is then decoded to UTF-8 with
  // that format and code page.
  TextFormat format = DetectTextFormatOfBytes(bytes);
  return DecodeFileText(bytes, format.Format, format.CodePage);
}

std::string TemplateDialogCaption(std::string_view tab, std::string_view item) {
  std::string name = std::string(tab) + "::" + std::string(item);
  // The "::" is joined in before the blanks are replaced. Example: tab "Common templates" and item
  // "Simple template" give "New - Common_templates::Simple_template".
  std::replace(name.begin(), name.end(), ' ', '_');
  return "New - " + name;
}

std::string TemplatePreviewPage(std::string_view samplePage, std::string_view templateText) {
  constexpr std::string_view title = "<title>Title</title>";
  std::string page(samplePage);
  size_t at = page.find(title);
  // Only the first title counts. The style element goes right after it, with "\n" line breaks
  // whatever breaks the page itself uses.
  if (at == std::string::npos) return page;
  page.insert(at + title.size(), "\n<style type=\"text/css\">\n" + std::string(templateText) + "\n</style>");
  return page;
}

std::string WizardProgramPath(const std::string& programFolder) {
  return (fs::path(programFolder) / "Wizards" / "wizard").string();
}

std::string WizardNotImplementedMessage(const std::string& programFolder) {
  return WizardProgramPath(programFolder) + ": not implemented";
}

}  // namespace stylewick
