/*
 * Maps HelpSettings fields to keys in sections of an IniFile. Each key is read with the field's
 * current value as its default, so a missing key changes nothing, and it is written back under the
 * same key. On write, the Buttons string is rebuilt from ButtonShown, so it has exactly one digit
 * per toolbar item. WebSearchAddress fills a search pattern with the encoded, quoted query.
 */
#include "helpviewer/core/help_settings.h"

#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr const char* kStyle = "Style";
constexpr const char* kTabs = "Tabs";
constexpr const char* kEdit = "Edit mode";
constexpr const char* kImages = "Images";
constexpr const char* kDefaults = "Defaults";
constexpr const char* kFulltext = "FulltextSearch";

// Percent-encodes every byte except the URL unreserved set (letters, digits, "-", "_", ".", "~");
// e.g. a blank becomes "%20" and a double quote "%22". Each byte of a multi-byte UTF-8 character
// is encoded on its own.
std::string PercentEncode(std::string_view text) {
  static const char* const hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      // High nibble first, then low nibble; e.g. the byte 0xC3 gives "%C3".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

void HelpSettings::Read(const IniFile& ini) {
  Left = ini.ReadInteger(kStyle, "Left", Left);
  Top = ini.ReadInteger(kStyle, "Top", Top);
  Width = ini.ReadInteger(kStyle, "Width", Width);
  // The key is "Heigth" in both Read and Write; changing it in only one would lose the stored
  // height.
  Height = ini.ReadInteger(kStyle, "Heigth", Height);
  Maximized = ini.ReadBool(kStyle, "Maximized", Maximized);
  ShowIndex = ini.ReadBool(kTabs, "Index", ShowIndex);
  ShowFavorites = ini.ReadBool(kTabs, "Favorites", ShowFavorites);
  ShowHistory = ini.ReadBool(kTabs, "History", ShowHistory);
  ShowLinks = ini.ReadBool(kTabs, "Links", ShowLinks);
  ShowFulltext = ini.ReadBool(kTabs, "Fulltext", ShowFulltext);
  EditToolbar = ini.ReadBool(kEdit, "Enabled", EditToolbar);
  AddressBar = ini.ReadBool(kEdit, "Address", AddressBar);
  NavigationPanel = ini.ReadBool(kEdit, "Navi", NavigationPanel);
  LargeImages = ini.ReadBool(kImages, "Large", LargeImages);
  ImageCaptions = ini.ReadBool(kImages, "Captions", ImageCaptions);
  // Older files store the page with "\".
  DefaultPage = ReplaceAll(ini.ReadString(kDefaults, "DefaultPage", DefaultPage), "\\", "/");
  Buttons = ini.ReadString(kDefaults, "Buttons", Buttons);
  // FontSize and Priority are passed bounds (0 to 2, 0 to 6) as extra arguments, matching their
  // ranges in the header; the other integers get none.
  FontSize = ini.ReadInteger(kDefaults, "FontSize", FontSize, 0, 2);
  MaxListLength = ini.ReadInteger(kDefaults, "MaxListLength", MaxListLength);
  WebSearch = ini.ReadString(kDefaults, "WebSearch", WebSearch);
  SearchFor = ini.ReadString(kFulltext, "SearchFor", SearchFor);
  CaseSensitive = ini.ReadBool(kFulltext, "CaseSensitive", CaseSensitive);
  WholeWords = ini.ReadBool(kFulltext, "WholeWords", WholeWords);
  RegExp = ini.ReadBool(kFulltext, "RegExp", RegExp);
  Priority = ini.ReadInteger(kFulltext, "Priority", Priority, 0, 6);
}

void HelpSettings::Write(IniFile& ini) const {
  // While maximized, the normal-window position and size already in ini are not overwritten.
  if (!Maximized) {
    ini.WriteInteger(kStyle, "Left", Left);
    ini.WriteInteger(kStyle, "Top", Top);
    ini.WriteInteger(kStyle, "Width", Width);
    ini.WriteInteger(kStyle, "Heigth", Height);
  }
  ini.WriteBool(kStyle, "Maximized", Maximized);
  ini.WriteBool(kTabs, "Index", ShowIndex);
  ini.WriteBool(kTabs, "Favorites", ShowFavorites);
  ini.WriteBool(kTabs, "History", ShowHistory);
  ini.WriteBool(kTabs, "Links", ShowLinks);
  ini.WriteBool(kTabs, "Fulltext", ShowFulltext);
  ini.WriteBool(kEdit, "Enabled", EditToolbar);
  ini.WriteBool(kEdit, "Address", AddressBar);
  ini.WriteBool(kEdit, "Navi", NavigationPanel);
  ini.WriteBool(kImages, "Large", LargeImages);
  ini.WriteBool(kImages, "Captions", ImageCaptions);
  ini.WriteString(kDefaults, "DefaultPage", DefaultPage);
  std::string buttons;
  // One '0' or '1' per item from Open to History; e.g. a stored "101" is written back as
  // "10111111111".
  for (int i = 0; i < helpbutton::Count; ++i) buttons += ButtonShown(i) ? '1' : '0';
  ini.WriteString(kDefaults, "Buttons", buttons);
  ini.WriteInteger(kDefaults, "FontSize", FontSize);
  ini.WriteInteger(kDefaults, "MaxListLength", MaxListLength);
  ini.WriteString(kDefaults, "WebSearch", WebSearch);
  ini.WriteString(kFulltext, "SearchFor", SearchFor);
  ini.WriteBool(kFulltext, "CaseSensitive", CaseSensitive);
  ini.WriteBool(kFulltext, "WholeWords", WholeWords);
  ini.WriteBool(kFulltext, "RegExp", RegExp);
  ini.WriteInteger(kFulltext, "Priority", Priority);
}

bool HelpSettings::ButtonShown(int button) const {
  // Any character other than '0' shows the item, and so do negative indices and indices past the
  // string.
  return button < 0 || size_t(button) >= Buttons.size() || Buttons[size_t(button)] != '0';
}

std::string WebSearchAddress(std::string_view pattern, std::string_view query) {
  // The trimmed query is quoted before encoding, and every "%s" is replaced; e.g. "...?q=%s" with
  // " a b " gives "...?q=%22a%20b%22".
  return ReplaceAll(pattern, "%s", PercentEncode("\"" + Trim(query) + "\""));
}

}  // namespace stylewick
