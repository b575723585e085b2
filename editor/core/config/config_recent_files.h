#pragma once
// The four recent-item lists of the "File" menu, kept in "mru_files.cfg":
// stylesheet files ("MRU"), URLs ("MRU_URL"), directories ("MRU_DIR") and
// HTML files ("MRU_HTM"), each newest first.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class ConfigFiles;
class IniFile;

inline constexpr size_t kRecentListCapacity = 10;

class RecentList {
public:
  // Lists of files hold cleaned absolute paths; the others keep the text as entered.
  explicit RecentList(bool filePaths, size_t capacity = kRecentListCapacity)
      : filePaths_(filePaths), capacity_(capacity) {}

  // Puts item first, dropping an equal entry and whatever falls off the end.
  // Empty items and items with a line break are not taken.
  void Add(const std::string& item);
  void Remove(const std::string& item);
  void Clear() { items_.clear(); }
  const std::vector<std::string>& Items() const { return items_; }

  // Keys "Item1", "Item2", ... in the order of their numbers; other keys,
  // empty values and repeats are skipped.
  void Read(const IniFile& ini, std::string_view section);
  // Replaces the section by the list.
  void Write(IniFile& ini, std::string_view section) const;

private:
  std::string Normalized(const std::string& item) const;

  bool filePaths_;
  size_t capacity_;
  std::vector<std::string> items_;
};

struct RecentLists {
  RecentList Files{true};
  RecentList Urls{false};
  RecentList Directories{false};
  RecentList HtmlFiles{true};

  // Read when the main window is created; missing file: empty lists.
  void Load(ConfigFiles& files);
  // Written when it is destroyed; the file's other sections stay.
  bool Save(ConfigFiles& files) const;
};

}  // namespace stylewick
