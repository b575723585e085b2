/*
 * Keeps the four recent-item lists and stores them as numbered "ItemN" keys in their own sections.
 * Add, Remove and Read keep each list free of repeats and within its capacity, comparing file
 * entries in their normalized absolute form. Load reads every section from one parse of the file.
 * Save rewrites the four sections through one Update.
 */
#include "editor/core/config/config_recent_files.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "editor/core/config/config_files.h"
#include "services/ini_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr std::string_view kItemKey = "Item";

// The number of an "ItemN" key, N >= 1; 0 for any other key.
int ItemNumber(std::string_view key) {
  // The prefix test ignores case, so "item2" counts as number 2.
  if (!StartsWithNoCase(key, kItemKey)) return 0;
  std::string_view digits = key.substr(kItemKey.size());
  // "Item" alone and "Item2a" both give 0 and are skipped.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return 0;
  std::optional<int> n = ParseConfigInteger(digits);
  return n && *n >= 1 ? *n : 0;
}

constexpr std::string_view kFilesSection = "MRU", kUrlsSection = "MRU_URL", kDirectoriesSection = "MRU_DIR",
                           kHtmlFilesSection = "MRU_HTM";

}  // namespace

std::string RecentList::Normalized(const std::string& item) const {
  // URL and directory lists compare and store the text exactly.
  if (!filePaths_) return item;
  std::filesystem::path path(item);
  std::error_code ec;
  if (!path.is_absolute()) path = std::filesystem::absolute(path, ec);
  // lexically_normal collapses "." and ".." parts, so "/a/b/../c" and "/a/c" become one entry.
  return path.lexically_normal().string();
}

void RecentList::Add(const std::string& item) {
  if (Trim(item).empty() || item.find_first_of("\r\n") != std::string::npos) return;
  std::string entry = Normalized(item);
  // Dropping the equal entry first makes re-adding an item move it to the front instead of listing
  // it twice.
  std::erase(items_, entry);
  items_.insert(items_.begin(), std::move(entry));
  if (items_.size() > capacity_) items_.resize(capacity_);
}

void RecentList::Remove(const std::string& item) {
  std::erase(items_, item);
  // Both forms are erased, so an item given either as stored or as first entered is removed.
  std::erase(items_, Normalized(item));
}

void RecentList::Read(const IniFile& ini, std::string_view section) {
  items_.clear();
  // A std::map orders entries by number, not by key text: Item2 comes before Item10.
  std::map<int, std::string> numbered;  // the first of a repeated number counts
  for (const std::string& line : ini.ReadSectionValues(section)) {
    auto [key, value] = SplitAtFirst(line, '=');
    int n = ItemNumber(key);
    if (n > 0) numbered.emplace(n, std::string(value));
  }
  for (const auto& [n, value] : numbered) {
    // Reading stops at capacity; empty values take no slot.
    if (items_.size() == capacity_) break;
    if (value.empty()) continue;
    std::string entry = Normalized(value);
    // Two numbers naming the same normalized path keep only the lower one: Item1=a, Item2=a,
    // Item3=b gives a, b.
    if (std::find(items_.begin(), items_.end(), entry) == items_.end()) items_.push_back(std::move(entry));
  }
}

void RecentList::Write(IniFile& ini, std::string_view section) const {
  ini.EraseSection(section);
  int n = 0;
  // n grows only on a successful write, so an item TryWriteString refuses leaves no gap in the
  // numbering.
  for (const std::string& item : items_)
    if (TryWriteString(ini, section, std::string(kItemKey) + ConfigIntegerText(n + 1), item)) ++n;
}

void RecentLists::Load(ConfigFiles& files) {
  IniFile ini;
  files.Load(configfile::RecentLists, ini);
  Files.Read(ini, kFilesSection);
  Urls.Read(ini, kUrlsSection);
  Directories.Read(ini, kDirectoriesSection);
  HtmlFiles.Read(ini, kHtmlFilesSection);
}

bool RecentLists::Save(ConfigFiles& files) const {
  return files.Update(configfile::RecentLists, [this](IniFile& ini) {
    Files.Write(ini, kFilesSection);
    Urls.Write(ini, kUrlsSection);
    Directories.Write(ini, kDirectoriesSection);
    HtmlFiles.Write(ini, kHtmlFilesSection);
  });
}

}  // namespace stylewick
