#pragma once
// How the in-place editor is set up for a row: its button, its drop-down
// entries and how they are painted, the value dialog it opens, whether the
// text is read-only, and what Esc does. Decided from the property definition
// alone, so the widget only applies it.

#include <string>
#include <vector>

#include "inspector/core/prop_row.h"

namespace stylewick {

struct TAttribut;
class TAttributesList;

// The button beside the edit (the in-place editor's button modes 0 to 3).
enum class EditorButton { None = 0, Ellipsis = 1, DropDown = 2, AddValue = 3 };

// The value editor dialog a row opens.
enum class ValueDialog {
  None,
  Color,         // "color", "css-color"
  Link,          // "url", "css-url", "css-sound"
  Image,         // "image"
  DocumentImage, // "css-image"
  DateTime,      // "datetime"
  Font,          // "font"
  FontFace,      // "font-face"
  Clipping,      // "clipping"
  CursorFile,    // "css-cursor-ie"
  ValueList,     // "value-list"
  QuotedString,  // "quoted-string"
  BorderStyle,   // "border-style"
  Units,         // names beginning with "units": the whole name is the unit rule
  Selector,      // the "selector" row
};

// How the drop-down entries are painted.
enum class ListPaintMode { Plain = 0, Colours = 1, Cursors = 2, BorderStyles = 3 };

// What Esc does: 0 nothing but reload the row's value, 1 "escape" and 2
// "validate" also restore the value before the last accepted change.
namespace revertmode {
constexpr int None = 0, Escape = 1, Validate = 2;
}

struct EditorOptions {
  bool AllRevetrable = false;
  bool EnableCursorpainting = true;
  bool EnableBorderPainting = true;
};

struct EditorConfig {
  ValueDialog Dialog = ValueDialog::None;
  std::string DialogName;  // the definition's dialog name, lower-cased and trimmed
  std::string Label;       // shown as "Dialog (" + Label + ")"; "units" for every units dialog
  EditorButton Button = EditorButton::None;
  std::vector<std::string> Entries;  // the drop-down list, "Dialog (...)" first when there is a dialog
  std::string DefaultEntry;          // the definition's default value
  ListPaintMode PaintMode = ListPaintMode::Plain;
  bool ReadOnly = false;
  bool CommitWhileTyping = false;  // "update: by-input"
  int RevertMode = revertmode::None;
  bool SubpropertyMode = false;  // the row is a sub-property row
  std::string Text;              // the edit's text: the row's value
  bool TextRed = false;          // the row's value failed its check
};

// definition is the row's property definition, null for an unknown name;
// dictionary (may be null) supplies the dynamic-property lists.
EditorConfig ConfigureEditor(const TAttribut* definition, const PropRow& row, const TAttributesList* dictionary,
                             const EditorOptions& options);

// The dialog a definition's dialog name opens (ValueDialog::None for any other name).
ValueDialog DialogNamed(const std::string& lowerCaseName);

}  // namespace stylewick
