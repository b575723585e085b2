#pragma once
// The names users know the value dialogs by, and what the inspector says
// while a dialog is not there yet.

#include <string>

#include "inspector/core/editor_config.h"

namespace stylewick {

// "the colour editor", "the font dialog", ...; empty for ValueDialog::None.
std::string DialogDisplayName(ValueDialog dialog);

// "The colour editor is not available yet."; empty for ValueDialog::None.
std::string DialogNotAvailableMessage(ValueDialog dialog);

}  // namespace stylewick
