/*
 * A tool window that stays above the editor and lists the stages of a validation, each line with a
 * style icon. Each line also keeps its Icon value under a private item role, so LineIcons can
 * report the icons in order, as Lines does the texts. The "Abort" button and closing the window
 * both emit abortRequested; what that does is up to the owner.
 */
#include "editor/app/validator_progress_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace stylewick {

namespace {

// A role of its own, beside the decoration icon, so the enum value itself can be read back.
constexpr int kIconRole = Qt::UserRole + 1;

// Each Icon value is mapped to a standard icon of the current style.
QIcon IconOf(const QStyle& style, ValidatorProgressWindow::Icon icon) {
  switch (icon) {
    case ValidatorProgressWindow::Sending: return style.standardIcon(QStyle::SP_ArrowUp);
    case ValidatorProgressWindow::Receiving: return style.standardIcon(QStyle::SP_ArrowDown);
    case ValidatorProgressWindow::Failure: return style.standardIcon(QStyle::SP_MessageBoxCritical);
    case ValidatorProgressWindow::Warning: return style.standardIcon(QStyle::SP_MessageBoxWarning);
    case ValidatorProgressWindow::Done: return style.standardIcon(QStyle::SP_DialogApplyButton);
  }
  // A value outside the enum gets an empty icon.
  return {};
}

}  // namespace

ValidatorProgressWindow::ValidatorProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      list_(new QListWidget),
      abort_(new QPushButton(tr("Abort"))) {
  setWindowTitle(tr("W3C validator"));
  setObjectName("W3CValidatorProgress");
  list_->setAccessibleName(tr("Validation progress"));
  // The list only shows progress: nothing in it can be selected or take focus.
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setFocusPolicy(Qt::NoFocus);
  abort_->setAccessibleName(tr("Abort"));
  connect(abort_, &QPushButton::clicked, this, &ValidatorProgressWindow::abortRequested);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(abort_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(320, 200);
}

void ValidatorProgressWindow::Clear() { list_->clear(); }

void ValidatorProgressWindow::AddLine(const QString& text, Icon icon) {
  auto* item = new QListWidgetItem(IconOf(*style(), icon), text, list_);
  item->setData(kIconRole, int(icon));
  // Keeps the newest line in view.
  list_->scrollToItem(item);
}

QStringList ValidatorProgressWindow::Lines() const {
  QStringList lines;
  for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
  return lines;
}

QList<int> ValidatorProgressWindow::LineIcons() const {
  QList<int> icons;
  for (int i = 0; i < list_->count(); ++i) icons << list_->item(i)->data(kIconRole).toInt();
  return icons;
}

void ValidatorProgressWindow::closeEvent(QCloseEvent* event) {
  // The close goes ahead and hides the window; the abort request is sent as well.
  event->accept();
  emit abortRequested();
}

}  // namespace stylewick
