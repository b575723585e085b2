/*
 * Builds the editable address box with its Navigate action and keeps the box's drop-down list in
 * step with the window's address history. Navigate is reached from the action, from Enter in the
 * box and from picking an entry. It turns the typed text into a request the way the command line's
 * "-n" does. A refused request shows its reason in the status bar; an accepted one is remembered
 * in the history, the list is refilled and the window shows the address. Refill keeps whatever
 * text is being typed while it rebuilds the list.
 */
#include "helpviewer/app/address_toolbar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "desktop/utf8_text.h"
#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/core/help_request.h"

namespace stylewick {

AddressToolbar::AddressToolbar(HelpWindow& window)
    : QToolBar("Address", &window), window_(window), box_(new QComboBox(this)) {
  setObjectName("HSAddressBar");
  setAccessibleName("Address");
  auto* label = new QLabel(" Address ", this);
  label->setBuddy(box_);
  addWidget(label);
  box_->setEditable(true);
  // Earlier addresses come from the history list, not from typing.
  box_->setInsertPolicy(QComboBox::NoInsert);
  box_->setAccessibleName("Address");
  box_->lineEdit()->setPlaceholderText("Navigate to URL");
  box_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  addWidget(box_);
  QAction* go = addAction("Navigate");
  go->setObjectName("Navigate");
  connect(go, &QAction::triggered, this, &AddressToolbar::Navigate);
  // Enter is taken before the box's own handling, which would act on it a second time.
  box_->lineEdit()->installEventFilter(this);
  connect(box_, &QComboBox::activated, this, &AddressToolbar::Navigate);
  Refill();
}

bool AddressToolbar::Navigate() {
  // The box text goes through the same argument parsing as a command line, so the refusal rules
  // for typed addresses and for "-n" are the same.
  const HelpRequest request = RequestFromArguments({"-n", ToUtf8(box_->currentText())});
  if (request.Refused()) {
    window_.Status().ShowNotice(FromUtf8(request.refusal));
    return false;
  }
  // The shared history is updated first, so the Refill that follows already lists the new address.
  HelpContent::Remember(window_.Content().AddressHistory, request.text);
  Refill();
  window_.ShowAddress(request.text);
  return true;
}

bool AddressToolbar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Navigate();
      return true;
    }
  }
  return QToolBar::eventFilter(watched, event);
}

void AddressToolbar::ShowLocation(const QString& location) { box_->setEditText(location); }

// Example: a 500-pixel window gives a 320-pixel box; any window narrower than 280 pixels leaves
// the box at 100.
void AddressToolbar::FitTo(int windowWidth) { box_->setFixedWidth(std::max(100, windowWidth - 180)); }

void AddressToolbar::Refill() {
  // Rebuilding the items could replace the text being typed, so it is saved here and put back
  // after the items are added.
  const QString typed = box_->currentText();
  box_->clear();
  for (const std::string& address : window_.Content().AddressHistory) box_->addItem(FromUtf8(address));
  box_->setEditText(typed);
}

}  // namespace stylewick
