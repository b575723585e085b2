#pragma once
// Opens a value editor dialog (colour, address, font, units, ...) and gives
// back the value chosen, for the inspector's rows and the editor's
// completion alike. Tests put a scripted runner in its place.

#include <QString>
#include <optional>

#include "inspector/core/editor_config.h"

class QWidget;

namespace stylewick {

class DialogService;

class ValueDialogRunner {
public:
  struct Request {
    ValueDialog Dialog = ValueDialog::None;
    QString Argument;  // the property of a border dialog, the unit rule of a units dialog
    QString Value;     // the value to start from
    QWidget* Parent = nullptr;
  };
  virtual ~ValueDialogRunner() = default;
  // The value chosen; nothing when the dialog was cancelled or is not there.
  virtual std::optional<QString> Run(const Request& request) = 0;
};

// The dialogs as they are now: each tells that it is not available yet and
// gives back nothing.
class PendingValueDialogs : public ValueDialogRunner {
public:
  explicit PendingValueDialogs(DialogService& dialogs) : dialogs_(dialogs) {}
  std::optional<QString> Run(const Request& request) override;

private:
  DialogService& dialogs_;
};

}  // namespace stylewick
