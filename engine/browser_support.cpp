/*
 * Builds the browser table in three containers: the infos, one per named block; the browser id and
 * display-name pairs from @browsers; and an index of infos by lowercased name. The nested Reader
 * walks the file text once, cutting block names at "{" and declarations at ";" or "}", and fills
 * the first two; the index is built after it. Every load clears all three first, so a failed read
 * leaves the table empty. The lookups, support rows and Baseline helpers only read what the load
 * built.
 */
#include "browser_support.h"

#include <exception>

#include "engine/text_format.h"
#include "services/text_util.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

// "high", "low", "limited" in any case; None for anything else.
Baseline BaselineFromText(std::string_view text) {
  if (EqualsNoCase(text, "high")) return Baseline::High;
  if (EqualsNoCase(text, "low")) return Baseline::Low;
  if (EqualsNoCase(text, "limited")) return Baseline::Limited;
  return Baseline::None;
}

}  // namespace

// Reads a table file character by character with three states: the name
// before "{", a declaration inside a block, and a comment.
class TBrowserList::Reader {
public:
  explicit Reader(TBrowserList& list) : list_(list) {}
  void Read(std::string_view text);

private:
  // State only matters to comments: it records which state a comment interrupted, so that the
  // comment's end can restore it.
  enum class State { Name, Declaration, Comment };
  enum class Block { None, Browsers, Info };

  void EndName();
  void EndDeclaration();

  TBrowserList& list_;
  State state_ = State::Name;
  State beforeComment_ = State::Name;
  Block current_ = Block::None;
  Block last_ = Block::None;  // the block an empty name continues
  // An index into list_.infos_ rather than a pointer, as a later push_back may move the infos.
  size_t currentInfo_ = 0;
  size_t lastInfo_ = 0;
  std::string text_;  // the name or declaration collected so far
};

void TBrowserList::Reader::Read(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Either character is checked against both marks, so a "/" or "*" that opens or closes no
    // comment falls through and is kept as text, as in "1/2".
    if (c == '/' || c == '*') {
      if (i + 1 == text.size()) return;  // a mark cut off by the end of the file
      char next = text[i + 1];
      bool opens = state_ != State::Comment && c == '/' && next == '*';
      bool closes = state_ == State::Comment && c == '*' && next == '/';
      if (opens || closes) {
        if (opens) beforeComment_ = state_;
        state_ = opens ? State::Comment : beforeComment_;
        // Opening or closing a comment discards the text collected so far.
        text_.clear();
        ++i;
        continue;
      }
    }
    if (state_ == State::Comment) continue;
    switch (c) {
      case '{':
        EndName();
        break;
      case ';':
        EndDeclaration();
        break;
      case '}':
        // A block's last declaration needs no ";": the "}" ends it before the block is closed.
        EndDeclaration();
        current_ = Block::None;
        state_ = State::Name;
        break;
      default:
        text_ += c;
    }
  }
}

void TBrowserList::Reader::EndName() {
  std::string name = Trim(text_);
  text_.clear();
  // A bare "{" reopens the last block, so "x { browser-support-full: a; } { baseline: low; }"
  // gives one info named "x" with both values.
  if (name.empty()) {
    current_ = last_;
    currentInfo_ = lastInfo_;
  } else if (EqualsNoCase(name, "@browsers")) {
    current_ = Block::Browsers;
  } else {
    TBrowserInfo info;
    info.Name = name;
    list_.infos_.push_back(std::move(info));
    current_ = Block::Info;
    currentInfo_ = list_.infos_.size() - 1;
  }
  last_ = current_;
  lastInfo_ = currentInfo_;
  state_ = State::Declaration;
}

void TBrowserList::Reader::EndDeclaration() {
  std::string_view declaration = TrimView(text_);
  if (declaration.empty() || current_ == Block::None) {
    text_.clear();
    return;
  }
  size_t colon = declaration.find(':');
  std::string key(TrimView(declaration.substr(0, colon)));
  // Without a colon the whole text is the key and the value is empty: "chrome" in @browsers gives
  // the pair ("chrome", "").
  std::string value = colon == std::string_view::npos ? "" : Trim(declaration.substr(colon + 1));
  text_.clear();
  if (current_ == Block::Browsers) {
    list_.browsers_.emplace_back(std::move(key), std::move(value));
    return;
  }
  TBrowserInfo& info = list_.infos_[currentInfo_];
  // Keys are compared with case, unlike block names; any other key is ignored.
  if (key == "browser-support-full")
    info.Full = std::move(value);
  else if (key == "browser-support-partial")
    info.Partial = std::move(value);
  else if (key == "baseline")
    info.BaselineStatus = BaselineFromText(value);
  else if (key == "baseline-low-date")
    info.BaselineLowDate = std::move(value);
  else if (key == "baseline-high-date")
    info.BaselineHighDate = std::move(value);
}

void TBrowserList::Clear() {
  infos_.clear();
  browsers_.clear();
  byLowerName_.clear();
}

bool TBrowserList::Load(const std::string& fileName) {
  Clear();
  try {
    if (!FileExists(fileName)) return false;
    std::string bytes = ReadFileBytes(fileName);
    std::string_view text = bytes;
    // The UTF-8 byte order mark is cut so it does not become part of the first block name.
    std::string_view mark = ByteOrderMark(FileFormat::Utf8);
    if (StartsWith(text, mark)) text.remove_prefix(mark.size());
    LoadFromText(text);
    return true;
  } catch (const std::exception&) {
    // The table is an aid only: without it the panel says support is unknown.
    Clear();
    return false;
  }
}

void TBrowserList::LoadFromText(std::string_view text) {
  Clear();
  Reader(*this).Read(text);
  // Looked up for the property under the caret on every caret move.
  byLowerName_.reserve(infos_.size());
  // emplace leaves an existing key alone, so of blocks named "display" and "Display" the first is
  // found.
  for (size_t i = 0; i < infos_.size(); ++i) byLowerName_.emplace(ToLower(infos_[i].Name), i);
}

const TBrowserInfo* TBrowserList::FindBrowserInfo(std::string_view property) const {
  // Only case is folded: blanks and everything else must match the name exactly.
  auto it = byLowerName_.find(ToLower(property));
  return it == byLowerName_.end() ? nullptr : &infos_[it->second];
}

const TBrowserInfo* TBrowserList::FindValueInfo(std::string_view property, std::string_view value) const {
  std::string name(TrimView(property));
  name += ": ";
  // The key is property, colon, one blank and value, so " display " and "grid" look up "display:
  // grid".
  name += TrimView(value);
  return FindBrowserInfo(name);
}

const TBrowserInfo* TBrowserList::FindPseudoInfo(std::string_view pseudo) const {
  pseudo = TrimView(pseudo);
  if (EndsWith(pseudo, "()")) pseudo.remove_suffix(2);
  if (!StartsWith(pseudo, ":")) return nullptr;
  if (const TBrowserInfo* info = FindBrowserInfo(pseudo)) return info;
  // A name written with two colons is not retried; ":before" is tried as written and then as
  // "::before".
  if (StartsWith(pseudo, "::")) return nullptr;
  return FindBrowserInfo(":" + std::string(pseudo));
}

const TBrowserInfo* TBrowserList::FindAtRuleInfo(std::string_view name) const {
  name = TrimView(name);
  if (StartsWith(name, "@")) name.remove_prefix(1);
  // A lone "@" finds nothing; "container" and "@container" both look up "@container".
  if (name.empty()) return nullptr;
  return FindBrowserInfo("@" + std::string(name));
}

void TBrowserList::BrowserIds(std::vector<std::string>& list) const {
  for (const auto& [id, name] : browsers_) list.push_back(id);
}

std::vector<BrowserSupportRow> TBrowserList::SupportRows(const TBrowserInfo* info) const {
  std::vector<BrowserSupportRow> rows;
  // No info gives no rows at all, not one row per browser marked None.
  if (!info) return rows;
  rows.reserve(browsers_.size());
  for (const auto& [id, name] : browsers_) rows.push_back({id, name, Support(info, id)});
  return rows;
}

void TBrowserList::BrowserDisplayNames(std::vector<std::string>& list) const {
  for (const auto& [id, name] : browsers_) list.push_back(name);
}

std::vector<std::string> TBrowserList::Browsers() const {
  std::vector<std::string> lines;
  lines.reserve(browsers_.size());
  for (const auto& [id, name] : browsers_) lines.push_back(id + "=" + name);
  return lines;
}

namespace {

bool InCommaList(std::string_view list, std::string_view id) {
  for (const std::string& item : SplitCommaList(list))
    if (EqualsNoCase(item, id)) return true;
  return false;
}

}  // namespace

const char* BaselineKeyword(Baseline status) {
  switch (status) {
    case Baseline::High: return "high";
    case Baseline::Low: return "low";
    case Baseline::Limited: return "limited";
    case Baseline::None: break;
  }
  return "none";
}

std::string BaselineDescription(const TBrowserInfo* info) {
  if (!info) return "unknown";
  const std::string& low = info->BaselineLowDate;
  const std::string& high = info->BaselineHighDate;
  switch (info->BaselineStatus) {
    case Baseline::High: {
      std::string dates;
      if (!low.empty()) dates = "newly available " + low;
      // With only the widely available date the text is "widely available (widely available
      // 2018-03-30)".
      if (!high.empty()) dates += (dates.empty() ? "" : ", ") + std::string("widely available ") + high;
      return "widely available" + (dates.empty() ? "" : " (" + dates + ")");
    }
    case Baseline::Low: return "newly available" + (low.empty() ? "" : " since " + low);
    case Baseline::Limited: return "limited availability (not Baseline)";
    case Baseline::None: break;
  }
  return "unknown";
}

BrowserSupport TBrowserList::Support(const TBrowserInfo* info, std::string_view browserId) {
  if (!info) return BrowserSupport::None;
  // Full is checked first, so an id in both lists counts as full support.
  if (InCommaList(info->Full, browserId)) return BrowserSupport::Full;
  if (InCommaList(info->Partial, browserId)) return BrowserSupport::Partial;
  return BrowserSupport::None;
}

}  // namespace stylewick
