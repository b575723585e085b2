/*
 * Makes a disabled, centred, word-wrapped label; it has no parent, so whoever places it owns it.
 */
#include "editor/app/placeholder.h"

#include <QLabel>

namespace stylewick {

QWidget* Placeholder(const QString& what) {
  auto* label = new QLabel(what + " is not available yet.");
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setEnabled(false);
  label->setMinimumSize(120, 60);
  return label;
}

}  // namespace stylewick
