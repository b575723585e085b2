#pragma once
// Every value of "config.cfg" with its default, grouped by section. Fields
// are named after their keys. The configuration store reads, range-checks
// and writes them; the dialogs and handlers read and change them in place.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formatter_settings.h"
#include "services/color/color_value.h"

namespace stylewick {

// A specification file choice that names no file: documents then get an
// empty dictionary.
inline constexpr std::string_view kNoLexerChoice = "(no lexer).lex";

struct LexerSettings {
  std::string GlobalLexer = "CSS Level 3.lex";  // a file name in data/css/
  int OutputLevel = 0;                          // 0 errors only .. 3 all
  std::string DefaultHighlighter = "CSS Level 3.hgl";
};

// "NavigatorSettings": stored as the two numbers joined by "|".
struct NavigatorSettings {
  int Visibility = 0;  // bits: 1 at-rules, 2 properties, 4 comments, 8 unknown objects
  int Grouping = 0;    // 0 as is, 1 alphabetically, 2 by selector type
};

struct ParserSettings {
  int OutputSorting = 0;  // 0 plain list, 1 by source, 2 by level, 3 by type
  bool PreviewFileOnly = false;
  NavigatorSettings Navigator;
  bool HideEmptyCategories = false;
  bool SpellingEnabled = true;
  bool FocusEditor = true;
};

// An inspector row style: stored as the colour (signed decimal) and the style
// (0 regular, 1 bold, 2 italic, 3 bold italic) joined by ",".
struct FontStyleValue {
  ColorValue Color = 0;
  int Style = 0;
};

// Slots of the inspector row styles, in the inspector's order.
inline constexpr int kInspectorFontCount = 11;
inline constexpr std::array<std::string_view, kInspectorFontCount> kInspectorFontKeys = {
    "FontSelector",           "FontPropName",   "FontUnknownPropName", "FontSubpropName",
    "FontUnknownSubpropName", "FontValue",      "FontCommonGroup",     "FontCustomGroup",
    "FontUnknownGroup",       "FontStyleGroup", "FontInvalidValue"};

struct InspectorSettings {
  std::string PIFontName = "Tahoma";
  int PIFontSize = 8;
  int PIRowHeight = 21;
  bool PIMakeAllRevertable = false;
  bool PIUseCustomGroup = true;
  std::string PICustomGroupName = "Assigned";
  bool PIEnableDoubleClicks = true;
  bool PICursorPainting = true;
  bool PIBorderPainting = true;
  bool DisplayColorsInAutocomplete = true;
  bool AllowResizingAutocomplete = true;
  bool DisplayTitleAutocomplete = true;
  bool SubmitPropertyBySpace = true;
  bool SubmitValueBySpace = true;
  int CloseWithSemicolon = 0;  // 0 auto, 1 always, 2 never
  bool AutoSubmitValue = true;
  bool AutocompleteDisabled = false;
  // In the order of kInspectorFontKeys.
  std::array<FontStyleValue, kInspectorFontCount> Fonts = {{{128, 1},
                                                            {0, 1},
                                                            {255, 0},
                                                            {8421504, 0},
                                                            {10198015, 0},
                                                            {8388608, 0},
                                                            {0, 2},
                                                            {32768, 3},
                                                            {255, 2},
                                                            {8388608, 1},
                                                            {255, 2}}};
};

struct CodeFoldingSettings {
  bool FoldingEnabled = true;
  ColorValue FoldingBGColor = 16777215;
  ColorValue FoldingLineColor = 8421504;
  int FoldingLineStyle = 0;    // 0 solid, 1 dotted
  int FoldingImagesStyle = 0;  // 0..2
};

struct PreviewGeneratorSettings {
  int StyleInsertMethod = 0;  // 0 embed, 1 link the file
  bool AlwaysSavePreviewFile = true;
  bool PreviewOnTheFly = false;
  bool RemovePositioning = false;
  bool CreateSampleLists = true;
  bool CreateSampleTables = true;
  bool UseDivTags = false;
  bool IgnorePageAndMedia = true;
  std::string DefaultTarget = "<default>";  // "<default>", "<internal>" or a browser's name
  int DefaultUnits = 0;                     // ruler scale 0 mm .. 8 percent
  int PreviewDocType = 7;                   // 0..6 as stored since the start, 7 HTML5
};

struct PrintSettings {
  bool pPrintHeader = false;
  bool pPrintLineNums = false;
  bool pSyntaxPrint = true;
  bool pUseColor = false;
  bool pWrapLines = true;
  int pLeftMargin = 20;
};

struct ValidatorSettings {     // section "W3C"
  std::string Warnings = "2";  // "2", "1", "0" or "no"
  std::string Profile = "css2";
  std::string Media = "all";
  // The validation service: the public one, or a mirror or local copy of it.
  std::string ServiceAddress = "https://jigsaw.w3.org";
};

struct InternalSettings {
  int LivetimeEntry = 30;  // days an entry of "ridiror.files" is kept
  bool UseClipboardCLRF = true;
};

struct SweeperSettings {  // each: 0 comment out, 1 remove, 2 leave unchanged
  int CleanProperties = 1;
  int CleanValues = 0;
  int CleanAtRules = 2;
  bool UseSameFile = true;
};

// Section "EditorOptions", one flag per editor option of the same name.
// "oDragAndDropFiles" is not here: it is always written as 0 and never read.
struct EditorOptionFlags {
  bool oAutoIndent = true;
  bool oDragAndDropEditing = true;
  bool oNoSelection = false;
  bool oNoCaret = false;
  bool oWantTabs = true;  // the editor's accept-tab-characters property, not an option; Tab indents by default
  bool oSmartTabs = true;
  bool oAltSetsColumnMode = false;
  bool oHalfPageScroll = false;
  bool oScrollByOneLess = false;
  bool oScrollPastEOF = false;
  bool oScrollPastEOL = true;
  bool oShowScrollHint = true;
  bool oTabsToSpaces = true;
  bool oTrimTrailingSpaces = true;
  bool oKeepCaretX = false;
  bool oSmartTabDelete = true;
  bool oEnhanceHomeKey = false;
  bool oGroupUndo = true;
  bool oDisableScrollArrows = false;
  bool oHideShowScrollbars = false;
  bool oShowSpecialChars = false;
};

// What the text editor control takes (ApplyEditorSettings): the GUI copies
// GutterColor (gutter and ruler), ExtraLines, TabWidth, EditorFontName,
// EditorFontSize, EditorWordWrap and Options to its control, oWantTabs as its
// accept-tabs property. The bracket and auto-indent values are shown in the
// settings dialog only and set nothing on the control.
struct EditorConfiguration {
  EditorOptionFlags Options;
  ColorValue GutterColor = SystemColorReference(syscolor::ButtonFace);  // section "Gutter"
  // Section "EditorCommon":
  int ExtraLines = 0;
  int TabWidth = 8;
  std::string EditorFontName = "Courier New";
  int EditorFontSize = 10;
  bool EditorMatchBrackets = true;
  ColorValue EditorMatchBracketsColor = 16711680;
  bool EditorAutoIndent = false;
  bool EditorWordWrap = false;
};

// Every value read at start and written at the end.
struct ConfigurationValues {
  FormatterSettings Formatter = ConfiguredFormatterDefaults();
  LexerSettings Lexer;
  ParserSettings Parser;
  InspectorSettings Inspector;
  CodeFoldingSettings CodeFolding;
  PreviewGeneratorSettings PreviewGenerator;
  PrintSettings Print;
  ValidatorSettings W3C;
  InternalSettings Internal;
  SweeperSettings Sweeper;
  EditorConfiguration Editor;
};

// A section kept by a platform component (highlighter attributes, toolbar
// layouts) whose inner format is its own.
struct PlatformSection {
  std::string Name;  // begins with one of kPlatformSectionPrefixes
  std::vector<std::pair<std::string, std::string>> Entries;
};
inline constexpr std::array<std::string_view, 3> kPlatformSectionPrefixes = {"CSS_", "ToolBars_", "FullScreen"};

// The main window's sections "Style" and "Interface", and the platform
// sections, read when it is first shown and written when it is destroyed.
struct WindowSettings {
  std::string Theme = "Default";
  bool Maximized = false;
  int Left = 10;
  int Top = 10;
  int Width = 780;
  int Height = 580;  // key "Heigth"
  bool GeometryStored = false;  // read, not written: whether the file had a size at all
  bool RulerVisible = true;
  bool RulerOnBottom = false;
  int PropColumnWidth = 180;
  int MessageColumnWidth = 500;
  int CharColumnWidth = 60;
  int InfoColumnWidth = 400;
  std::vector<PlatformSection> PlatformSections;
};

}  // namespace stylewick
