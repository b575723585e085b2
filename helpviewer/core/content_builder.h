#pragma once
// What "pagewick-content HELP_ROOT" does: rebuilds the level sections of
// "help_main.dat" (one section per css*/index.html, a topic per property page
// it lists; every other section kept in its place) and "keywords.txt" and
// "index.txt" from every page under the root.

#include <string>
#include <vector>

#include "helpviewer/core/help_item.h"
#include "helpviewer/core/keyword_index.h"

namespace stylewick {

// The section of a level's index page (address relative to the help root).
HelpItem LevelSection(const std::string& helpRoot, const std::string& indexAddress);
// Whether item is a section this tool makes.
bool IsLevelSection(const HelpItem& item);

// The authored sections of tree (level sections dropped) followed by a
// section per level folder of the root, in folder-name order.
std::vector<HelpItem> RebuildContentTree(const std::string& helpRoot, const std::vector<HelpItem>& tree);
// Every ".htm" and ".html" page below the root, sorted by address.
std::vector<std::string> HelpPages(const std::string& helpRoot);

struct ContentBuildResult {
  size_t sections = 0;
  size_t topics = 0;
  size_t indexLines = 0;
  size_t keywords = 0;
};

// Rewrites the three files in the root. Throws ContentFileError for a
// "help_main.dat" that cannot be read (nothing is written then) and FileError
// when a file cannot be written.
ContentBuildResult RebuildHelpContent(const std::string& helpRoot);

}  // namespace stylewick
