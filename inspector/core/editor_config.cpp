/*
 * Decides how the inspector's in-place editor is set up for one row. DialogNamed maps a
 * lower-cased dialog name to a ValueDialog through an exact-name table plus a prefix rule for
 * units names. ConfigureEditor first takes the text, red flag and paint mode from the row and
 * options. Without a definition it returns early, giving only the selector row a dialog. Otherwise
 * it reads the dialog, value list, sort order, revert mode and read-only flag from the definition,
 * then chooses the button; a later step can override an earlier choice of paint mode or button.
 */
#include "inspector/core/editor_config.h"

#include <algorithm>

#include "engine/dictionary.h"
#include "services/text_util.h"

namespace stylewick {

ValueDialog DialogNamed(const std::string& name) {
  static const std::pair<const char*, ValueDialog> kDialogs[] = {
      {"color", ValueDialog::Color},           {"css-color", ValueDialog::Color},
      {"url", ValueDialog::Link},              {"css-url", ValueDialog::Link},
      {"css-sound", ValueDialog::Link},        {"image", ValueDialog::Image},
      {"css-image", ValueDialog::DocumentImage}, {"datetime", ValueDialog::DateTime},
      {"font", ValueDialog::Font},             {"font-face", ValueDialog::FontFace},
      {"clipping", ValueDialog::Clipping},     {"css-cursor-ie", ValueDialog::CursorFile},
      {"value-list", ValueDialog::ValueList},  {"quoted-string", ValueDialog::QuotedString},
      {"border-style", ValueDialog::BorderStyle},
  };
  for (const auto& [dialogName, dialog] : kDialogs)
    if (name == dialogName) return dialog;
  // Checked after the table, so exact names win and any name merely beginning with "units" opens
  // the units dialog.
  if (name.starts_with("units")) return ValueDialog::Units;
  return ValueDialog::None;
}

namespace {

// True for names such as "border-top-style" or "outline-style": a border or outline prefix plus
// "-style" anywhere in the name.
bool IsBorderStyleName(const std::string& name) {
  return (name.starts_with("border-") || name.starts_with("outline-")) && name.find("-style") != std::string::npos;
}

}  // namespace

EditorConfig ConfigureEditor(const TAttribut* definition, const PropRow& row, const TAttributesList* dictionary,
                             const EditorOptions& options) {
  EditorConfig config;
  config.SubpropertyMode = row.Kind == prkSubpropName;
  config.Text = row.Value;
  config.TextRed = row.Picture == rowpicture::Invalid;
  // The cursor check comes first; either paint mode can still be replaced by Colours further down
  // when the entries contain "black".
  if (row.Name == "cursor" && options.EnableCursorpainting) config.PaintMode = ListPaintMode::Cursors;
  else if (IsBorderStyleName(row.Name) && options.EnableBorderPainting) config.PaintMode = ListPaintMode::BorderStyles;

  // An unknown name gets no entries; only the selector row gets a dialog, and the revert mode
  // comes from the options alone.
  if (!definition) {
    if (row.Name == "selector") {
      config.Dialog = ValueDialog::Selector;
      config.DialogName = config.Label = "selector";
      config.Button = EditorButton::Ellipsis;
    }
    config.RevertMode = options.AllRevetrable ? revertmode::Escape : revertmode::None;
    return config;
  }

  std::string dialog = ToLower(Trim(definition->Dialog));
  // A sub-property row falls back to the shorthand-only dialog, and further down to the
  // shorthand-only values, when the main field is blank.
  if (config.SubpropertyMode && dialog.empty()) dialog = ToLower(Trim(definition->DialogShorthandOnly));
  config.DialogName = config.Label = dialog;
  config.Dialog = DialogNamed(dialog);
  // DialogName keeps the full name for the dialog, while every units dialog is labelled "Dialog
  // (units)".
  if (config.Dialog == ValueDialog::Units) config.Label = "units";

  std::string values = definition->Enum;
  if (config.SubpropertyMode && Trim(values).empty()) values = definition->EnumShorthandOnly;
  config.DefaultEntry = definition->Default;
  config.CommitWhileTyping = definition->Update == 1;
  // The definition's own revert mode wins; only when it has none does AllRevetrable give Escape.
  config.RevertMode = definition->Revertable != revertmode::None ? definition->Revertable
                      : options.AllRevetrable                     ? revertmode::Escape
                                                                  : revertmode::None;
  config.Entries = SplitCommaList(values);
  if (!config.Entries.empty()) {
    config.Button = EditorButton::DropDown;
    auto lessNoCase = [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); };
    // SortValues 1 sorts ascending and 2 descending, both ignoring case; any other value keeps the
    // definition's order. The sort is stable, so entries equal ignoring case stay in list order.
    if (definition->SortValues == 1) std::stable_sort(config.Entries.begin(), config.Entries.end(), lessNoCase);
    if (definition->SortValues == 2)
      std::stable_sort(config.Entries.begin(), config.Entries.end(),
                       [&](const std::string& a, const std::string& b) { return lessNoCase(b, a); });
    // Any list offering "black" is painted as colours, overriding a cursor or border-style paint
    // mode.
    if (std::find(config.Entries.begin(), config.Entries.end(), "black") != config.Entries.end())
      config.PaintMode = ListPaintMode::Colours;
    // Inserted after sorting so the dialog entry always stays first.
    if (config.Dialog != ValueDialog::None) config.Entries.insert(config.Entries.begin(), "Dialog (" + config.Label + ")");
  } else if (config.Dialog != ValueDialog::None) {
    config.Button = EditorButton::Ellipsis;
  }
  // A row with dynamic properties, unless it is a sub-property row, gets the add-value button,
  // replacing a drop-down or ellipsis.
  if (dictionary && row.Kind != prkSubpropName && dictionary->HasDynamicProperties(ToLower(Trim(row.Name))))
    config.Button = EditorButton::AddValue;
  config.ReadOnly = definition->ReadOnly;
  return config;
}

}  // namespace stylewick
