#pragma once
// The content files of a running viewer: read at start (LoadContent), written
// at exit (SaveContent); the keyword list and index are written as soon as
// they change. Each file is read from the user's copy, else the shipped one,
// and written to the user's folder only when its contents changed, so an
// updated installed copy still shows until the user changes the file. A file
// that cannot be read is told and never written over.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "helpviewer/core/help_item.h"
#include "helpviewer/core/help_paths.h"
#include "helpviewer/core/keyword_index.h"

namespace stylewick {

inline constexpr size_t kHelpHistoryLimit = 20;

class HelpContent {
public:
  explicit HelpContent(HelpPaths paths);

  // Every file that exists is read. Returns what could not be read, one
  // message each (file, line, reason).
  std::vector<std::string> LoadContent();
  // Writes the trees and the two histories (first 20 entries) where they
  // changed. Returns the files that could not be written, one message each.
  std::vector<std::string> SaveContent();

  // Indexes the pages; when the index changed, writes "keywords.txt" and
  // "index.txt". Returns messages of files that could not be written.
  std::vector<std::string> IndexPages(const std::vector<std::string>& pages);

  // Writes the directory page of item (at tree level) and returns its path. Throws FileError.
  std::string WriteDirectoryPage(const HelpItem& item, int level, int maxListLength) const;
  // The index search's outcome: the one hit's resolved address, else the
  // written results page's path. Throws FileError.
  std::string ShowSearchResults(std::string_view query, const std::vector<std::string>& addresses,
                                const std::string& webSearchPattern) const;

  // Puts text at the top of a history list (moved there when present).
  static void Remember(std::vector<std::string>& history, const std::string& text);

  const HelpPaths& Paths() const { return paths_; }

  std::vector<HelpItem> Content;
  std::vector<HelpItem> Bookmarks;
  KeywordIndex Index;
  std::vector<std::string> SearchHistory;   // newest first
  std::vector<std::string> AddressHistory;  // newest first

private:
  struct ContentLines {
    std::string path;  // the user's copy or the shipped one
    std::vector<std::string> lines;
  };
  // The lines of name when it exists; nothing (and a message) when it cannot be read.
  std::optional<ContentLines> ReadFile(std::string_view name, std::vector<std::string>& problems);
  void WriteIfChanged(std::string_view name, const std::string& text, std::vector<std::string>& problems);

  HelpPaths paths_;
  std::vector<std::pair<std::string, std::string>> read_;  // file name, text as read
  std::set<std::string, std::less<>> unreadable_;
};

}  // namespace stylewick
