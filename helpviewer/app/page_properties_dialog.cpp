/*
 * Builds a read-only form of values for a page: the title and address always, then the file type
 * and size for a local file, or the scheme as the type otherwise. Each value label is named after
 * its row, and Value uses that name to find the label.
 */
#include "helpviewer/app/page_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

namespace stylewick {

namespace {

// The row name is both the object name, which findChild in Value looks up, and the accessible
// name. The text can be selected and wraps.
QLabel* ValueLabel(const QString& row, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(row);
  label->setAccessibleName(row);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setWordWrap(true);
  return label;
}

}  // namespace

PagePropertiesDialog::PagePropertiesDialog(const QString& title, const QUrl& location, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Page properties");
  auto* form = new QFormLayout;
  form->addRow("Title:", ValueLabel("Title", title.isEmpty() ? "(none)" : title, this));
  form->addRow("Address:", ValueLabel("Address", location.toDisplayString(), this));
  if (location.isLocalFile()) {
    const QFileInfo file(location.toLocalFile());
    // MatchExtension judges the type from the file name alone, so a missing file still gets a
    // type.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    form->addRow("Type:", ValueLabel("Type", type.comment(), this));
    // The locale's short size comes first, then the exact byte count in parentheses; a directory
    // or a missing path shows "(not found)".
    const QString size = file.isFile() ? QLocale().formattedDataSize(file.size()) + " (" +
                                             QLocale().toString(file.size()) + " bytes)"
                                       : QString("(not found)");
    form->addRow("Size:", ValueLabel("Size", size, this));
  } else {
    // For example, an https address gives "HTTPS page".
    form->addRow("Type:", ValueLabel("Type", location.scheme().toUpper() + " page", this));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

QString PagePropertiesDialog::Value(const QString& row) const {
  const auto* label = findChild<QLabel*>(row);
  return label ? label->text() : QString();
}

}  // namespace stylewick
