/*
 * Tests ConfigurationStore: it loads config.cfg into Values and the LevelTable of message levels
 * and writes them back. A second load and save pair handles window geometry and GUI sections in
 * the same file, and settings are applied to open documents. kSettingsKeys lists every settings
 * key with its written default and another valid value, driving the full-write, round-trip and
 * fallback checks. The two writers must leave each other's sections alone, so tests interleave
 * them as sessions do. Failure tests block the folder or cap file size, and check that the old
 * file survives and the user is told once.
 */
#include "editor/core/config/configuration_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <map>

#include "config_test_fixture.h"
#include "editor/core/config/config_browsers.h"
#include "editor/core/config/config_file_memory.h"
#include "editor/core/config/config_keystrokes.h"
#include "editor/core/config/config_language_choice.h"
#include "editor/core/config/config_recent_files.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/messages.h"

namespace stylewick {
namespace {

// Every settings key with its default as written and another valid value.
struct KeyCase {
  const char* section;
  const char* key;
  const char* written;  // the default
  const char* other;
};

// Rows of one section are kept together, which lets OtherValuesText emit each section header only
// once.
const KeyCase kSettingsKeys[] = {
    {"Formatter", "FormatType", "0", "1"},
    {"Formatter", "Indent", "4", "2"},
    {"Formatter", "AlignValues", "1", "0"},
    {"Formatter", "AddEmptyLines", "0", "1"},
    {"Formatter", "PropertyCase", "0", "2"},
    {"Formatter", "SelectorFormatterEnabled", "1", "0"},
    {"Formatter", "NamenCase", "0", "1"},
    {"Formatter", "AttributesCase", "0", "2"},
    {"Formatter", "WrapAt", "60", "80"},
    {"Formatter", "ModifyNamedColors", "0", "1"},
    {"Formatter", "ModifySystemColors", "0", "2"},
    {"Formatter", "ModifyCommonColors", "0", "3"},
    {"Lexer", "GlobalLexer", "CSS Level 3.lex", "CSS Level 2.lex"},
    {"Lexer", "OutputLevel", "0", "3"},
    {"Lexer", "DefaultHighlighter", "CSS Level 3.hgl", "CSS Level 2.hgl"},
    {"Parser", "OutputSorting", "0", "2"},
    {"Parser", "PreviewFileOnly", "0", "1"},
    {"Parser", "NavigatorSettings", "0|0", "9|2"},
    {"Parser", "HideEmptyCategories", "0", "1"},
    {"Parser", "SpellingEnabled", "1", "0"},
    {"Parser", "FocusEditor", "1", "0"},
    {"Inspector", "PIFontName", "Tahoma", "DejaVu Sans"},
    {"Inspector", "PIFontSize", "8", "11"},
    {"Inspector", "PIRowHeight", "21", "24"},
    {"Inspector", "PIMakeAllRevertable", "0", "1"},
    {"Inspector", "PIUseCustomGroup", "1", "0"},
    {"Inspector", "PICustomGroupName", "Assigned", "Mine"},
    {"Inspector", "PIEnableDoubleClicks", "1", "0"},
    {"Inspector", "PICursorPainting", "1", "0"},
    {"Inspector", "PIBorderPainting", "1", "0"},
    {"Inspector", "DisplayColorsInAutocomplete", "1", "0"},
    {"Inspector", "AllowResizingAutocomplete", "1", "0"},
    {"Inspector", "DisplayTitleAutocomplete", "1", "0"},
    {"Inspector", "SubmitPropertyBySpace", "1", "0"},
    {"Inspector", "SubmitValueBySpace", "1", "0"},
    {"Inspector", "CloseWithSemicolon", "0", "2"},
    {"Inspector", "AutoSubmitValue", "1", "0"},
    {"Inspector", "AutocompleteDisabled", "0", "1"},
    {"Inspector", "FontSelector", "128,1", "255,3"},
    {"Inspector", "FontPropName", "0,1", "1,0"},
    {"Inspector", "FontUnknownPropName", "255,0", "-2147483640,2"},
    {"Inspector", "FontSubpropName", "8421504,0", "3,1"},
    {"Inspector", "FontUnknownSubpropName", "10198015,0", "4,1"},
    {"Inspector", "FontValue", "8388608,0", "5,1"},
    {"Inspector", "FontCommonGroup", "0,2", "6,1"},
    {"Inspector", "FontCustomGroup", "32768,3", "7,1"},
    {"Inspector", "FontUnknownGroup", "255,2", "8,1"},
    {"Inspector", "FontStyleGroup", "8388608,1", "9,0"},
    {"Inspector", "FontInvalidValue", "255,2", "10,0"},
    {"CodeFolding", "FoldingEnabled", "1", "0"},
    {"CodeFolding", "FoldingBGColor", "16777215", "255"},
    {"CodeFolding", "FoldingLineColor", "8421504", "-2147483643"},
    {"CodeFolding", "FoldingLineStyle", "0", "1"},
    {"CodeFolding", "FoldingImagesStyle", "0", "2"},
    {"PreviewGenerator", "StyleInsertMethod", "0", "1"},
    {"PreviewGenerator", "AlwaysSavePreviewFile", "1", "0"},
    {"PreviewGenerator", "PreviewOnTheFly", "0", "1"},
    {"PreviewGenerator", "RemovePositioning", "0", "1"},
    {"PreviewGenerator", "CreateSampleLists", "1", "0"},
    {"PreviewGenerator", "CreateSampleTables", "1", "0"},
    {"PreviewGenerator", "UseDivTags", "0", "1"},
    {"PreviewGenerator", "IgnorePageAndMedia", "1", "0"},
    {"PreviewGenerator", "DefaultTarget", "<default>", "<internal>"},
    {"PreviewGenerator", "DefaultUnits", "0", "8"},
    {"PreviewGenerator", "PreviewDocType", "7", "6"},
    {"Print", "pPrintHeader", "0", "1"},
    {"Print", "pPrintLineNums", "0", "1"},
    {"Print", "pSyntaxPrint", "1", "0"},
    {"Print", "pUseColor", "0", "1"},
    {"Print", "pWrapLines", "1", "0"},
    {"Print", "pLeftMargin", "20", "35"},
    {"W3C", "Warnings", "2", "no"},
    {"W3C", "Profile", "css2", "css3"},
    {"W3C", "Media", "all", "screen"},
    {"W3C", "ServiceAddress", "https://jigsaw.w3.org", "http://127.0.0.1:8765"},
    {"Internal", "LivetimeEntry", "30", "7"},
    {"Internal", "UseClipboardCLRF", "1", "0"},
    {"Sweeper", "CleanProperties", "1", "0"},
    {"Sweeper", "CleanValues", "0", "2"},
    {"Sweeper", "CleanAtRules", "2", "1"},
    {"Sweeper", "UseSameFile", "1", "0"},
    {"EditorOptions", "oAutoIndent", "1", "0"},
    {"EditorOptions", "oDragAndDropEditing", "1", "0"},
    {"EditorOptions", "oDragAndDropFiles", "0", "0"},  // never read, always written as 0
    {"EditorOptions", "oNoSelection", "0", "1"},
    {"EditorOptions", "oNoCaret", "0", "1"},
    {"EditorOptions", "oWantTabs", "1", "0"},  // Tab indents in a new configuration
    {"EditorOptions", "oSmartTabs", "1", "0"},
    {"EditorOptions", "oAltSetsColumnMode", "0", "1"},
    {"EditorOptions", "oHalfPageScroll", "0", "1"},
    {"EditorOptions", "oScrollByOneLess", "0", "1"},
    {"EditorOptions", "oScrollPastEOF", "0", "1"},
    {"EditorOptions", "oScrollPastEOL", "1", "0"},
    {"EditorOptions", "oShowScrollHint", "1", "0"},
    {"EditorOptions", "oTabsToSpaces", "1", "0"},
    {"EditorOptions", "oTrimTrailingSpaces", "1", "0"},
    {"EditorOptions", "oKeepCaretX", "0", "1"},
    {"EditorOptions", "oSmartTabDelete", "1", "0"},
    {"EditorOptions", "oEnhanceHomeKey", "0", "1"},
    {"EditorOptions", "oGroupUndo", "1", "0"},
    {"EditorOptions", "oDisableScrollArrows", "0", "1"},
    {"EditorOptions", "oHideShowScrollbars", "0", "1"},
    {"EditorOptions", "oShowSpecialChars", "0", "1"},
    {"Gutter", "GutterColor", "-2147483633", "12632256"},
    {"EditorCommon", "ExtraLines", "0", "2"},
    {"EditorCommon", "TabWidth", "8", "4"},
    {"EditorCommon", "EditorFontName", "Courier New", "DejaVu Sans Mono"},
    {"EditorCommon", "EditorFontSize", "10", "12"},
    {"EditorCommon", "EditorMatchBrackets", "1", "0"},
    {"EditorCommon", "EditorMatchBracketsColor", "16711680", "255"},
    {"EditorCommon", "EditorAutoIndent", "0", "1"},
    {"EditorCommon", "EditorWordWrap", "0", "1"},
};

// A config.cfg with every key at its other value (oDragAndDropFiles at 1).
std::string OtherValuesText() {
  // A comment and a foreign section at the top, to check that they survive a save in place.
  std::string text = "; kept as written\n[Mine]\nanswer=42\n\n";
  std::string section;
  for (const KeyCase& k : kSettingsKeys) {
    if (section != k.section) {
      section = k.section;
      text += "[" + section + "]\n";
      // An unknown key inside a known section, to check that it is kept too.
      if (section == "Formatter") text += "Extra=kept\n";
    }
    // oDragAndDropFiles is given 1, so the test can see that the store ignores it and writes 0.
    text += std::string(k.key) + "=" + (std::string(k.key) == "oDragAndDropFiles" ? "1" : k.other) + "\n";
  }
  // Error levels are keyed by the message's short text: Unknown property is set to 0 and Multiple
  // property definition to 5.
  text += "[Errors]\nUnknown property=0\nMultiple property definition=5\n";
  return text;
}

// levels is declared before store, which is built from it.
class ConfigurationStoreTest : public ConfigFolderTest {
protected:
  LevelTable levels;
  ConfigurationStore store{files, levels};
};

TEST_F(ConfigurationStoreTest, NoFilesGiveEveryDefaultAndExitWritesEveryKey) {
  // The level is changed before loading to show that loading puts it back to its default.
  levels.Set(msg::UnknownProperty, level::OK);  // left over from before: loading resets it
  store.LoadConfiguration();
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(store.Values.Lexer.GlobalLexer, "CSS Level 3.lex");
  EXPECT_FALSE(store.Values.Formatter.AddEmptyLines);
  EXPECT_EQ(store.Values.Editor.GutterColor, SystemColorReference(syscolor::ButtonFace));
  EXPECT_EQ(store.Values.Parser.Navigator.Visibility, 0);
  // Type 0 is skipped; levels are kept only for types 1 to kMessageTypeCount-1.
  for (int type = 1; type < kMessageTypeCount; ++type) EXPECT_EQ(levels.Get(type), LevelTable::DefaultLevel(type));
  EXPECT_EQ(levels.Get(msg::NoBackgroundColor), level::Hint);
  EXPECT_EQ(levels.Get(msg::NoColor), level::Hint);
  EXPECT_EQ(levels.Get(msg::MultipleDefinition), level::Warning);
  EXPECT_EQ(levels.Get(msg::ShorthandRedefined), level::Warning);
  EXPECT_EQ(levels.Get(msg::UnknownProperty), level::Error);

  ASSERT_TRUE(store.SaveConfiguration());
  IniFile ini = LoadConfig("config.cfg");
  std::map<std::string, size_t> keysPerSection;
  for (const KeyCase& k : kSettingsKeys) {
    EXPECT_EQ(ini.ReadString(k.section, k.key, "<missing>"), k.written) << k.section << "/" << k.key;
    ++keysPerSection[k.section];
  }
  // Each section holds exactly the listed keys, none extra.
  for (const auto& [section, count] : keysPerSection) EXPECT_EQ(ini.ReadSection(section).size(), count) << section;
  // One Errors key per message type from 1 upward.
  ASSERT_EQ(ini.ReadSection("Errors").size(), size_t(kMessageTypeCount - 1));
  for (int type = 1; type < kMessageTypeCount; ++type)
    EXPECT_EQ(ini.ReadInteger("Errors", ShortText(type), -1), LevelTable::DefaultLevel(type)) << ShortText(type);
  // The window's sections belong to the other writer.
  EXPECT_FALSE(ini.SectionExists("Style"));
  EXPECT_FALSE(ini.SectionExists("Interface"));
}

TEST_F(ConfigurationStoreTest, AnEmptyConfigFolderGivesEveryFilesDefaultsAndReadingWritesNothing) {
  store.LoadConfiguration();
  store.LoadWindowSettings();
  EXPECT_EQ(store.Window.Width, 780);
  EXPECT_EQ(store.Window.Height, 580);
  // 780 by 580 are the window defaults when no file exists.
  EXPECT_TRUE(store.Window.PlatformSections.empty());
  RecentLists recent;
  recent.Load(files);
  EXPECT_TRUE(recent.Files.Items().empty() && recent.Urls.Items().empty() && recent.Directories.Items().empty() &&
              recent.HtmlFiles.Items().empty());
  BrowserList browsers;
  browsers.Load(files);
  EXPECT_TRUE(browsers.Browsers.empty());
  EXPECT_EQ(browsers.DefaultExecutable, "");
  KeystrokeSettings keys;
  EXPECT_FALSE(keys.Load(files));
  RememberedFileState state;
  state.TopLine = 3;
  EXPECT_FALSE(FileMemory(files).ReadDocumentState("/a.css", state));
  EXPECT_EQ(state.TopLine, 3);
  // Purging with no file to purge counts as success.
  EXPECT_TRUE(FileMemory(files).PurgeDocumentStates(store.Values.Internal.LivetimeEntry));
  EXPECT_EQ(ReadLanguageChoice(files, "TForm1", "/d/English.lng"), "/d/English.lng");
  // None of these readers creates the config folder.
  EXPECT_FALSE(std::filesystem::exists(temp.Path("config")));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ConfigurationStoreTest, RoundTripKeepsEveryValueAndEveryUnknownSection) {
  WriteConfig("config.cfg", OtherValuesText());
  store.LoadConfiguration();
  EXPECT_EQ(store.Values.Parser.Navigator.Visibility, 9);  // at-rules and unknown objects
  EXPECT_EQ(store.Values.Parser.Navigator.Grouping, 2);    // by selector type
  EXPECT_EQ(levels.Get(msg::UnknownProperty), level::OK);
  EXPECT_EQ(levels.Get(msg::MultipleDefinition), level::Note);

  // The values themselves were taken: written into an empty folder they come back.
  TemporaryFolder elsewhere;
  // The copy's data folder is empty; saving does not need it.
  ConfigFiles otherFiles(ConfigPaths(elsewhere.Path(), ""), &reporter);
  ConfigurationStore copy(otherFiles, levels);
  copy.Values = store.Values;
  ASSERT_TRUE(copy.SaveConfiguration());
  IniFile written;
  written.LoadFromFile(elsewhere.Path("config.cfg"));
  for (const KeyCase& k : kSettingsKeys)
    EXPECT_EQ(written.ReadString(k.section, k.key, "<missing>"), k.other) << k.section << "/" << k.key;
  EXPECT_EQ(written.ReadInteger("Errors", "Unknown property", -1), 0);

  // Written over its own file, everything else the file had stays.
  ASSERT_TRUE(store.SaveConfiguration());
  std::string text = ReadConfig("config.cfg");
  // rfind with position 0 is a prefix test: the comment, the foreign section and Extra stay ahead
  // of the written keys, in their original order.
  EXPECT_EQ(text.rfind("; kept as written\n[Mine]\nanswer=42\n\n[Formatter]\nExtra=kept\nFormatType=1\n", 0), 0u);
  // The file held 1 here, yet 0 is written back.
  EXPECT_NE(text.find("oDragAndDropFiles=0\n"), std::string::npos);
  EXPECT_TRUE(reporter.messages.empty());
}

struct MalformedCase {
  const char* section;
  const char* key;
  const char* stored;
  const char* read;  // as written back
};

// Examples: "60.5" and a value too large for an int both give WrapAt's default 60. "9" keeps the
// Visibility and adds Grouping 0, while "x|2" resets only the bad half. "42" gains the default
// style 1, and "16777216,1" resets only the colour, since it exceeds 24 bits. Lexer names that
// climb out with ".." are refused.
const MalformedCase kMalformed[] = {
    {"Formatter", "FormatType", "2", "0"},
    {"Formatter", "Indent", "four", "4"},
    {"Formatter", "AlignValues", "yes", "1"},
    {"Formatter", "PropertyCase", "-1", "0"},
    {"Formatter", "WrapAt", "60.5", "60"},
    {"Formatter", "WrapAt", "99999999999", "60"},
    {"Formatter", "ModifyNamedColors", "4", "0"},
    {"Lexer", "GlobalLexer", "../../elsewhere/x.lex", "CSS Level 3.lex"},
    {"Lexer", "GlobalLexer", "", "CSS Level 3.lex"},
    {"Lexer", "OutputLevel", "4", "0"},
    {"Lexer", "DefaultHighlighter", "..", "CSS Level 3.hgl"},
    {"Parser", "OutputSorting", "x", "0"},
    {"Parser", "NavigatorSettings", "16|3", "0|0"},
    {"Parser", "NavigatorSettings", "9", "9|0"},
    {"Parser", "NavigatorSettings", "x|2", "0|2"},
    {"Inspector", "PIFontName", "", "Tahoma"},
    {"Inspector", "PIFontSize", "0", "8"},
    {"Inspector", "PIRowHeight", "5000", "21"},
    {"Inspector", "PICustomGroupName", "", "Assigned"},
    {"Inspector", "CloseWithSemicolon", "3", "0"},
    {"Inspector", "FontSelector", "navy,7", "128,1"},
    {"Inspector", "FontValue", "255,x", "255,0"},
    {"Inspector", "FontCustomGroup", "16777216,1", "32768,1"},
    {"Inspector", "FontStyleGroup", "42", "42,1"},
    {"CodeFolding", "FoldingBGColor", "16777216", "16777215"},
    {"CodeFolding", "FoldingLineStyle", "2", "0"},
    {"CodeFolding", "FoldingImagesStyle", "3", "0"},
    {"PreviewGenerator", "StyleInsertMethod", "5", "0"},
    {"PreviewGenerator", "DefaultTarget", "", "<default>"},
    {"PreviewGenerator", "DefaultUnits", "9", "0"},
    {"PreviewGenerator", "PreviewDocType", "8", "7"},
    {"Print", "pLeftMargin", "-3", "20"},
    {"W3C", "Warnings", "3", "1"},
    {"W3C", "Profile", "", "css2"},
    {"W3C", "ServiceAddress", "ftp://jigsaw.w3.org", "https://jigsaw.w3.org"},
    {"W3C", "ServiceAddress", "http://", "https://jigsaw.w3.org"},
    {"Internal", "LivetimeEntry", "-1", "30"},
    {"Sweeper", "CleanAtRules", "3", "2"},
    {"Gutter", "GutterColor", "grey", "-2147483633"},
    {"EditorCommon", "TabWidth", "0", "8"},
    {"EditorCommon", "ExtraLines", "", "0"},
    {"EditorCommon", "EditorFontName", "", "Courier New"},
    {"EditorCommon", "EditorFontSize", "1000", "10"},
    {"Errors", "Unknown property", "6", "2"},
    {"Errors", "Invalid value", "high", "2"},
    {"Errors", "You have no color with your background-color", "-1", "4"},
};

TEST_F(ConfigurationStoreTest, MalformedOrOutOfRangeValuesFallBackToTheirDefaults) {
  for (const MalformedCase& c : kMalformed) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.stored);
    // The file holds only that one key, so every other key loads its default; each pass overwrites
    // the file.
    WriteConfig("config.cfg", std::string("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n");
    store.LoadConfiguration();
    ASSERT_TRUE(store.SaveConfiguration());
    EXPECT_EQ(LoadConfig("config.cfg").ReadString(c.section, c.key, "<missing>"), c.read);
  }
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ConfigurationStoreTest, SystemColoursAreKeptExactly) {
  // Any value with the top bit set is a system colour, known or not.
  WriteConfig("config.cfg", "[Gutter]\nGutterColor=-2147483640\n[CodeFolding]\nFoldingLineColor=-1\n");
  store.LoadConfiguration();
  // -2147483640 has the top bit set, so it is kept as a system colour reference rather than
  // checked as RGB.
  EXPECT_EQ(store.Values.Editor.GutterColor, SystemColorReference(8));
  // -1 read as an unsigned colour.
  EXPECT_EQ(store.Values.CodeFolding.FoldingLineColor, 0xFFFFFFFFu);
  ASSERT_TRUE(store.SaveConfiguration());
  IniFile ini = LoadConfig("config.cfg");
  EXPECT_EQ(ini.ReadString("Gutter", "GutterColor", ""), "-2147483640");
  EXPECT_EQ(ini.ReadString("CodeFolding", "FoldingLineColor", ""), "-1");
}

TEST_F(ConfigurationStoreTest, TheTwoWritersOfTheSettingsFileKeepEachOthersSections) {
  store.LoadConfiguration();
  store.LoadWindowSettings();
  // No Style geometry was stored yet.
  EXPECT_FALSE(store.Window.GeometryStored);  // a first start: the window picks its own size
  store.Window.Left = 40;
  store.Window.PlatformSections = {{"ToolBars_Main", {{"State", "AAAA=="}, {"Visible", "1"}}},
                                   {"CSS_Comment", {{"Foreground", "255"}}}};
  ASSERT_TRUE(store.SaveWindowSettings());
  // The language choice goes to AppSettings/Lang in the same config.cfg.
  ASSERT_TRUE(store.WriteLanguageMenuChoice("/usr/share/stylewick/German.lng"));
  store.Values.Formatter.Indent = 2;
  ASSERT_TRUE(store.SaveConfiguration());

  // The next session: the window writer runs first again, then the settings.
  ConfigurationStore next(files, levels);
  next.LoadConfiguration();
  EXPECT_EQ(next.Values.Formatter.Indent, 2);
  next.LoadWindowSettings();
  EXPECT_EQ(next.Window.Left, 40);
  EXPECT_TRUE(next.Window.GeometryStored);
  ASSERT_EQ(next.Window.PlatformSections.size(), 2u);
  EXPECT_EQ(next.Window.PlatformSections[0].Name, "ToolBars_Main");
  EXPECT_EQ(next.Window.PlatformSections[0].Entries[0], (std::pair<std::string, std::string>("State", "AAAA==")));
  next.Window.Top = 50;
  // This session's list no longer holds ToolBars_Main, yet the earlier section must stay.
  next.Window.PlatformSections = {{"FullScreen_Bar", {{"Visible", "0"}}}};
  ASSERT_TRUE(next.SaveWindowSettings());
  next.Values.Lexer.OutputLevel = 3;
  ASSERT_TRUE(next.SaveConfiguration());

  IniFile ini = LoadConfig("config.cfg");
  EXPECT_EQ(ini.ReadInteger("Formatter", "Indent", 0), 2);
  EXPECT_EQ(ini.ReadInteger("Lexer", "OutputLevel", 0), 3);
  EXPECT_EQ(ini.ReadInteger("Style", "Left", 0), 40);
  EXPECT_EQ(ini.ReadInteger("Style", "Top", 0), 50);
  EXPECT_EQ(ini.ReadString("ToolBars_Main", "State", ""), "AAAA==");  // not given this time: kept
  EXPECT_EQ(ini.ReadString("CSS_Comment", "Foreground", ""), "255");
  EXPECT_EQ(ini.ReadString("FullScreen_Bar", "Visible", ""), "0");
  EXPECT_EQ(ini.ReadString("AppSettings", "Lang", ""), "/usr/share/stylewick/German.lng");
}

TEST_F(ConfigurationStoreTest, AMaximisedWindowLeavesTheStoredPositionAndSize) {
  // "Heigth" is the key the file uses, spelled as here.
  WriteConfig("config.cfg", "[Style]\nLeft=5\nTop=6\nWidth=900\nHeigth=700\n");
  store.LoadWindowSettings();
  EXPECT_EQ(store.Window.Height, 700);
  store.Window.Maximized = true;
  store.Window.Left = 0;
  store.Window.Width = 1920;
  ASSERT_TRUE(store.SaveWindowSettings());
  IniFile ini = LoadConfig("config.cfg");
  EXPECT_EQ(ini.ReadString("Style", "Maximized", ""), "1");
  // While maximised, the stored Left and Width stay 5 and 900 in spite of the new 0 and 1920.
  EXPECT_EQ(ini.ReadInteger("Style", "Left", 0), 5);
  EXPECT_EQ(ini.ReadInteger("Style", "Width", 0), 900);

  store.Window.Maximized = false;
  ASSERT_TRUE(store.SaveWindowSettings());
  ini = LoadConfig("config.cfg");
  EXPECT_EQ(ini.ReadString("Style", "Maximized", ""), "0");
  // Once no longer maximised, the new Width is written, and the unchanged 700 is written back
  // under Heigth.
  EXPECT_EQ(ini.ReadInteger("Style", "Width", 0), 1920);
  EXPECT_EQ(ini.ReadInteger("Style", "Heigth", 0), 700);
}

TEST_F(ConfigurationStoreTest, WindowValuesAreRangeCheckedAndOnlyPlatformSectionsAreTakenFromTheGui) {
  WriteConfig("config.cfg", "[Style]\nWidth=-5\nTheme=\n[Interface]\nPropColumnWidth=abc\n[Lexer]\nOutputLevel=2\n");
  store.LoadWindowSettings();
  // Width -5 is out of range and becomes 780, an empty Theme becomes "Default", and a non-number
  // PropColumnWidth becomes 180.
  EXPECT_EQ(store.Window.Width, 780);
  EXPECT_EQ(store.Window.Theme, "Default");
  EXPECT_EQ(store.Window.PropColumnWidth, 180);
  store.Window.PlatformSections = {{"Lexer", {{"OutputLevel", "0"}}}, {"ToolBars_A", {{"bad=key", "1"}, {"ok", "2"}}}};
  ASSERT_TRUE(store.SaveWindowSettings());
  IniFile ini = LoadConfig("config.cfg");
  // A platform section named like a settings section is not taken, so OutputLevel keeps the file's
  // 2.
  EXPECT_EQ(ini.ReadInteger("Lexer", "OutputLevel", 0), 2);
  // A key containing '=' is dropped, and the rest of the section is written.
  EXPECT_EQ(ini.ReadSectionValues("ToolBars_A"), std::vector<std::string>{"ok=2"});
}

TEST_F(ConfigurationStoreTest, ShippedDefaultsAreReadUntilTheUserHasACopy) {
  // The shipped copy sits in the data folder's "data" subfolder.
  WriteFile(DataPath("data/config.cfg"), "[Formatter]\nIndent=3\n[Shipped]\nnote=1\n");
  store.LoadConfiguration();
  EXPECT_EQ(store.Values.Formatter.Indent, 3);
  store.Values.Formatter.Indent = 6;
  ASSERT_TRUE(store.SaveConfiguration());
  EXPECT_EQ(LoadConfig("config.cfg").ReadInteger("Formatter", "Indent", 0), 6);
  // The first save starts from the shipped file, so its unknown section is carried into the user's
  // copy.
  EXPECT_TRUE(LoadConfig("config.cfg").SectionExists("Shipped"));
  // The shipped file is never written.
  EXPECT_EQ(ReadFileBytes(DataPath("data/config.cfg")), "[Formatter]\nIndent=3\n[Shipped]\nnote=1\n");
  store.LoadConfiguration();
  // From now on the user's copy is the one read.
  EXPECT_EQ(store.Values.Formatter.Indent, 6);
}

TEST_F(ConfigurationStoreTest, AWriteIntoAFolderThatCannotBeMadeIsReportedOnceAndLosesNothing) {
  // The tests run as root, where permissions stop no write: a config folder
  // whose path is taken by a regular file makes every write fail instead.
  std::filesystem::create_directories(temp.Path());
  WriteFile(temp.Path("config"), "not a folder");
  store.LoadConfiguration();
  EXPECT_FALSE(store.SaveConfiguration());
  EXPECT_FALSE(store.SaveWindowSettings());
  // Two saves to the same blocked file give one message.
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("config.cfg"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(temp.Path("config")), "not a folder");
}

TEST_F(ConfigurationStoreTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
  // A full disk, simulated by a file size limit (root is bound by it too).
  const std::string original = "[Formatter]\nIndent=2\n";
  WriteConfig("config.cfg", original);
  store.LoadConfiguration();
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  // Ten bytes more than the old file, far less than a full configuration needs, so the new write
  // runs out partway.
  small.rlim_cur = original.size() + 10;
  // With SIGXFSZ ignored, going over the limit makes the write fail with an error instead of
  // ending the process.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit and handler are restored right after the save, before any assertion can return
  // early.
  bool saved = store.SaveConfiguration();
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadConfig("config.cfg"), original);
  ASSERT_EQ(reporter.messages.size(), 1u);
  // The temporary file, named with the ".config.cfg." prefix, must be gone after the failure.
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path("config")))
    EXPECT_NE(entry.path().filename().string().rfind(".config.cfg.", 0), 0u) << "temporary file left behind";
}

TEST_F(ConfigurationStoreTest, AnUnreadableSettingsFileIsReportedAndNeverOverwritten) {
  std::filesystem::create_directories(ConfigPath("config.cfg"));  // a folder where the file should be
  WriteFile(ConfigPath("config.cfg/inside"), "x");
  store.LoadConfiguration();
  // The unreadable file gives the default Indent of 4.
  EXPECT_EQ(store.Values.Formatter.Indent, 4);
  // Because the file could not be read, saving refuses to replace it.
  EXPECT_FALSE(store.SaveConfiguration());
  EXPECT_EQ(reporter.messages.size(), 1u);
  // The folder and its contents are left exactly as they were.
  EXPECT_TRUE(std::filesystem::is_directory(ConfigPath("config.cfg")));
  EXPECT_EQ(ReadFileBytes(ConfigPath("config.cfg/inside")), "x");
}

TEST_F(ConfigurationStoreTest, ApplyDocumentSettingsGivesDocumentsTheirCopies) {
  // "Mine.lex" is a bare name, resolved under the data folder's "data/css".
  WriteFile(temp.Path("data/data/css/Mine.lex"), "body { color: red; }\n");
  WriteConfig("config.cfg",
              "[Lexer]\nGlobalLexer=Mine.lex\n[Formatter]\nIndent=2\nFormatType=1\n"
              "[Inspector]\nDisplayColorsInAutocomplete=0\n");
  store.LoadConfiguration();
  TCssRoot document;
  document.FoldingEnabled = true;
  document.ShowColorsInCompletion = true;
  // The document's preset flags are overwritten from the loaded values.
  store.ApplyDocumentSettings(document);
  EXPECT_EQ(document.Formatter.Indent, 2);
  EXPECT_EQ(document.Formatter.FormatType, 1);
  EXPECT_FALSE(document.Formatter.AddEmptyLines);
  EXPECT_FALSE(document.FoldingEnabled);
  EXPECT_FALSE(document.ShowColorsInCompletion);
  EXPECT_EQ(document.DictionaryFileName, temp.Path("data/data/css/Mine.lex"));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ConfigurationStoreTest, AMissingSpecificationFileIsReportedOnceForAllDocuments) {
  store.LoadConfiguration();  // "CSS Level 3.lex", not in this data folder
  TStylewick documents;
  for (int k = 0; k < 3; ++k) documents.Add();
  store.ApplyDocumentSettings(documents);
  // Three documents share one missing file and produce one message.
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("CSS Level 3.lex"), std::string::npos);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(documents.Items(k).FoldingEnabled);

  // An open document keeps its definitions when the new file fails.
  WriteFile(temp.Path("data/data/css/Mine.lex"), "color { enum: red, blue; }\n");
  store.Values.Lexer.GlobalLexer = "Mine.lex";
  // Loads Mine.lex into the first document.
  store.ApplyDocumentSettings(documents.Items(0));
  const std::string mine = documents.Items(0).DictionaryFileName;
  EXPECT_FALSE(mine.empty());
  store.Values.Lexer.GlobalLexer = "Gone.lex";
  // A missing file is reported without throwing.
  EXPECT_NO_THROW(store.ApplyDocumentSettings(documents.Items(0)));
  ASSERT_EQ(reporter.messages.size(), 2u);
  // The failed load leaves the document's earlier file name and definitions in place.
  EXPECT_EQ(documents.Items(0).DictionaryFileName, mine);
  EXPECT_NE(documents.Items(0).Dictionary().Dictionary().FindDefinition("color"), nullptr);

  // Choosing no specification file is no failure, and leaves no definitions.
  store.Values.Lexer.GlobalLexer = std::string(kNoLexerChoice);
  // kNoLexerChoice is a deliberate choice: it adds no message and clears the file name and
  // definitions.
  store.ApplyDocumentSettings(documents);
  EXPECT_EQ(reporter.messages.size(), 2u);
  EXPECT_TRUE(documents.Items(0).DictionaryFileName.empty());
  EXPECT_EQ(documents.Items(0).Dictionary().Dictionary().FindDefinition("color"), nullptr);
}

}  // namespace
}  // namespace stylewick
