/*
 * Builds and runs a modal choice between editing one of a page's stylesheets and merging all of
 * them into one new linked file or embedded block. The constructor lays out an explanatory label,
 * the PageStyleList of rows, the merge checkbox with its two radio buttons, and Ok/Cancel.
 * UpdateStates keeps the radios and Ok in step with the list selection and the checkbox. Ask runs
 * the dialog through the DialogService, then reads Choice and returns nothing on cancel or when
 * neither merging nor a row was chosen.
 */
#include "editor/app/select_style_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/page_style_list.h"

namespace stylewick {

SelectStyleDialog::SelectStyleDialog(const std::string& page, const std::vector<PageStyleRow>& rows, QWidget* parent)
    : QDialog(parent),
      list_(new PageStyleList(rows, false, this)),
      merge_(new QCheckBox(tr("Merge styles"), this)),
      link_(new QRadioButton(tr("Create new stylesheet file and link into HTML file"), this)),
      embed_(new QRadioButton(tr("Create new stylesheet and embed into HTML file"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("SelectStyleDialog");
  setWindowTitle(tr("Select style"));
  // The label's text comes from SelectStyleText, given the page and the row count.
  auto* text = new QLabel(FromUtf8(SelectStyleText(page, int(rows.size()))), this);
  text->setObjectName("lblInfo");
  text->setWordWrap(true);
  merge_->setObjectName("chkMerge");
  link_->setObjectName("rbMergeLink");
  embed_->setObjectName("rbMergeEmbed");
  // Link is the preselected merge target; both radios stay disabled until Merge is checked.
  link_->setChecked(true);
  // Merging needs at least two stylesheets, so with one row or none the checkbox stays disabled
  // and only a chosen row can enable Ok.
  merge_->setEnabled(rows.size() > 1);

  auto* options = new QGroupBox(tr("Additional options"), this);
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(merge_);
  optionsLayout->addWidget(link_);
  optionsLayout->addWidget(embed_);
  auto* note = new QLabel(tr("Note that merging of styles removes existing stylesheet information and replaces it "
                             "with new created stylesheet content."),
                          options);
  note->setWordWrap(true);
  optionsLayout->addWidget(note);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(list_, 1);
  layout->addWidget(options);
  layout->addWidget(buttons_);
  resize(620, 400);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &SelectStyleDialog::UpdateStates);
  connect(merge_, &QCheckBox::toggled, this, &SelectStyleDialog::UpdateStates);
  // A double-click accepts only when the list reports a chosen row; otherwise the dialog stays
  // open.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (list_->ChosenRow() >= 0) accept();
  });
  // Run once so the starting states match: radios disabled, and Ok disabled until a row is
  // selected.
  UpdateStates();
}

void SelectStyleDialog::UpdateStates() {
  link_->setEnabled(merge_->isChecked());
  embed_->setEnabled(merge_->isChecked());
  // Ok needs either Merge or a selected row; ChosenRow is negative when nothing is selected.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(merge_->isChecked() || list_->ChosenRow() >= 0);
}

SelectStyleChoice SelectStyleDialog::Choice() const {
  SelectStyleChoice choice;
  choice.Merge = merge_->isChecked();
  choice.MergeIntoLink = link_->isChecked();
  // When merging, Row is forced to -1 so a leftover list selection cannot be read as a chosen
  // stylesheet.
  choice.Row = choice.Merge ? -1 : list_->ChosenRow();
  return choice;
}

std::optional<SelectStyleChoice> SelectStyleDialog::Ask(DialogService& dialogs, const std::string& page,
                                                        const std::vector<PageStyleRow>& rows, QWidget* parent) {
  SelectStyleDialog dialog(page, rows, parent);
  if (!dialogs.Run(dialog)) return std::nullopt;
  SelectStyleChoice choice = dialog.Choice();
  // Even an accepted run yields nothing when merge is off and no row is chosen, so a returned
  // choice has either Merge set or a non-negative Row.
  if (!choice.Merge && choice.Row < 0) return std::nullopt;
  return choice;
}

}  // namespace stylewick
