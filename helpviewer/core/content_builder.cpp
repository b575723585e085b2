/*
 * Regenerates the help content files from the pages on disk. RebuildHelpContent reads the existing
 * tree when there is one. RebuildContentTree drops the generated level sections and appends fresh
 * ones, one for each css* folder that holds an index.html, and LevelSection builds each of them
 * from that page's links. Separately, every page under the root feeds the keyword index. The tree,
 * the keywords and the index lines are then written, and their counts are returned to the caller.
 */
#include "helpviewer/core/content_builder.h"

#include <algorithm>
#include <filesystem>

#include "helpviewer/core/help_page_file.h"
#include "helpviewer/core/help_paths.h"
#include "helpviewer/core/help_tree_file.h"
#include "helpviewer/core/line_file.h"
#include "helpviewer/core/page_title.h"
#include "services/file_io.h"
#include "services/html/html_dom.h"
#include "services/text_util.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// Any top-level folder whose name begins with "css" is a level, such as "css2" or "css3".
bool IsLevelFolder(const std::string& name) { return StartsWith(name, "css"); }

// The text of an element, tags dropped.
std::string TextOf(const DomNode& node) {
  // The recursion collects text nodes in document order, so "<a>Font <b>size</b></a>" gives "Font
  // size".
  if (node.Name() == "#text") return node.Text();
  std::string text;
  for (const auto& child : node.Children()) text += TextOf(*child);
  return text;
}

size_t CountTopics(const std::vector<HelpItem>& items) {
  size_t n = 0;
  // Counts topics at every depth; sections and folders add only the topics among their children.
  for (const HelpItem& item : items) n += (item.kind == helpitemkind::Topic) + CountTopics(item.children);
  return n;
}

}  // namespace

bool IsLevelSection(const HelpItem& item) {
  // Example: "css3/index.html" has two parts, a css folder and index.html, so a section item with
  // that address qualifies; "css3/sub/index.html" and "docs/index.html" do not.
  const fs::path address(item.address);
  auto first = address.begin();
  return item.kind == helpitemkind::Section && std::distance(address.begin(), address.end()) == 2 &&
         IsLevelFolder(first->string()) && address.filename() == "index.html";
}

HelpItem LevelSection(const std::string& helpRoot, const std::string& indexAddress) {
  const fs::path indexFile = fs::path(helpRoot) / indexAddress;
  const std::string folder = fs::path(indexAddress).parent_path().generic_string();
  const std::string html = ReadFileBytes(indexFile.string());
  // The page title names the section; a page without a title falls back to the file stem, "index".
  HelpItem section{FindPageTitle(html).value_or(indexFile.stem().string()), indexAddress, helpitemkind::Section, {}};
  std::unique_ptr<DomDocument> page = DomDocument::Parse(html);
  // A page that does not parse still yields its section, just with no topics.
  if (!page) return section;
  for (const DomNode* link : page->ElementsByTag("a")) {
    const std::string& href = link->Attribute("href");
    // The property pages lie beside the index; other links lead elsewhere.
    if (href.empty() || Contains(href, "/") || Contains(href, ":") || href == "index.html") continue;
    // Links to files that do not exist are skipped, so the tree lists only real pages.
    if (!FileExists((indexFile.parent_path() / href).string())) continue;
    // The address is made relative to the help root by prefixing the level folder, e.g. "css3" +
    // "/" + "font.html". A page linked twice yields two topics.
    section.children.push_back({Trim(TextOf(*link)), folder + "/" + href, helpitemkind::Topic, {}});
  }
  return section;
}

std::vector<HelpItem> RebuildContentTree(const std::string& helpRoot, const std::vector<HelpItem>& tree) {
  std::vector<HelpItem> rebuilt;
  for (const HelpItem& item : tree)
    if (!IsLevelSection(item)) rebuilt.push_back(item);
  std::vector<std::string> levels;
  std::error_code ec;
  // Any error ends the scan quietly; an unreadable root gives no levels and leaves only the
  // authored sections.
  for (fs::directory_iterator it(helpRoot, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsLevelFolder(name) && fs::is_regular_file(it->path() / "index.html")) levels.push_back(name + "/index.html");
  }
  // Directory order is unspecified, so sorting fixes the order of the sections.
  std::sort(levels.begin(), levels.end());
  for (const std::string& level : levels) rebuilt.push_back(LevelSection(helpRoot, level));
  return rebuilt;
}

std::vector<std::string> HelpPages(const std::string& helpRoot) {
  std::vector<std::string> pages;
  std::error_code ec;
  // As above, an error stops the walk, and the pages found so far are kept.
  for (fs::recursive_directory_iterator it(helpRoot, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsHelpPageFile(*it)) pages.push_back(it->path().string());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

ContentBuildResult RebuildHelpContent(const std::string& root) {
  // Index addresses are relative to the root, so the pages' paths must share its form.
  const std::string helpRoot = fs::absolute(root).lexically_normal().string();
  const std::string contentFile = (fs::path(helpRoot) / helpfile::Content).string();
  std::vector<HelpItem> tree;
  // Without a content file the tree starts empty and ends up holding only level sections.
  if (FileExists(contentFile)) tree = ReadHelpTree(ReadLineFile(contentFile), contentFile);
  tree = RebuildContentTree(helpRoot, tree);
  KeywordIndex index;
  BuildKeywordIndex(index, helpRoot, HelpPages(helpRoot));
  // Reading and indexing all finish before this first write, so a read error leaves all three
  // files untouched.
  WriteFileAtomically(contentFile, WriteHelpTree(tree));
  WriteLineFile((fs::path(helpRoot) / helpfile::Keywords).string(), index.Keywords());
  WriteLineFile((fs::path(helpRoot) / helpfile::Index).string(), index.Lines());
  // Only top-level items are counted as sections, since RebuildContentTree places level sections
  // only there.
  return {size_t(std::count_if(tree.begin(), tree.end(), IsLevelSection)), CountTopics(tree), index.Lines().size(),
          index.Keywords().size()};
}

}  // namespace stylewick
