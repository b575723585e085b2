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

std::vector<std::string> FirstOf(const std::vector<std::string>& list, size_t count) {
  return std::vector<std::string>(list.begin(), list.begin() + std::ptrdiff_t(std::min(count, list.size())));
}

}  // namespace

HelpContent::HelpContent(HelpPaths paths) : paths_(std::move(paths)) {}

bool HelpContent::ReadFile(std::string_view name, std::string& text, std::vector<std::string>& problems) {
  const std::string path = paths_.ReadableContentFile(name);
  if (path.empty() || !FileExists(path)) return false;
  try {
    text = JoinLineText(ReadLineFile(path));
    read_.emplace_back(name, text);
    return true;
  } catch (const ContentFileError& error) {
    problems.push_back(error.what());
    unreadable_.emplace(name);
    return false;
  }
}

std::vector<std::string> HelpContent::LoadContent() {
  std::vector<std::string> problems;
  read_.clear();
  unreadable_.clear();
  std::error_code ec;
  if (!paths_.UserContentFolder().empty()) std::filesystem::create_directories(paths_.UserContentFolder(), ec);
  std::string text;
  std::vector<std::string> keywords, lines;
  if (ReadFile(helpfile::Keywords, text, problems)) keywords = SplitLineText(text);
  if (ReadFile(helpfile::Index, text, problems)) lines = SplitLineText(text);
  Index.Assign(std::move(keywords), std::move(lines));
  for (auto [name, tree] : {std::pair{helpfile::Content, &Content}, std::pair{helpfile::Bookmarks, &Bookmarks}}) {
    tree->clear();
    if (!ReadFile(name, text, problems)) continue;
    try {
      *tree = ReadHelpTree(text, paths_.ReadableContentFile(name));
    } catch (const ContentFileError& error) {
      problems.push_back(error.what());
      unreadable_.emplace(name);
    }
  }
  SearchHistory.clear();
  AddressHistory.clear();
  if (ReadFile(helpfile::SearchHistory, text, problems)) SearchHistory = SplitLineText(text);
  if (ReadFile(helpfile::AddressHistory, text, problems)) AddressHistory = SplitLineText(text);
  return problems;
}

void HelpContent::WriteIfChanged(std::string_view name, const std::string& text, std::vector<std::string>& problems) {
  if (unreadable_.count(name)) return;  // the user's file stays for the user to mend
  auto known = std::find_if(read_.begin(), read_.end(), [&](const auto& entry) { return entry.first == name; });
  if (known != read_.end() ? known->second == text : text.empty() || text == WriteHelpTree({})) return;
  const std::string path = paths_.ContentFile(name);
  if (path.empty()) return;
  try {
    std::error_code ec;
    std::filesystem::create_directories(paths_.UserContentFolder(), ec);
    WriteFileAtomically(path, text);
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
  if (!BuildKeywordIndex(Index, paths_.HelpRoot(), pages)) return problems;
  WriteIfChanged(helpfile::Keywords, JoinLineText(Index.Keywords()), problems);
  WriteIfChanged(helpfile::Index, JoinLineText(Index.Lines()), problems);
  return problems;
}

std::string HelpContent::WriteDirectoryPage(const HelpItem& item, int level, int maxListLength) const {
  const std::string path = paths_.GeneratedPage(helpfile::DirectoryPage);
  WriteFileAtomically(path, DirectoryPage(item, level, paths_.HelpRoot(), maxListLength));
  return path;
}

std::string HelpContent::ShowSearchResults(std::string_view query, const std::vector<std::string>& addresses,
                                           const std::string& webSearchPattern) const {
  if (addresses.size() == 1) return ResolveHelpAddress(paths_.HelpRoot(), addresses[0]);
  const std::string path = paths_.GeneratedPage(helpfile::ResultsPage);
  WriteFileAtomically(path, SearchResultsPage(query, SearchHitsOf(addresses, paths_.HelpRoot()),
                                              WebSearchAddress(webSearchPattern, query)));
  return path;
}

void HelpContent::Remember(std::vector<std::string>& history, const std::string& text) {
  history.erase(std::remove(history.begin(), history.end(), text), history.end());
  history.insert(history.begin(), text);
}

}  // namespace stylewick
