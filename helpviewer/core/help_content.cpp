/*
 * Loads and saves the viewer's content files through HelpPaths. The text of each file as read is
 * remembered, so SaveContent and IndexPages write only files whose text changed. Files that failed
 * to read or parse are marked unreadable and skipped when writing. Generated pages go to the
 * runtime folder, which is created with owner-only permissions when missing. LoadContent clears
 * both records before reading, so each load starts afresh.
 */
#include "helpviewer/core/help_content.h"

#include <algorithm>
#include <filesystem>

#include "helpviewer/core/content_file_error.h"
#include "helpviewer/core/generated_pages.h"
#include "helpviewer/core/help_address.h"
#include "helpviewer/core/help_settings.h"
#include "helpviewer/core/help_tree_file.h"
#include "helpviewer/core/line_file.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

// Generated pages go to a folder only the user may enter; made again if it
// went away while the viewer ran.
std::string GeneratedPagePath(const HelpPaths& paths, std::string_view name) {
  namespace fs = std::filesystem;
  const std::string& folder = paths.RuntimeFolder();
  if (folder.empty()) throw FileError("the runtime folder", "create", "no private runtime folder");
  std::error_code ec;
  // Permissions are set only when create_directories made the folder; an existing folder keeps its
  // own. A failure of either step throws FileError.
  if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
  if (ec) throw FileError(folder, "create", ec.message());
  return paths.GeneratedPage(name);
}

// The first count entries, or all of them when the list is shorter.
std::vector<std::string> FirstOf(const std::vector<std::string>& list, size_t count) {
  return std::vector<std::string>(list.begin(), list.begin() + std::ptrdiff_t(std::min(count, list.size())));
}

}  // namespace

HelpContent::HelpContent(HelpPaths paths) : paths_(std::move(paths)) {}

std::optional<HelpContent::ContentLines> HelpContent::ReadFile(std::string_view name,
                                                                std::vector<std::string>& problems) {
  ContentLines read{paths_.ReadableContentFile(name), {}};
  // An empty path or a missing file is no problem, just no content, and it is not recorded as
  // read.
  if (read.path.empty() || !FileExists(read.path)) return std::nullopt;
  try {
    read.lines = ReadLineFile(read.path);
    // Kept as it would be written, so that an unchanged file is not written again.
    read_.emplace_back(name, JoinLineText(read.lines));
    return read;
  } catch (const ContentFileError& error) {
    // The failed file is remembered as unreadable, so WriteIfChanged never replaces it.
    problems.push_back(error.what());
    unreadable_.emplace(name);
    return std::nullopt;
  }
}

std::vector<std::string> HelpContent::LoadContent() {
  std::vector<std::string> problems;
  read_.clear();
  unreadable_.clear();
  std::error_code ec;
  // A creation error is ignored here; writing reports its own errors later.
  if (!paths_.UserContentFolder().empty()) std::filesystem::create_directories(paths_.UserContentFolder(), ec);
  std::vector<std::string> keywords, lines;
  if (auto read = ReadFile(helpfile::Keywords, problems)) keywords = std::move(read->lines);
  if (auto read = ReadFile(helpfile::Index, problems)) lines = std::move(read->lines);
  Index.Assign(std::move(keywords), std::move(lines));
  // Each tree is cleared first, so a missing or broken file leaves it empty. A file that reads as
  // lines but is rejected by ReadHelpTree is also marked unreadable.
  for (auto [name, tree] : {std::pair{helpfile::Content, &Content}, std::pair{helpfile::Bookmarks, &Bookmarks}}) {
    tree->clear();
    const auto read = ReadFile(name, problems);
    if (!read) continue;
    try {
      *tree = ReadHelpTree(read->lines, read->path);
    } catch (const ContentFileError& error) {
      problems.push_back(error.what());
      unreadable_.emplace(name);
    }
  }
  SearchHistory.clear();
  AddressHistory.clear();
  if (auto read = ReadFile(helpfile::SearchHistory, problems)) SearchHistory = std::move(read->lines);
  if (auto read = ReadFile(helpfile::AddressHistory, problems)) AddressHistory = std::move(read->lines);
  return problems;
}

void HelpContent::WriteIfChanged(std::string_view name, const std::string& text, std::vector<std::string>& problems) {
  if (unreadable_.count(name)) return;  // the user's file stays for the user to mend
  auto known = std::find_if(read_.begin(), read_.end(), [&](const auto& entry) { return entry.first == name; });
  // A file that was read is written only when its text differs from what was read. A file that was
  // never read is written only when it has content: empty text, or the text of an empty tree,
  // writes nothing.
  if (known != read_.end() ? known->second == text : text.empty() || text == WriteHelpTree({})) return;
  const std::string path = paths_.ContentFile(name);
  // Without a user path there is nowhere to write.
  if (path.empty()) return;
  try {
    std::error_code ec;
    std::filesystem::create_directories(paths_.UserContentFolder(), ec);
    WriteFileAtomically(path, text);
    // The remembered text is updated, so a later save with no change writes nothing.
    if (known != read_.end()) known->second = text;
    else read_.emplace_back(name, text);
  } catch (const FileError& error) {
    problems.push_back(error.what());
  }
}

std::vector<std::string> HelpContent::SaveContent() {
  std::vector<std::string> problems;
  WriteIfChanged(helpfile::Content, WriteHelpTree(Content), problems);
  WriteIfChanged(helpfile::Bookmarks, WriteHelpTree(Bookmarks), problems);
  WriteIfChanged(helpfile::SearchHistory, JoinLineText(FirstOf(SearchHistory, kHelpHistoryLimit)), problems);
  WriteIfChanged(helpfile::AddressHistory, JoinLineText(FirstOf(AddressHistory, kHelpHistoryLimit)), problems);
  return problems;
}

std::vector<std::string> HelpContent::IndexPages(const std::vector<std::string>& pages) {
  std::vector<std::string> problems;
  // Nothing is written when BuildKeywordIndex returns false.
  if (!BuildKeywordIndex(Index, paths_.HelpRoot(), pages)) return problems;
  WriteIfChanged(helpfile::Keywords, JoinLineText(Index.Keywords()), problems);
  WriteIfChanged(helpfile::Index, JoinLineText(Index.Lines()), problems);
  return problems;
}

std::string HelpContent::WriteDirectoryPage(const HelpItem& item, int level, int maxListLength) const {
  const std::string path = GeneratedPagePath(paths_, helpfile::DirectoryPage);
  WriteFileAtomically(path, DirectoryPage(item, level, paths_.HelpRoot(), maxListLength));
  return path;
}

std::string HelpContent::ShowSearchResults(std::string_view query, const std::vector<std::string>& addresses,
                                           const std::string& webSearchPattern) const {
  // A single hit is opened directly without a results page; zero hits or several hits get the
  // page, and zero hits show the web-search link.
  if (addresses.size() == 1) return ResolveHelpAddress(paths_.HelpRoot(), addresses[0]);
  const std::string path = GeneratedPagePath(paths_, helpfile::ResultsPage);
  WriteFileAtomically(path, SearchResultsPage(query, SearchHitsOf(addresses, paths_.HelpRoot()),
                                              WebSearchAddress(webSearchPattern, query)));
  return path;
}

void HelpContent::Remember(std::vector<std::string>& history, const std::string& text) {
  // Every copy is removed before inserting at the front, so the text appears once; e.g. [b, a, c]
  // with a gives [a, b, c]. The list is not trimmed here; SaveContent writes only its first
  // kHelpHistoryLimit entries.
  history.erase(std::remove(history.begin(), history.end(), text), history.end());
  history.insert(history.begin(), text);
}

}  // namespace stylewick
