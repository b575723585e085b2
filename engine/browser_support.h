#pragma once
// Which browsers support a property fully, partly or not at all, read from the
// browser support table ("data/css/browsers.all"). The file uses block syntax
// like a stylesheet: "@browsers { id: display name; ... }" lists the browsers,
// every other block names one property and gives "browser-support-full" and
// "browser-support-partial" as comma lists of browser ids, and its Baseline
// status: "baseline" (high, low or limited) with "baseline-low-date" and
// "baseline-high-date" (YYYY-MM-DD). Blocks also describe value keywords
// ("display: grid"), pseudo-classes and pseudo-elements (":has",
// "::backdrop") and at-rules ("@container").

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stylewick {

// Whether a feature works in every major browser: widely available (High),
// newly available (Low), not yet (Limited); None when the table does not say.
enum class Baseline { None, Limited, Low, High };

struct TBrowserInfo {
  std::string Name;     // the property it describes, as written in the file
  std::string Full;     // comma list of browser ids with full support
  std::string Partial;  // comma list of browser ids with partial support
  Baseline BaselineStatus = Baseline::None;
  std::string BaselineLowDate;   // when it became newly available; "" when unknown
  std::string BaselineHighDate;  // when it became widely available; "" when unknown
};

enum class BrowserSupport { None, Partial, Full };

// One browser of the table and how far it supports a feature.
struct BrowserSupportRow {
  std::string Id;
  std::string Name;  // the display name
  BrowserSupport Support = BrowserSupport::None;
};

// "high", "low", "limited" as the table writes them; "none" for None.
const char* BaselineKeyword(Baseline status);
// The status in words with its dates: "widely available (newly available
// 2015-09-30, widely available 2018-03-30)", "newly available since
// 2024-03-05", "limited availability (not Baseline)"; "unknown" for no info
// or no status.
std::string BaselineDescription(const TBrowserInfo* info);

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
  // The info of a property's value keyword ("display: grid"), blanks around
  // both ignored.
  const TBrowserInfo* FindValueInfo(std::string_view property, std::string_view value) const;
  // The info of a pseudo-class or pseudo-element as written (":hover",
  // "::backdrop", ":has()"); one colon also finds a pseudo-element, as the
  // CSS 2 ones (":before") are still written.
  const TBrowserInfo* FindPseudoInfo(std::string_view pseudo) const;
  // The info of an at-rule, with or without its "@".
  const TBrowserInfo* FindAtRuleInfo(std::string_view name) const;

  // Every browser in file order with its support for info; none for no info.
  std::vector<BrowserSupportRow> SupportRows(const TBrowserInfo* info) const;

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
