/*
 * When no dialog is asked for, Run gives back nothing; otherwise it shows an information notice
 * naming the dialog as unavailable, and still gives back nothing.
 */
#include "inspector/value_dialog_runner.h"

#include "desktop/dialog_service.h"
#include "inspector/core/value_dialog_names.h"

namespace stylewick {

std::optional<QString> PendingValueDialogs::Run(const Request& request) {
  if (request.Dialog == ValueDialog::None) return std::nullopt;
  dialogs_.Notify(request.Parent, DialogService::Kind::Information,
                  QString::fromStdString(DialogNotAvailableMessage(request.Dialog)));
  return std::nullopt;
}

}  // namespace stylewick
