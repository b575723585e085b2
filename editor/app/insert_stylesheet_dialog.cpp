/*
 * Builds the dialog from the page's stylesheet rows and turns the state of its widgets into an
 * InsertStylesheetChoice. Ask runs it through the DialogService and returns that choice only when
 * the dialog was accepted.
 */
#include "editor/app/insert_stylesheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/page_style_list.h"

namespace stylewick {

InsertStylesheetDialog::InsertStylesheetDialog(const std::string& page, const std::vector<PageStyleRow>& rows,
                                               bool canLink, QWidget* parent)
    : QDialog(parent),
      list_(new PageStyleList(rows, true, this)),
      link_(new QRadioButton(canLink ? tr("Create link") : tr("Create link - Not available"), this)),
      embed_(new QRadioButton(tr("Embed stylesheet"), this)),
      clear_(new QCheckBox(tr("Clear checked stylesheets"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("InsertStylesheetDialog");
  setWindowTitle(tr("Insert stylesheet"));
  auto* text = new QLabel(FromUtf8(InsertStylesheetText(page, int(rows.size()))), this);
  text->setObjectName("lblInfo");
  text->setWordWrap(true);
  link_->setObjectName("rbLink");
  embed_->setObjectName("rbEmbed");
  clear_->setObjectName("chkClear");
  // With canLink false the link button stays disabled, and its label says so. Embedding is checked
  // by default, so there is a choice either way.
  link_->setEnabled(canLink);
  embed_->setChecked(true);
  // Clearing needs rows to check, so with no rows the box is disabled and stays unchecked.
  clear_->setEnabled(!rows.empty());

  auto* group = new QGroupBox(tr("Insert stylesheet"), this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(link_);
  groupLayout->addWidget(embed_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(list_, 1);
  layout->addWidget(group);
  layout->addWidget(clear_);
  layout->addWidget(buttons_);
  resize(620, 400);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

InsertStylesheetChoice InsertStylesheetDialog::Choice() const {
  InsertStylesheetChoice choice;
  // A disabled link button never counts, so Link is false whenever canLink was false, whatever the
  // button's checked state.
  choice.Link = link_->isEnabled() && link_->isChecked();
  choice.ClearChecked = clear_->isChecked();
  // The checked rows are collected only when clearing was chosen; otherwise Checked stays empty,
  // whatever is ticked in the list.
  if (choice.ClearChecked) choice.Checked = list_->CheckedRows();
  return choice;
}

std::optional<InsertStylesheetChoice> InsertStylesheetDialog::Ask(DialogService& dialogs, const std::string& page,
                                                                  const std::vector<PageStyleRow>& rows,
                                                                  bool canLink, QWidget* parent) {
  InsertStylesheetDialog dialog(page, rows, canLink, parent);
  // Cancel or close gives nullopt. The dialog lives on the stack, so the choice is read before the
  // dialog is destroyed.
  if (!dialogs.Run(dialog)) return std::nullopt;
  return dialog.Choice();
}

}  // namespace stylewick
