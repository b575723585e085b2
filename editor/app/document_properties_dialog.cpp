/*
 * Builds a two-tab dialog that shows a stylesheet document's properties and returns the user's
 * edits. The constructor builds its widgets from a copy of the given values, kept in values_, sets
 * the starting combo selections, and enables the HTML controls only when a page file name is
 * present. UpdateStates runs once at the end of the constructor and again whenever the method or
 * link type changes, refreshing the explanation text and whether the link title can be edited. Ask
 * runs the dialog through DialogService and, on acceptance, returns Values, which lays the edited
 * fields over the kept copy.
 */
#include "editor/app/document_properties_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/core/document_properties.h"

namespace stylewick {

namespace {

const char* const kPageFilter = "HTML files (*.htm; *.html)|*.htm;*.html|All files (*.*)|*.*";

// Shown but not editable: Values never reads these lines, so the file names go back exactly as
// they came in values_.
QLineEdit* ReadOnlyLine(const QString& text, QWidget* parent) {
  auto* line = new QLineEdit(text, parent);
  line->setReadOnly(true);
  return line;
}

// Items are added in order, so a combo's index is the choice's position; the constructor and
// Values convert between the two by index.
void Fill(QComboBox* box, const std::vector<std::string>& items) {
  for (const std::string& item : items) box->addItem(FromUtf8(item));
}

}  // namespace

DocumentPropertiesDialog::DocumentPropertiesDialog(DialogService& dialogs, const DocumentPropertiesValues& values,
                                                   QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), values_(values) {
  setObjectName("DocumentPropertiesDialog");
  setWindowTitle(tr("Properties"));
  auto* pages = new QTabWidget(this);

  // "Document": the file, its address and preview file, and the HTML page.
  auto* documentPage = new QWidget(pages);
  auto* documentGroup = new QGroupBox(tr("Document properties"), documentPage);
  auto* documentForm = new QFormLayout(documentGroup);
  url_ = new QLineEdit(values.Url, documentGroup);
  url_->setObjectName("edURL");
  preview_ = new QLineEdit(values.PreviewFile, documentGroup);
  preview_->setObjectName("edPreviewFile");
  browse_ = new QPushButton("...", documentGroup);
  browse_->setAccessibleName(tr("Choose the preview file"));
  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(preview_, 1);
  previewRow->addWidget(browse_);
  documentForm->addRow(tr("File name"), ReadOnlyLine(values.FileName, documentGroup));
  documentForm->addRow(tr("URL"), url_);
  documentForm->addRow(tr("Preview file"), previewRow);

  auto* htmlGroup = new QGroupBox(tr("HTML"), documentPage);
  auto* htmlForm = new QFormLayout(htmlGroup);
  method_ = new QComboBox(htmlGroup);
  method_->setObjectName("cbMethod");
  Fill(method_, HtmlMethodChoices());
  explanation_ = new QLabel(htmlGroup);
  explanation_->setObjectName("lblMethodInfo");
  explanation_->setWordWrap(true);
  // Room for the longest explanation, so the form never squeezes it.
  explanation_->setMinimumHeight(3 * explanation_->fontMetrics().lineSpacing());
  media_ = new QComboBox(htmlGroup);
  media_->setObjectName("cbMedia");
  Fill(media_, MediaTypeChoices());
  linkType_ = new QComboBox(htmlGroup);
  linkType_->setObjectName("cbLinkType");
  Fill(linkType_, LinkTypeChoices());
  linkTitle_ = new QLineEdit(values.LinkTitle, htmlGroup);
  linkTitle_->setObjectName("edLinkTitle");
  pageUrl_ = new QLineEdit(values.PageUrl, htmlGroup);
  pageUrl_->setObjectName("edPageURL");
  htmlForm->addRow(tr("File name"), ReadOnlyLine(values.HtmlFileName, htmlGroup));
  htmlForm->addRow(tr("Method"), method_);
  htmlForm->addRow(explanation_);
  htmlForm->addRow(tr("Media type"), media_);
  htmlForm->addRow(tr("Link type"), linkType_);
  htmlForm->addRow(tr("Link title"), linkTitle_);
  htmlForm->addRow(tr("URL"), pageUrl_);
  auto* documentLayout = new QVBoxLayout(documentPage);
  documentLayout->addWidget(documentGroup);
  documentLayout->addWidget(htmlGroup);
  documentLayout->addStretch();
  pages->addTab(documentPage, tr("Document"));

  auto* statisticsPage = new QWidget(pages);
  auto* statisticsLayout = new QVBoxLayout(statisticsPage);
  for (const std::string& line : values.Statistics) statisticsLayout->addWidget(new QLabel(FromUtf8(line)));
  statisticsLayout->addStretch();
  pages->addTab(statisticsPage, tr("Statistics"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);
  setMinimumWidth(600);

  // Every widget exists before the first state is set.
  method_->setCurrentIndex(int(values.Method));
  // A media list the choices do not hold ("screen, print") is kept as it stands.
  int mediaIndex = MediaChoiceIndex(values.Media);
  // MediaChoiceIndex giving 0 for a non-empty list counts as "not among the choices". With n
  // choices, such a list becomes item n and is selected. An empty list keeps index 0.
  if (!values.Media.empty() && mediaIndex == 0) {
    media_->addItem(FromUtf8(values.Media));
    mediaIndex = media_->count() - 1;
  }
  media_->setCurrentIndex(mediaIndex);
  linkType_->setCurrentIndex(values.LinkType);
  // An empty page file name disables method, media and link type, but their current indexes still
  // go back through Values.
  const bool html = !values.HtmlFileName.isEmpty();
  method_->setEnabled(html);
  media_->setEnabled(html);
  linkType_->setEnabled(html);
  // The page address can only be edited when the document has a host.
  pageUrl_->setEnabled(values.HasHost);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(browse_, &QPushButton::clicked, this, &DocumentPropertiesDialog::BrowsePreview);
  connect(method_, &QComboBox::currentIndexChanged, this, &DocumentPropertiesDialog::UpdateStates);
  connect(linkType_, &QComboBox::currentIndexChanged, this, &DocumentPropertiesDialog::UpdateStates);
  // The connections above react only to later changes, so this first call fills the explanation
  // and link title state for the starting values.
  UpdateStates();
}

void DocumentPropertiesDialog::UpdateStates() {
  const auto chosen = HtmlMethod(method_->currentIndex());
  // The explanation depends on the chosen method, the method the document started with, and
  // whether the method combo is enabled at all.
  explanation_->setText(FromUtf8(MethodExplanation(chosen, values_.Method, method_->isEnabled())));
  // Checked on disk at every update; an empty name skips the file check entirely.
  const bool htmlExists = !values_.HtmlFileName.isEmpty() && QFileInfo::exists(values_.HtmlFileName);
  linkTitle_->setEnabled(LinkTitleEnabled(htmlExists, linkType_->currentIndex(), chosen));
}

void DocumentPropertiesDialog::BrowsePreview() {
  // The dialog starts at the current preview file only if that file exists; otherwise it gets an
  // empty start.
  const QString start = QFileInfo::exists(preview_->text()) ? preview_->text() : QString();
  const QStringList names = dialogs_.OpenFileNames(this, tr("Preview file"), start, kPageFilter);
  // Only the first chosen name is used; cancelling leaves the field unchanged.
  if (!names.isEmpty()) preview_->setText(names.front());
}

DocumentPropertiesValues DocumentPropertiesDialog::Values() const {
  // Starting from the kept copy carries through fields the dialog cannot edit, such as the
  // statistics and HasHost.
  DocumentPropertiesValues values = values_;
  values.Url = url_->text().trimmed();
  values.PreviewFile = preview_->text().trimmed();
  values.Method = HtmlMethod(method_->currentIndex());
  // The shown text, including an appended custom media list, is turned back into a media value.
  values.Media = MediaOfChoice(ToUtf8(media_->currentText()));
  values.LinkType = linkType_->currentIndex();
  // Unlike the addresses, the link title is taken untrimmed.
  values.LinkTitle = linkTitle_->text();
  values.PageUrl = pageUrl_->text().trimmed();
  return values;
}

std::optional<DocumentPropertiesValues> DocumentPropertiesDialog::Ask(DialogService& dialogs,
                                                                      const DocumentPropertiesValues& values,
                                                                      QWidget* parent) {
  DocumentPropertiesDialog dialog(dialogs, values, parent);
  // Cancel gives nullopt; on acceptance the values are read while the dialog still exists.
  if (!dialogs.Run(dialog)) return std::nullopt;
  return dialog.Values();
}

}  // namespace stylewick
