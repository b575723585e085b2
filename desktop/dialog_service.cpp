/*
 * Puts the DialogService calls onto Qt's standard message boxes, file dialogs and input dialog,
 * titling message boxes with the application's display name. Every call first passes its parent
 * through DialogParent, so a dialog opened while another window fills the screen is parented to
 * that window. Run does the same for a dialog the caller built, but only while exec runs, and then
 * gives it back its first parent. File filters in the pipe-separated form are converted by
 * QtFileFilter before they reach QFileDialog.
 */
#include "desktop/dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace stylewick {

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  // Steps through text and pattern pairs, dropping a trailing text that has no pattern. Example:
  // "CSS file (*.css)|*.css;*.scss" gives "CSS file (*.css *.scss)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // "CSS file (*.css)" already shows its patterns; Qt takes the ones in parentheses.
    entries << (text.contains('(') ? text.left(text.indexOf('(')).trimmed() : text.trimmed()) + " (" + patterns + ")";
  }
  return entries.join(";;");
}

QWidget* DialogParent(QWidget* requested) {
  QWidget* active = QApplication::activeWindow();
  // With no active window, or one that is not full screen, the caller's choice stands unchanged,
  // null included.
  if (!active || !active->isFullScreen()) return requested;
  if (requested && requested->window() == active) return requested;
  return active;
}

void QtDialogService::Notify(QWidget* parent, Kind kind, const QString& text) {
  parent = DialogParent(parent);
  const QString title = QApplication::applicationDisplayName();
  switch (kind) {
    case Kind::Information: QMessageBox::information(parent, title, text); break;
    case Kind::Warning: QMessageBox::warning(parent, title, text); break;
    case Kind::Error: QMessageBox::critical(parent, title, text); break;
  }
}

DialogService::Answer QtDialogService::Ask(QWidget* parent, const QString& text, bool withCancel) {
  parent = DialogParent(parent);
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  // The default button is the least committing one: Cancel when it is offered, else No.
  auto answer = QMessageBox::question(parent, QApplication::applicationDisplayName(), text, buttons,
                                      withCancel ? QMessageBox::Cancel : QMessageBox::No);
  if (answer == QMessageBox::Yes) return Answer::Yes;
  if (answer == QMessageBox::No) return Answer::No;
  // Anything other than Yes or No maps to Cancel.
  return Answer::Cancel;
}

QStringList QtDialogService::OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& filter) {
  return QFileDialog::getOpenFileNames(DialogParent(parent), caption, folder, QtFileFilter(filter));
}

QString QtDialogService::SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                      const QString& filter) {
  return QFileDialog::getSaveFileName(DialogParent(parent), caption, proposal, QtFileFilter(filter));
}

QString QtDialogService::ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) {
  return QFileDialog::getExistingDirectory(DialogParent(parent), caption, folder);
}

std::optional<QString> QtDialogService::PromptText(QWidget* parent, const QString& caption, const QString& label,
                                                  const QString& text) {
  bool ok = false;
  const QString typed = QInputDialog::getText(DialogParent(parent), caption, label, QLineEdit::Normal, text, &ok);
  // ok is false when the user cancelled; the typed text is then discarded, so cancelling is told
  // apart from accepting an empty line.
  if (!ok) return std::nullopt;
  return typed;
}

bool QtDialogService::Run(QDialog& dialog) {
  QWidget* const asked = dialog.parentWidget();
  QWidget* const parent = DialogParent(asked);
  // setParent without flags would reset them, so the dialog's own flags are passed along to keep
  // it a dialog window.
  if (parent != asked) dialog.setParent(parent, dialog.windowFlags());
  // exec runs a nested event loop in which the dialog may be deleted; the QPointer becomes null
  // then, so the dialog is not touched afterwards.
  const QPointer<QDialog> alive(&dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Back with its owner, so it goes with the window that made it.
  if (alive && parent != asked) dialog.setParent(asked, dialog.windowFlags());
  return accepted;
}

}  // namespace stylewick
