/*
 * Builds the "Confirmation" dialog with two radio buttons and turns the checked one into a
 * PageSaveChoice. Ask runs the dialog through the DialogService and gives no choice unless the run
 * succeeds.
 */
#include "editor/app/page_save_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"

namespace stylewick {

PageSaveChoiceDialog::PageSaveChoiceDialog(QWidget* parent)
    : QDialog(parent),
      html_(new QRadioButton(tr("Save HTML file with alternative name"), this)),
      css_(new QRadioButton(tr("Save CSS file with alternative name and change link"), this)) {
  setObjectName("PageSaveChoiceDialog");
  setWindowTitle(tr("Confirmation"));
  html_->setObjectName("optSaveHTMLFile");
  css_->setObjectName("optSaveCSSFile");
  // Both buttons share this dialog as parent, so as radio buttons they exclude each other;
  // checking html_ makes HtmlFile the default answer.
  html_->setChecked(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Select an option"), this));
  layout->addWidget(html_);
  layout->addWidget(css_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PageSaveChoice PageSaveChoiceDialog::Choice() const {
  // Any state but the CSS button checked counts as HtmlFile.
  return css_->isChecked() ? PageSaveChoice::CssFile : PageSaveChoice::HtmlFile;
}

std::optional<PageSaveChoice> PageSaveChoiceDialog::Ask(DialogService& dialogs, QWidget* parent) {
  PageSaveChoiceDialog dialog(parent);
  // When Run returns false, as after Cancel, the choice is never read and nullopt comes back.
  if (!dialogs.Run(dialog)) return std::nullopt;
  return dialog.Choice();
}

}  // namespace stylewick
