#pragma once
// Which browsers support a property fully, partly or not at all, read from the
// browser support table ("data/css/browsers.all"). The file uses block syntax
// like a stylesheet: "@browsers { id: display name; ... }" lists the browsers,
// every other block names one property and gives "browser-support-full" and
// "browser-support-partial" as comma lists of browser ids.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stylewick {

struct TBrowserInfo {
  std::string Name;     // the property it describes, as written in the file
  std::string Full;     // comma list of browser ids with full support
  std::string Partial;  // comma list of browser ids with partial support
};

enum class BrowserSupport { None, Partial, Full };

class TBrowserList {
public:
  // Clears the table and reads fileName. A missing or unreadable file leaves
  // the table empty; returns whether the file was read. Never throws.
  bool Load(const std::string& fileName);
  // Clears the table and reads the text of a table file.
  void LoadFromText(std::string_view text);
  void Clear();

  // The first info whose name equals property ignoring case; nullptr when none.
  const TBrowserInfo* FindBrowserInfo(std::string_view property) const;

  // Append the ids, or the display names, of the browsers in file order.
  void BrowserIds(std::vector<std::string>& list) const;
  void BrowserDisplayNames(std::vector<std::string>& list) const;

  // Full when browserId is in info's full list, else partial when it is in the
  // partial list, else none (ids compared ignoring case; none for no info).
  static BrowserSupport Support(const TBrowserInfo* info, std::string_view browserId);

  const std::vector<TBrowserInfo>& Infos() const { return infos_; }
  // The browsers as "id=display name" lines, in file order.
  std::vector<std::string> Browsers() const;

private:
  class Reader;

  std::vector<TBrowserInfo> infos_;
  std::vector<std::pair<std::string, std::string>> browsers_;  // id, display name
  std::unordered_map<std::string, size_t> byLowerName_;       // first info per name
};

}  // namespace stylewick
