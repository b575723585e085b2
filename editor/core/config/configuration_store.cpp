/*
 * Reads and writes "config.cfg" through one list of keys, VisitSettings, walked by either
 * SettingsReader or SettingsWriter, so reading and writing share key names, order and ranges. The
 * same file also holds the main window's sections, handled the same way by VisitWindowSettings,
 * plus platform sections kept as raw entries. Each load first resets its values to the field
 * defaults, then overlays what the file holds. Each save goes through ConfigFiles::Update, which
 * gets a callback that writes into the IniFile it passes. ApplyToDocument then copies the
 * formatter settings to documents and loads the chosen specification file into their dictionary.
 */
#include "editor/core/config/configuration_store.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "editor/core/url_fetch.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/level_table_file.h"
#include "engine/messages.h"
#include "engine/spec_file.h"
#include "services/file_io.h"
#include "services/ini_file.h"

namespace stylewick {

namespace {

// What a stored text must look like to be used.
enum class TextRule {
  Any,
  NotEmpty,
  FileName,           // a plain file name: no folder part
  ValidatorWarnings,  // "2", "1", "0" or "no"; anything else reads as "1"
  HttpAddress,        // http:// or https:// and a host
};

// FileName rejects "css/x.lex", "." and "..", so a stored name can only point inside data/css/.
bool Acceptable(const std::string& text, TextRule rule) {
  switch (rule) {
    case TextRule::Any:
      return true;
    case TextRule::NotEmpty:
      return !text.empty();
    case TextRule::FileName:
      return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos &&
             text.find('\0') == std::string::npos;
    case TextRule::ValidatorWarnings:
      return text == "2" || text == "1" || text == "0" || text == "no";
    case TextRule::HttpAddress:
      return IsFetchableUrl(text);
  }
  // Reached only for a value outside the enumerators: such a text is refused.
  return false;
}

// Direct colours are 0x00BBGGRR; any value with the top bit set names a
// system colour and is kept as it is.
bool IsStorableColor(int value) { return value < 0 || value <= 0xFFFFFF; }

// The bits are kept as they are: -2147483633 becomes 0x8000000F, a system colour reference, and
// 255 stays 0x000000FF.
ColorValue ColorFromInteger(int value) { return static_cast<ColorValue>(static_cast<uint32_t>(value)); }
// The exact inverse of ColorFromInteger, so a colour written and read back is unchanged.
int IntegerFromColor(ColorValue color) { return static_cast<int32_t>(color); }

std::optional<ColorValue> ParseColor(std::string_view text) {
  std::optional<int> value = ParseConfigInteger(text);
  // 16777216 (0x1000000) is neither a direct colour nor a system one and is refused; the caller
  // then keeps its default.
  if (!value || !IsStorableColor(*value)) return std::nullopt;
  return ColorFromInteger(*value);
}

std::string FontStyleText(const FontStyleValue& font) {
  // {8421504, 0} is written as "8421504,0".
  return ConfigIntegerText(IntegerFromColor(font.Color)) + "," + ConfigIntegerText(font.Style);
}

std::string NavigatorText(const NavigatorSettings& n) {
  // {5, 1} is written as "5|1".
  return ConfigIntegerText(n.Visibility) + "|" + ConfigIntegerText(n.Grouping);
}

// A part of a composite value; keeps value when the part is not a number in min..max.
template <class T>
void ReadPart(std::string_view text, T& value, int min, int max) {
  std::optional<int> n = ParseConfigInteger(text);
  // A number outside min..max, such as style 4, leaves value as it was.
  if (n && *n >= min && *n <= max) value = static_cast<T>(*n);
}

// Reads each visited key into its field. Fields hold their defaults
// beforehand; a missing, malformed or out-of-range value leaves the default.
class SettingsReader {
public:
  // Lets VisitWindowSettings tell reading from writing at compile time.
  static constexpr bool kWriting = false;
  explicit SettingsReader(const IniFile& ini) : ini_(ini) {}

  void Section(std::string_view name) { section_ = name; }
  template <class T>
  void Int(std::string_view key, T& value, int min, int max) {
    // The field's current value, which is its default, is the fallback; the cast through int lets
    // T be any field type stored as a number.
    value = static_cast<T>(ini_.ReadInteger(section_, key, static_cast<int>(value), min, max));
  }
  void Bool(std::string_view key, bool& value) { value = ini_.ReadBool(section_, key, value); }
  void Text(std::string_view key, std::string& value, TextRule rule) {
    // A missing key returns here, so only a present but unacceptable Warnings value turns into
    // "1"; other rules keep the default.
    if (!ini_.ValueExists(section_, key)) return;
    std::string text = ini_.ReadString(section_, key, "");
    if (Acceptable(text, rule))
      value = std::move(text);
    else if (rule == TextRule::ValidatorWarnings)
      value = "1";  // what the options dialog shows for it, and so what is sent
  }
  void Color(std::string_view key, ColorValue& value) {
    // A missing key reads as "", which does not parse, so the default stays.
    if (auto color = ParseColor(ini_.ReadString(section_, key, ""))) value = *color;
  }
  // Colour and style each fall back on their own.
  void FontStyle(std::string_view key, FontStyleValue& value) {
    if (!ini_.ValueExists(section_, key)) return;
    std::string text = ini_.ReadString(section_, key, "");
    auto [color, style] = SplitAtFirst(text, ',');
    if (auto c = ParseColor(color)) value.Color = *c;
    // "abc,2" keeps the default colour and takes style 2; "255,9" takes the colour and keeps the
    // style.
    ReadPart(style, value.Style, 0, 3);
  }
  void Navigator(std::string_view key, NavigatorSettings& value) {
    if (!ini_.ValueExists(section_, key)) return;
    std::string text = ini_.ReadString(section_, key, "");
    auto [bits, grouping] = SplitAtFirst(text, '|');
    // 0..15 is every combination of the four visibility bits.
    ReadPart(bits, value.Visibility, 0, 15);
    ReadPart(grouping, value.Grouping, 0, 2);
  }
  // Reading skips write-only keys, so their stored values are never used.
  void WriteOnly(std::string_view, std::string_view) {}

private:
  // A reference: the IniFile must outlive the reader, as it does inside each load.
  const IniFile& ini_;
  std::string section_;
};

class SettingsWriter {
public:
  static constexpr bool kWriting = true;
  explicit SettingsWriter(IniFile& ini) : ini_(ini) {}

  void Section(std::string_view name) { section_ = name; }
  template <class T>
  void Int(std::string_view key, const T& value, int, int) {
    // The range is not checked on writing; whatever the field holds is stored.
    ini_.WriteInteger(section_, key, static_cast<int>(value));
  }
  void Bool(std::string_view key, bool value) { ini_.WriteBool(section_, key, value); }
  // A text the file cannot hold (a line break) leaves the stored one.
  void Text(std::string_view key, const std::string& value, TextRule) { TryWriteString(ini_, section_, key, value); }
  // Written signed, so system colours appear as negative numbers, which ParseColor accepts on
  // reading.
  void Color(std::string_view key, ColorValue value) { ini_.WriteInteger(section_, key, IntegerFromColor(value)); }
  void FontStyle(std::string_view key, const FontStyleValue& value) {
    ini_.WriteString(section_, key, FontStyleText(value));
  }
  void Navigator(std::string_view key, const NavigatorSettings& value) {
    ini_.WriteString(section_, key, NavigatorText(value));
  }
  // Writes the fixed value at its place in key order.
  void WriteOnly(std::string_view key, std::string_view value) { ini_.WriteString(section_, key, value); }

private:
  IniFile& ini_;
  std::string section_;
};

// Every settings key with its range, in file order. Defaults are the fields'
// initial values.
template <class V, class C>
void VisitSettings(V& v, C& c) {
  // Adding, renaming or re-ranging a key here changes reading and writing together; C is
  // ConfigurationValues, const when writing.
  v.Section("Formatter");
  auto& f = c.Formatter;
  v.Int("FormatType", f.FormatType, 0, 1);
  v.Int("Indent", f.Indent, 0, 64);
  v.Bool("AlignValues", f.AlignValues);
  v.Bool("AddEmptyLines", f.AddEmptyLines);
  v.Int("PropertyCase", f.PropertyCase, 0, 2);
  v.Bool("SelectorFormatterEnabled", f.SelectorFormatterEnabled);
  v.Int("NamenCase", f.NamenCase, 0, 2);
  v.Int("AttributesCase", f.AttributesCase, 0, 2);
  v.Int("WrapAt", f.WrapAt, 0, 10000);
  v.Int("ModifyNamedColors", f.ModifyNamedColors, 0, 3);
  v.Int("ModifySystemColors", f.ModifySystemColors, 0, 3);
  v.Int("ModifyCommonColors", f.ModifyCommonColors, 0, 3);

  v.Section("Lexer");
  v.Text("GlobalLexer", c.Lexer.GlobalLexer, TextRule::FileName);
  v.Int("OutputLevel", c.Lexer.OutputLevel, 0, 3);
  v.Text("DefaultHighlighter", c.Lexer.DefaultHighlighter, TextRule::FileName);

  v.Section("Parser");
  auto& p = c.Parser;
  v.Int("OutputSorting", p.OutputSorting, 0, 3);
  v.Bool("PreviewFileOnly", p.PreviewFileOnly);
  v.Navigator("NavigatorSettings", p.Navigator);
  v.Bool("HideEmptyCategories", p.HideEmptyCategories);
  v.Bool("SpellingEnabled", p.SpellingEnabled);
  v.Bool("FocusEditor", p.FocusEditor);

  v.Section("Inspector");
  auto& i = c.Inspector;
  v.Text("PIFontName", i.PIFontName, TextRule::NotEmpty);
  v.Int("PIFontSize", i.PIFontSize, 4, 96);
  v.Int("PIRowHeight", i.PIRowHeight, 8, 200);
  v.Bool("PIMakeAllRevertable", i.PIMakeAllRevertable);
  v.Bool("PIUseCustomGroup", i.PIUseCustomGroup);
  v.Text("PICustomGroupName", i.PICustomGroupName, TextRule::NotEmpty);
  v.Bool("PIEnableDoubleClicks", i.PIEnableDoubleClicks);
  v.Bool("PICursorPainting", i.PICursorPainting);
  v.Bool("PIBorderPainting", i.PIBorderPainting);
  v.Bool("DisplayColorsInAutocomplete", i.DisplayColorsInAutocomplete);
  v.Bool("AllowResizingAutocomplete", i.AllowResizingAutocomplete);
  v.Bool("DisplayTitleAutocomplete", i.DisplayTitleAutocomplete);
  v.Bool("SubmitPropertyBySpace", i.SubmitPropertyBySpace);
  v.Bool("SubmitValueBySpace", i.SubmitValueBySpace);
  v.Int("CloseWithSemicolon", i.CloseWithSemicolon, 0, 2);
  v.Bool("AutoSubmitValue", i.AutoSubmitValue);
  v.Bool("AutocompleteDisabled", i.AutocompleteDisabled);
  // Keys and Fonts slots are paired by index, so the two arrays must stay in the same order.
  for (int k = 0; k < kInspectorFontCount; ++k) v.FontStyle(kInspectorFontKeys[k], i.Fonts[k]);

  v.Section("CodeFolding");
  v.Bool("FoldingEnabled", c.CodeFolding.FoldingEnabled);
  v.Color("FoldingBGColor", c.CodeFolding.FoldingBGColor);
  v.Color("FoldingLineColor", c.CodeFolding.FoldingLineColor);
  v.Int("FoldingLineStyle", c.CodeFolding.FoldingLineStyle, 0, 1);
  v.Int("FoldingImagesStyle", c.CodeFolding.FoldingImagesStyle, 0, 2);

  v.Section("PreviewGenerator");
  auto& g = c.PreviewGenerator;
  v.Int("StyleInsertMethod", g.StyleInsertMethod, 0, 1);
  v.Bool("AlwaysSavePreviewFile", g.AlwaysSavePreviewFile);
  v.Bool("PreviewOnTheFly", g.PreviewOnTheFly);
  v.Bool("RemovePositioning", g.RemovePositioning);
  v.Bool("CreateSampleLists", g.CreateSampleLists);
  v.Bool("CreateSampleTables", g.CreateSampleTables);
  v.Bool("UseDivTags", g.UseDivTags);
  v.Bool("IgnorePageAndMedia", g.IgnorePageAndMedia);
  v.Text("DefaultTarget", g.DefaultTarget, TextRule::NotEmpty);
  v.Int("DefaultUnits", g.DefaultUnits, 0, 8);
  v.Int("PreviewDocType", g.PreviewDocType, 0, 7);

  v.Section("Print");
  v.Bool("pPrintHeader", c.Print.pPrintHeader);
  v.Bool("pPrintLineNums", c.Print.pPrintLineNums);
  v.Bool("pSyntaxPrint", c.Print.pSyntaxPrint);
  v.Bool("pUseColor", c.Print.pUseColor);
  v.Bool("pWrapLines", c.Print.pWrapLines);
  v.Int("pLeftMargin", c.Print.pLeftMargin, 0, 500);

  v.Section("W3C");
  v.Text("Warnings", c.W3C.Warnings, TextRule::ValidatorWarnings);
  v.Text("Profile", c.W3C.Profile, TextRule::NotEmpty);
  v.Text("Media", c.W3C.Media, TextRule::NotEmpty);
  v.Text("ServiceAddress", c.W3C.ServiceAddress, TextRule::HttpAddress);

  v.Section("Internal");
  v.Int("LivetimeEntry", c.Internal.LivetimeEntry, 0, 36500);
  v.Bool("UseClipboardCLRF", c.Internal.UseClipboardCLRF);

  v.Section("Sweeper");
  v.Int("CleanProperties", c.Sweeper.CleanProperties, 0, 2);
  v.Int("CleanValues", c.Sweeper.CleanValues, 0, 2);
  v.Int("CleanAtRules", c.Sweeper.CleanAtRules, 0, 2);
  v.Bool("UseSameFile", c.Sweeper.UseSameFile);

  v.Section("EditorOptions");
  auto& o = c.Editor.Options;
  v.Bool("oAutoIndent", o.oAutoIndent);
  v.Bool("oDragAndDropEditing", o.oDragAndDropEditing);
  // Always stores "0"; reading ignores the key.
  v.WriteOnly("oDragAndDropFiles", "0");
  v.Bool("oNoSelection", o.oNoSelection);
  v.Bool("oNoCaret", o.oNoCaret);
  v.Bool("oWantTabs", o.oWantTabs);
  v.Bool("oSmartTabs", o.oSmartTabs);
  v.Bool("oAltSetsColumnMode", o.oAltSetsColumnMode);
  v.Bool("oHalfPageScroll", o.oHalfPageScroll);
  v.Bool("oScrollByOneLess", o.oScrollByOneLess);
  v.Bool("oScrollPastEOF", o.oScrollPastEOF);
  v.Bool("oScrollPastEOL", o.oScrollPastEOL);
  v.Bool("oShowScrollHint", o.oShowScrollHint);
  v.Bool("oTabsToSpaces", o.oTabsToSpaces);
  v.Bool("oTrimTrailingSpaces", o.oTrimTrailingSpaces);
  v.Bool("oKeepCaretX", o.oKeepCaretX);
  v.Bool("oSmartTabDelete", o.oSmartTabDelete);
  v.Bool("oEnhanceHomeKey", o.oEnhanceHomeKey);
  v.Bool("oGroupUndo", o.oGroupUndo);
  v.Bool("oDisableScrollArrows", o.oDisableScrollArrows);
  v.Bool("oHideShowScrollbars", o.oHideShowScrollbars);
  v.Bool("oShowSpecialChars", o.oShowSpecialChars);

  v.Section("Gutter");
  auto& e = c.Editor;
  v.Color("GutterColor", e.GutterColor);

  v.Section("EditorCommon");
  v.Int("ExtraLines", e.ExtraLines, 0, 100);
  v.Int("TabWidth", e.TabWidth, 1, 64);
  v.Text("EditorFontName", e.EditorFontName, TextRule::NotEmpty);
  v.Int("EditorFontSize", e.EditorFontSize, 4, 96);
  v.Bool("EditorMatchBrackets", e.EditorMatchBrackets);
  v.Color("EditorMatchBracketsColor", e.EditorMatchBracketsColor);
  v.Bool("EditorAutoIndent", e.EditorAutoIndent);
  v.Bool("EditorWordWrap", e.EditorWordWrap);
}

template <class V, class W>
void VisitWindowSettings(V& v, W& w) {
  v.Section("Style");
  v.Text("Theme", w.Theme, TextRule::NotEmpty);
  v.Bool("Maximized", w.Maximized);
  // A maximised window leaves the size it had before.
  if (!V::kWriting || !w.Maximized) {
    v.Int("Left", w.Left, -100000, 100000);
    v.Int("Top", w.Top, -100000, 100000);
    v.Int("Width", w.Width, 100, 100000);
    // The key is spelled "Heigth", as LoadWindowSettings also checks; changing it would lose
    // stored heights.
    v.Int("Heigth", w.Height, 100, 100000);
  }
  v.Section("Interface");
  v.Bool("RulerVisible", w.RulerVisible);
  v.Bool("RulerOnBottom", w.RulerOnBottom);
  v.Int("PropColumnWidth", w.PropColumnWidth, 10, 10000);
  v.Int("MessageColumnWidth", w.MessageColumnWidth, 10, 10000);
  v.Int("CharColumnWidth", w.CharColumnWidth, 10, 10000);
  v.Int("InfoColumnWidth", w.InfoColumnWidth, 10, 10000);
}

bool IsPlatformSection(std::string_view name) {
  // Prefixes match ignoring case, so "css_attrs" counts as a platform section.
  return std::any_of(kPlatformSectionPrefixes.begin(), kPlatformSectionPrefixes.end(),
                     [&](std::string_view prefix) { return StartsWithNoCase(name, prefix); });
}

std::vector<PlatformSection> ReadPlatformSections(const IniFile& ini) {
  std::vector<PlatformSection> sections;
  for (const std::string& name : ini.Sections()) {
    if (!IsPlatformSection(name)) continue;
    PlatformSection& s = sections.emplace_back(PlatformSection{name, {}});
    for (const std::string& line : ini.ReadSectionValues(name)) {
      // Only the first "=" splits, so a value containing "=" is kept whole.
      auto [key, value] = SplitAtFirst(line, '=');
      s.Entries.emplace_back(std::string(key), std::string(value));
    }
  }
  return sections;
}

void WritePlatformSections(IniFile& ini, const std::vector<PlatformSection>& sections) {
  for (const PlatformSection& s : sections) {
    // A section without a known prefix is never written, so this can touch no settings section.
    if (!IsPlatformSection(s.Name)) continue;
    // Erasing first drops keys the component no longer holds; platform sections absent from the
    // list stay in the file untouched.
    ini.EraseSection(s.Name);
    // An entry TryWriteString refuses is left out of the rewritten section.
    for (const auto& [key, value] : s.Entries) TryWriteString(ini, s.Name, key, value);
  }
}

}  // namespace

// Without a level table given, the shared one is read and written.
ConfigurationStore::ConfigurationStore(ConfigFiles& files) : ConfigurationStore(files, SharedLevelTable()) {}

ConfigurationStore::ConfigurationStore(ConfigFiles& files, LevelTable& levels) : files_(files), levels_(levels) {}

void ConfigurationStore::LoadConfiguration() {
  // Resetting first makes a key missing from the file give its default, not the value of an
  // earlier load.
  Values = ConfigurationValues{};
  IniFile ini;
  files_.Load(configfile::Settings, ini);  // an unreadable file was reported and reads as empty
  SettingsReader reader(ini);
  VisitSettings(reader, Values);
  // The level table comes from the same parse of the file.
  ReadLevelTable(ini, levels_);
}

bool ConfigurationStore::SaveConfiguration() {
  return files_.Update(configfile::Settings, [this](IniFile& ini) {
    SettingsWriter writer(ini);
    // std::as_const selects the writer's const overloads for every field.
    VisitSettings(writer, std::as_const(Values));
    WriteLevelTable(ini, levels_);
  });
}

void ConfigurationStore::LoadWindowSettings() {
  // Window settings are reset the same way, independent of LoadConfiguration.
  Window = WindowSettings{};
  IniFile ini;
  files_.Load(configfile::Settings, ini);
  SettingsReader reader(ini);
  VisitWindowSettings(reader, Window);
  // Both keys must be present; their values being out of range does not matter here.
  Window.GeometryStored = ini.ValueExists("Style", "Width") && ini.ValueExists("Style", "Heigth");
  Window.PlatformSections = ReadPlatformSections(ini);
}

bool ConfigurationStore::SaveWindowSettings() {
  return files_.Update(configfile::Settings, [this](IniFile& ini) {
    SettingsWriter writer(ini);
    VisitWindowSettings(writer, std::as_const(Window));
    WritePlatformSections(ini, Window.PlatformSections);
  });
}

bool ConfigurationStore::WriteLanguageMenuChoice(const std::string& languageFile) {
  // Stored under "AppSettings" "Lang" in "config.cfg", apart from the per-window choice kept in
  // "stylewick.ini".
  return files_.Update(configfile::Settings,
                       [&](IniFile& ini) { TryWriteString(ini, "AppSettings", "Lang", languageFile); });
}

std::string ConfigurationStore::SpecificationFile() const {
  return files_.Paths().SpecificationFile(Values.Lexer.GlobalLexer);
}

std::string ConfigurationStore::HighlighterFile() const {
  return files_.Paths().SpecificationFile(Values.Lexer.DefaultHighlighter);
}

// Returns an empty string on success, else the error text; reporting is left to the callers.
std::string ConfigurationStore::ApplyToDocument(TCssRoot& document) {
  document.Formatter = Values.Formatter;
  document.FoldingEnabled = false;
  document.ShowColorsInCompletion = Values.Inspector.DisplayColorsInAutocomplete;
  // "(no lexer)" names no file on purpose: the document is left without
  // definitions instead of keeping those it had.
  if (Values.Lexer.GlobalLexer == kNoLexerChoice) {
    ClearDictionary(document);
    return {};
  }
  try {
    // On success the empty string tells callers there is nothing to report.
    LoadDictionary(document, SpecificationFile());
    return {};
  } catch (const FileError& e) {
    return e.what();  // a file that cannot be read changes nothing: the document keeps what it had
  } catch (const std::exception& e) {
    // Any other failure is turned into FileError's message for the specification file and the
    // "load" action, so every error reads alike.
    return FileError(SpecificationFile(), "load", e.what()).what();
  }
}

void ConfigurationStore::ApplyDocumentSettings(TCssRoot& document) {
  std::string error = ApplyToDocument(document);
  // A single document reports its error at once.
  if (!error.empty()) files_.Report(error);
}

void ConfigurationStore::ApplyDocumentSettings(TStylewick& documents) {
  std::vector<std::string> errors;
  for (int k = 0; k < documents.Count(); ++k) {
    std::string error = ApplyToDocument(documents.Items(k));
    // Each distinct message is kept once: three documents failing on the same missing file give
    // one report.
    if (!error.empty() && std::find(errors.begin(), errors.end(), error) == errors.end()) errors.push_back(error);
  }
  // Reports come after all documents have been updated, in the order the errors first appeared.
  for (const std::string& error : errors) files_.Report(error);
}

}  // namespace stylewick
