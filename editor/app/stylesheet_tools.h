#pragma once
// The "Tools" menu's rewrites of the whole stylesheet: Format all and Format
// selector, Convert colors, Modulate stylesheet (the sweep against a CSS
// level), and removing comments or HTML wrapper tokens or enclosing the text
// in one. The engine makes the new text, exactly as the command line's
// format, colors, sweep and strip do; each tool puts it in as one undo step
// and a tool that changes nothing adds no step.

#include <QObject>
#include <QString>
#include <string>

#include "editor/app/feature_parts.h"
#include "editor/core/config/config_values.h"
#include "services/color/color_conversion.h"

namespace stylewick {

class LexerChoice;
class TCssRoot;

class StylesheetTools : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    LexerChoice* Lexers = nullptr;  // the shipped levels; loads the chosen one
  };
  explicit StylesheetTools(const Parts& parts, QObject* parent = nullptr);

  void FormatAll();
  // The rule the inspector shows, formatted in place.
  void FormatSelector();
  // "Convert colors": the dialog, then ConvertColorsTo.
  void ConvertColors();
  void ConvertColorsTo(ColorTarget target, bool webSafe);
  // "Modulate stylesheet": the dialog, then ModulateWith.
  void Modulate();
  // Stores the choices, works on a new document unless UseSameFile, loads the
  // level's specification, sweeps and formats: one new text. False (and
  // nothing changed) when the specification cannot be read, which is told.
  bool ModulateWith(const QString& specification, const SweeperSettings& settings);
  void RemoveComments();
  void RemoveWrappers();
  void EncloseInCData();
  void EncloseInHtmlComment();

  // Enabled while a document is shown; Format selector while a rule is inspected.
  void UpdateStates();

private:
  // The document, current with the editor and any open inspector edit; null when none is shown.
  TCssRoot* CurrentDocument();
  // Puts a whole new text in; for the enclose tools node 0 is selected after.
  void PutWholeText(const std::string& text, bool selectFirstNode);

  Parts parts_;
};

}  // namespace stylewick
