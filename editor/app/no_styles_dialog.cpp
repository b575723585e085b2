/*
 * Asks how to give a stylesheet to a page that has none: embed a new one, or link a file taken
 * from the open documents or chosen through a file dialog. UpdateStates ties the file row's
 * enabled state and OK to the radio buttons and the combo text, and it runs again whenever either
 * one changes. Ask runs the dialog through DialogService and returns the choice, or nothing on
 * cancel or on a link without a file name.
 */
#include "editor/app/no_styles_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/core/page_style_rows.h"

namespace stylewick {

namespace {
const char* const kStylesheetFilter = "Cascading Stylesheet (*.css)|*.css|Any file (*.*)|*.*";
}

NoStylesDialog::NoStylesDialog(DialogService& dialogs, const QString& page, const QStringList& openFiles,
                               QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      embed_(new QRadioButton(tr("Create new embedded stylesheet"), this)),
      link_(new QRadioButton(tr("Use and link existing stylesheet file"), this)),
      files_(new QComboBox(this)),
      browse_(new QPushButton("...", this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("NoStylesDialog");
  setWindowTitle(tr("No stylesheets found"));
  auto* text = new QLabel(FromUtf8(NoStylesFoundText(ToUtf8(page))), this);
  text->setObjectName("lblInfo");
  text->setWordWrap(true);
  embed_->setObjectName("rbEmbed");
  link_->setObjectName("rbLink");
  files_->setObjectName("cbFiles");
  files_->setAccessibleName(tr("Stylesheet file to link"));
  files_->addItems(openFiles);
  files_->setMinimumContentsLength(40);
  browse_->setObjectName("btnBrowse");
  browse_->setAccessibleName(tr("Choose a stylesheet file"));

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(files_, 1);
  fileRow->addWidget(browse_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(embed_);
  layout->addWidget(link_);
  layout->addLayout(fileRow);
  layout->addStretch();
  layout->addWidget(buttons_);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(browse_, &QPushButton::clicked, this, &NoStylesDialog::Browse);
  connect(link_, &QRadioButton::toggled, this, &NoStylesDialog::UpdateStates);
  connect(files_, &QComboBox::currentTextChanged, this, &NoStylesDialog::UpdateStates);
  // Embedding is the default. UpdateStates is called directly because checking embed_ does not
  // toggle link_, which is the only radio button wired to it.
  embed_->setChecked(true);
  UpdateStates();
}

// The dialog starts in the folder of the current combo text. Only the first chosen name is used,
// made absolute, and it is reused if already listed, so the combo gets no duplicate: picking a
// file already at index 2 just selects index 2.
void NoStylesDialog::Browse() {
  const QStringList names = dialogs_.OpenFileNames(this, tr("Open"), QFileInfo(files_->currentText()).path(),
                                                   kStylesheetFilter);
  if (names.isEmpty()) return;
  const QString file = QFileInfo(names.front()).absoluteFilePath();
  int at = files_->findText(file);
  if (at < 0) {
    files_->addItem(file);
    at = files_->count() - 1;
  }
  files_->setCurrentIndex(at);
}

// The file row is usable only in link mode. Embed mode always allows OK, and link mode needs a
// non-empty file name.
void NoStylesDialog::UpdateStates() {
  files_->setEnabled(link_->isChecked());
  browse_->setEnabled(link_->isChecked());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(embed_->isChecked() || !files_->currentText().isEmpty());
}

// File carries the combo text even when embedding; it matters only when Link is true.
NoStylesChoice NoStylesDialog::Choice() const { return {link_->isChecked(), files_->currentText()}; }

std::optional<NoStylesChoice> NoStylesDialog::Ask(DialogService& dialogs, const QString& page,
                                                  const QStringList& openFiles, QWidget* parent) {
  NoStylesDialog dialog(dialogs, page, openFiles, parent);
  if (!dialogs.Run(dialog)) return std::nullopt;
  NoStylesChoice choice = dialog.Choice();
  // A second check behind the disabled OK button, so a link never comes back without a file.
  if (choice.Link && choice.File.isEmpty()) return std::nullopt;
  return choice;
}

}  // namespace stylewick
