#pragma once
// Where the viewer's files live. The pages come from help_system in the data
// folder, which is never written. The content data files go to help_system/
// in the user's config folder, each read from the shipped copy until the user
// has one; "help.cfg" and "custom_buttons.dat" lie in the config folder; the
// generated pages go to a private runtime folder.

#include <string>
#include <string_view>

namespace stylewick {

namespace helpfile {
inline constexpr std::string_view Content = "help_main.dat";
inline constexpr std::string_view Bookmarks = "help_fav.dat";
inline constexpr std::string_view Keywords = "keywords.txt";
inline constexpr std::string_view Index = "index.txt";
inline constexpr std::string_view SearchHistory = "help_search.dat";
inline constexpr std::string_view AddressHistory = "help_links.dat";
inline constexpr std::string_view DirectoryPage = "dirindex.htm";
inline constexpr std::string_view ResultsPage = "results.htm";
inline constexpr std::string_view CustomLinks = "custom_buttons.dat";
inline constexpr std::string_view Settings = "help.cfg";
}  // namespace helpfile

inline constexpr std::string_view kHelpFolderName = "help_system";

class HelpPaths {
public:
  HelpPaths(std::string configFolder, std::string dataFolder, std::string runtimeFolder);

  // The user's config folder, the data folder found from the program's own
  // folder, and the user's private runtime folder of this project's programs.
  static HelpPaths ForExecutable(const std::string& executableFolder);

  // help_system of the data folder: the pages, and the root every relative
  // address is taken from.
  std::string HelpRoot() const;
  // help_system/ of the config folder, where the data files are written;
  // empty without a config folder.
  std::string UserContentFolder() const;
  // name in UserContentFolder: where it is written (empty: never written).
  std::string ContentFile(std::string_view name) const;
  // The user's copy of name, else the shipped one in the help root, else the
  // user's path (which does not exist yet).
  std::string ReadableContentFile(std::string_view name) const;
  // "help.cfg" and "custom_buttons.dat" in the config folder.
  std::string ConfigFile(std::string_view name) const;
  // A generated page ("dirindex.htm", "results.htm") in the runtime folder.
  std::string GeneratedPage(std::string_view name) const;

  const std::string& ConfigFolder() const { return configFolder_; }
  const std::string& RuntimeFolder() const { return runtimeFolder_; }

private:
  std::string configFolder_;
  std::string dataFolder_;
  std::string runtimeFolder_;
};

}  // namespace stylewick
