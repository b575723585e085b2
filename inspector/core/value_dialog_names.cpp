/*
 * Maps each ValueDialog to the lower-case name users know it by, and builds from that name the
 * sentence shown while the dialog is missing. Image and DocumentImage share one name, and None
 * maps to an empty name.
 */
#include "inspector/core/value_dialog_names.h"

#include "services/text_util.h"

namespace stylewick {

std::string DialogDisplayName(ValueDialog dialog) {
  switch (dialog) {
    case ValueDialog::None: return "";
    case ValueDialog::Color: return "the colour editor";
    case ValueDialog::Link: return "the link editor";
    case ValueDialog::Image:
    case ValueDialog::DocumentImage: return "the picture editor";
    case ValueDialog::DateTime: return "the date and time editor";
    case ValueDialog::Font: return "the font dialog";
    case ValueDialog::FontFace: return "the font-family editor";
    case ValueDialog::Clipping: return "the clip rectangle editor";
    case ValueDialog::CursorFile: return "the cursor file dialog";
    case ValueDialog::ValueList: return "the value list editor";
    case ValueDialog::QuotedString: return "the string editor";
    case ValueDialog::BorderStyle: return "the border-style editor";
    case ValueDialog::Units: return "the number-and-unit editor";
    case ValueDialog::Selector: return "the selector editor";
  }
  // Reached only for a value outside the listed enumerators, which then gets the same empty name
  // as None.
  return "";
}

std::string DialogNotAvailableMessage(ValueDialog dialog) {
  std::string name = DialogDisplayName(dialog);
  // An empty name means None, and the message is then empty too, so callers can treat an empty
  // result as nothing to show.
  if (name.empty()) return name;
  // Every name begins with lower-case "the", so only its first letter is raised to start the
  // sentence.
  name[0] = UpperAscii(name[0]);
  return name + " is not available yet.";
}

}  // namespace stylewick
