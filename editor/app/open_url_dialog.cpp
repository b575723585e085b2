/*
 * Asks for an address to download, offering the recent URLs in an editable combo that never adds
 * typed text to its list. OK stays disabled while the trimmed text is empty. Choice trims the
 * text, records whether it matches a recent URL exactly, and normalizes it with NormalizedUrl. Ask
 * returns that choice, or nothing on cancel or an empty result.
 */
#include "editor/app/open_url_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"
#include "editor/core/url_fetch.h"

namespace stylewick {

OpenUrlDialog::OpenUrlDialog(const QStringList& recentUrls, QWidget* parent)
    : QDialog(parent),
      recent_(recentUrls),
      url_(new QComboBox(this)),
      saveStylesheet_(new QCheckBox("Prompt also for stylesheet (.css extension)", this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("OpenUrlDialog");
  setWindowTitle("Download and open");
  url_->setObjectName("cbURL");
  url_->setEditable(true);
  // Pressing Enter does not add the typed text as an item, so the list stays exactly the recent
  // URLs.
  url_->setInsertPolicy(QComboBox::NoInsert);
  url_->setMinimumContentsLength(48);
  url_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  url_->addItems(recentUrls);
  // Index 0 preselects the first recent URL; with no recent URLs, -1 leaves the edit empty.
  url_->setCurrentIndex(recentUrls.isEmpty() ? -1 : 0);
  saveStylesheet_->setObjectName("chkPromptCss");

  auto* label = new QLabel("URL", this);
  label->setBuddy(url_);
  auto* note = new QLabel(
      "A CSS document can be downoladed directly into editor. If you download HTML document, you will be prompted "
      "to save it to local system immediate after download",
      this);
  note->setObjectName("lblNote");
  note->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(url_);
  layout->addWidget(note);
  layout->addWidget(saveStylesheet_);
  layout->addStretch();
  layout->addWidget(buttons_);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(url_, &QComboBox::currentTextChanged, this, &OpenUrlDialog::UpdateOk);
  UpdateOk();
  // Focus and select-all let typing replace the preselected URL at once.
  url_->setFocus();
  url_->lineEdit()->selectAll();
}

// Text made only of spaces counts as empty.
void OpenUrlDialog::UpdateOk() { buttons_->button(QDialogButtonBox::Ok)->setEnabled(!url_->currentText().trimmed().isEmpty()); }

OpenUrlChoice OpenUrlDialog::Choice() const {
  OpenUrlChoice choice;
  const QString typed = url_->currentText().trimmed();
  choice.FromRecent = recent_.contains(typed);
  choice.Url = QString::fromStdString(NormalizedUrl(typed.toStdString()));
  choice.SaveStylesheet = saveStylesheet_->isChecked();
  return choice;
}

std::optional<OpenUrlChoice> OpenUrlDialog::Ask(DialogService& dialogs, const QStringList& recentUrls, QWidget* parent) {
  OpenUrlDialog dialog(recentUrls, parent);
  if (!dialogs.Run(dialog)) return std::nullopt;
  OpenUrlChoice choice = dialog.Choice();
  // Guards against NormalizedUrl returning an empty address.
  if (choice.Url.isEmpty()) return std::nullopt;
  return choice;
}

}  // namespace stylewick
