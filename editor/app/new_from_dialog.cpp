/*
 * Builds the template chooser from ListTemplateTabs: one icon list per tab, a read-only code view
 * beside a preview browser, and two target radio buttons. Selecting an item or switching tabs runs
 * ShowItem, which reads the template into text_, fills both views and then calls UpdateOk to
 * decide whether OK is enabled. Each list row stores its index into its tab's Items, so ChosenItem
 * can map the selection back to data_ through the current tab index. The static Choose runs the
 * dialog through DialogService and returns a TemplateChoice, or nothing on cancel, no selection, a
 * wizard or empty text.
 */
#include "editor/app/new_from_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <filesystem>

#include "desktop/utf8_text.h"
#include "desktop/dialog_service.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

// Each list row keeps the position of its TemplateItem in its tab's Items vector under this role,
// so ChosenItem does not depend on where the row sits in the list.
constexpr int kItemRole = Qt::UserRole;
const char* const kNoPreview = "Preview not available";


// Maps an item's icon number to a standard style icon; any number without a case, negatives
// included, falls back to the plain file icon.
QIcon IconFor(const QStyle* style, int icon) {
  switch (icon) {
    case 0: return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case 1: return style->standardIcon(QStyle::SP_DirIcon);
    case kWizardIcon: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    default: return style->standardIcon(QStyle::SP_FileIcon);
  }
}

}  // namespace

NewFromDialog::NewFromDialog(const TemplateSources& sources, QWidget* parent)
    : QDialog(parent),
      sources_(sources),
      data_(ListTemplateTabs(sources.ShippedFolder, sources.UserFolder)),
      tabs_(new QTabWidget(this)),
      code_(new QPlainTextEdit(this)),
      preview_(new QTextBrowser(this)),
      newFile_(new QRadioButton("Create new file", this)),
      currentDocument_(new QRadioButton("Current document", this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("NewFromDialog");
  setWindowTitle("New...");
  resize(640, 480);

  // Tab t of tabs_ is built from data_[t] in the same order, so a tab index doubles as an index
  // into data_ in ChosenItem, ShowItem and UpdateOk.
  for (size_t t = 0; t < data_.size(); ++t) {
    auto* list = new QListWidget(tabs_);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    list->setGridSize(QSize(110, 64));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    for (size_t i = 0; i < data_[t].Items.size(); ++i) {
      const TemplateItem& item = data_[t].Items[i];
      auto* row = new QListWidgetItem(IconFor(style(), item.Icon), FromUtf8(item.Caption), list);
      row->setData(kItemRole, static_cast<int>(i));
    }
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list, &QListWidget::itemSelectionChanged, this, &NewFromDialog::ShowItem);
    // A double-click accepts only when OK is enabled, so it cannot get past the rule that UpdateOk
    // applies.
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
      if (OkEnabled()) accept();
    });
    tabs_->addTab(list, FromUtf8(data_[t].Caption));
  }
  // Switching tabs makes a different list's selection current, so the views are rebuilt for it.
  connect(tabs_, &QTabWidget::currentChanged, this, &NewFromDialog::ShowItem);

  code_->setObjectName("CodeView");
  code_->setReadOnly(true);
  code_->setLineWrapMode(QPlainTextEdit::NoWrap);
  code_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  preview_->setObjectName("Preview");
  preview_->setOpenLinks(false);
  auto* views = new QSplitter(Qt::Horizontal, this);
  views->addWidget(code_);
  views->addWidget(preview_);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(tabs_);
  split->addWidget(views);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);

  // New file is the default target; with one button checked at the start, the exclusive group
  // keeps exactly one of the two checked.
  newFile_->setChecked(true);
  auto* targets = new QButtonGroup(this);
  targets->addButton(newFile_);
  targets->addButton(currentDocument_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Target:", this));
  bottom->addWidget(newFile_);
  bottom->addWidget(currentDocument_);
  bottom->addStretch();
  bottom->addWidget(buttons_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split, 1);
  layout->addLayout(bottom);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Runs once so the views and OK match the empty starting selection: the preview shows
  // kNoPreview, and OK is enabled only when tab 0 is current.
  ShowItem();
}

// Null when tab is out of range, because widget() then returns null and qobject_cast passes the
// null through.
QListWidget* NewFromDialog::List(int tab) const { return qobject_cast<QListWidget*>(tabs_->widget(tab)); }

// Null when there is no tab or the current list has nothing selected; otherwise the stored index
// picks the item. For example, selecting the row built from index 2 on tab 1 gives
// &data_[1].Items[2].
const TemplateItem* NewFromDialog::ChosenItem() const {
  const int tab = tabs_->currentIndex();
  QListWidget* list = List(tab);
  if (!list || list->selectedItems().isEmpty()) return nullptr;
  return &data_[tab].Items[list->selectedItems().first()->data(kItemRole).toInt()];
}

TemplateTarget NewFromDialog::Target() const {
  return currentDocument_->isChecked() ? TemplateTarget::CurrentDocument : TemplateTarget::NewFile;
}

bool NewFromDialog::OkEnabled() const { return buttons_->button(QDialogButtonBox::Ok)->isEnabled(); }

// text_ is cleared first, so a missing item or a failed read leaves ChosenText empty. That
// disables OK outside tab 0 and makes Choose return nothing.
void NewFromDialog::ShowItem() {
  text_.clear();
  code_->clear();
  const TemplateItem* item = ChosenItem();
  // An item with no path has nothing to read, so the title goes back to the plain caption.
  if (!item || item->Path.empty()) {
    setWindowTitle("New...");
    preview_->setPlainText(kNoPreview);
    UpdateOk();
    return;
  }
  setWindowTitle(FromUtf8(TemplateDialogCaption(data_[tabs_->currentIndex()].Caption, item->Caption)));
  try {
    // A read error is shown in the preview while text_ stays empty and the code view stays
    // cleared.
    text_ = ReadTemplateText(item->Path);
  } catch (const FileError& error) {
    preview_->setPlainText(QString::fromStdString(error.what()));
    UpdateOk();
    return;
  }
  code_->setPlainText(FromUtf8(text_));
  // The sample page shows the template at work; QTextBrowser renders the
  // simple rules a template holds. Without the page, the text itself is shown.
  const std::string sample = (std::filesystem::path(sources_.ShippedFolder) / "sampler.htm").string();
  std::string page;
  try {
    // A failure to read the sample page is swallowed here; page stays empty and the branch below
    // handles it.
    page = ReadTemplateText(sample);
  } catch (const FileError&) {
  }
  if (page.empty()) {
    preview_->setPlainText(FromUtf8(text_));
  } else {
    preview_->setHtml(FromUtf8(TemplatePreviewPage(page, text_)));
  }
  UpdateOk();
}

// On tab 0, OK is always allowed, even with nothing selected or no text; other tabs need template
// text to have been read.
void NewFromDialog::UpdateOk() {
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(tabs_->currentIndex() == 0 || !text_.empty());
}

// The checks run in order: cancel, no selection, wizard, then empty text. Only the wizard case
// shows a notice. The target is read from the radio buttons after the dialog has closed, while the
// dialog object still exists.
std::optional<TemplateChoice> NewFromDialog::Choose(DialogService& dialogs, const TemplateSources& sources,
                                                    QWidget* parent) {
  NewFromDialog dialog(sources, parent);
  if (!dialogs.Run(dialog)) return std::nullopt;
  const TemplateItem* item = dialog.ChosenItem();
  if (!item) return std::nullopt;
  if (item->Wizard) {
    dialogs.Notify(parent, DialogService::Kind::Information,
                   FromUtf8(WizardNotImplementedMessage(sources.ProgramFolder)));
    return std::nullopt;
  }
  // Covers the tab 0 case, where OK can be enabled with no text read.
  if (dialog.ChosenText().empty()) return std::nullopt;
  return TemplateChoice{dialog.ChosenText(), dialog.Target()};
}

}  // namespace stylewick
