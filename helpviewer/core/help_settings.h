#pragma once
// The viewer's settings ("help.cfg"), read at start and written at exit. The
// toolbar and dock layout lies in the same file under keys beginning "HS";
// the window writes that part itself.

#include <string>
#include <string_view>

#include "services/ini_file.h"

namespace stylewick {

// The toolbar items "Buttons" shows or hides, in its order.
namespace helpbutton {
constexpr int Open = 0, Back = 1, Forward = 2, Refresh = 3, Stop = 4, Home = 5, PageSetup = 6, Print = 7,
              Bookmarks = 8, Favorites = 9, History = 10, Count = 11;
}

inline constexpr std::string_view kDefaultWebSearch = "https://www.google.com/search?q=%s";

struct HelpSettings {
  int Left = 10, Top = 10, Width = 780, Height = 580;  // "Heigth" in the file
  bool Maximized = false;
  bool ShowIndex = true, ShowFavorites = true, ShowHistory = true, ShowLinks = true, ShowFulltext = true;
  bool EditToolbar = true, AddressBar = true, NavigationPanel = true;
  bool LargeImages = false, ImageCaptions = false;
  std::string DefaultPage = "Documentation/Introduction.htm";  // relative to the help root; empty: blank page
  std::string Buttons = "11111111111";
  int FontSize = 1;  // 0 small, 1 normal, 2 large
  int MaxListLength = 1000;
  std::string WebSearch = std::string(kDefaultWebSearch);  // "%s": the encoded query
  std::string SearchFor = "phrase";
  bool CaseSensitive = false, WholeWords = false, RegExp = false;
  int Priority = 3;  // 0 Idle .. 6 Realtime

  // A missing key keeps its default.
  void Read(const IniFile& ini);
  // Position and size only when not maximized.
  void Write(IniFile& ini) const;

  // Whether the toolbar item is shown: "0" at its place hides it, a missing place leaves it shown.
  bool ButtonShown(int button) const;
};

// The web search address for query: "%s" in pattern replaced by the query in
// double quotes, percent-encoded.
std::string WebSearchAddress(std::string_view pattern, std::string_view query);

}  // namespace stylewick
