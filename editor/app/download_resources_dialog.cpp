/*
 * Shows a ResourceDownloadList in a tree, one item per row, while a ResourceDownloads object runs
 * the downloads on that list. The list is the source of what is shown: ShowRow copies a row into
 * its item whenever the list reports a change. The only way back is the check mark, which
 * OnItemChanged hands to the list before redrawing the row. showing_ marks the dialog's own item
 * changes so their itemChanged signals are ignored, the buttons follow the list's Busy state, and
 * closing aborts what still runs.
 */
#include "editor/app/download_resources_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"
#include "editor/app/resource_downloads.h"

// The resource lives in a static library: it is registered by name.
static void InitDownloadStateIcons() { Q_INIT_RESOURCE(download_states); }

namespace stylewick {

namespace {

// The order matches the header labels set in the constructor.
enum Column { SourceColumn, UrlColumn, DestinationColumn, StateColumn };

}  // namespace

QIcon ResourceStateIcon(ResourceState state) {
  // Registration runs once, on the first call, through the initialization of a function-local
  // static.
  static const bool registered = (InitDownloadStateIcons(), true);
  (void)registered;
  // The icon's path comes from the state's numeric value: a state of value 2 loads
  // ":/download_states/2.svg".
  return QIcon(QString(":/download_states/%1.svg").arg(int(state)));
}

DownloadResourcesDialog::DownloadResourcesDialog(const QString& text, std::vector<ResourceRow> rows,
                                                 const ResourceTarget& target, HttpClient& client, QWidget* parent)
    : QDialog(parent),
      list_(std::move(rows)),
      downloads_(new ResourceDownloads(list_, target, client, this)),
      text_(new QLabel(text)),
      rows_(new QTreeWidget),
      legend_(new QListWidget),
      download_(new QPushButton(tr("Download selected resources"))),
      abort_(new QPushButton(tr("Abort"))),
      close_(new QPushButton(tr("Close"))) {
  setWindowTitle(tr("Download resources"));
  setSizeGripEnabled(true);
  resize(702, 510);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  rows_->setAccessibleName(tr("Resources"));
  rows_->setRootIsDecorated(false);
  rows_->setUniformRowHeights(true);
  rows_->setIconSize(QSize(16, 16));
  rows_->setHeaderLabels({tr("Source"), tr("Source URL"), tr("Destination"), tr("State")});
  rows_->setColumnWidth(SourceColumn, 180);
  rows_->setColumnWidth(UrlColumn, 250);
  rows_->setColumnWidth(DestinationColumn, 280);
  // One empty item per list row, created under showing_; the itemChanged connection comes
  // afterwards, and ShowRow fills each item.
  showing_ = true;
  for (size_t i = 0; i < list_.Rows().size(); ++i) new QTreeWidgetItem(rows_);
  showing_ = false;
  for (int i = 0; i < rows_->topLevelItemCount(); ++i) ShowRow(i);
  connect(rows_, &QTreeWidget::itemChanged, this, &DownloadResourcesDialog::OnItemChanged);

  legend_->setAccessibleName(tr("Legend"));
  legend_->setIconSize(QSize(16, 16));
  legend_->setSelectionMode(QAbstractItemView::NoSelection);
  legend_->setFocusPolicy(Qt::NoFocus);
  legend_->setSpacing(4);
  legend_->setFrameShape(QFrame::NoFrame);
  for (const ResourceLegendEntry& entry : ResourceLegend())
    new QListWidgetItem(ResourceStateIcon(entry.State), FromUtf8(entry.Text), legend_);

  download_->setAccessibleName(download_->text());
  abort_->setAccessibleName(abort_->text());
  // Download and Abort go straight to ResourceDownloads; progress comes back through rowChanged
  // and finished.
  connect(download_, &QPushButton::clicked, downloads_, &ResourceDownloads::Start);
  connect(abort_, &QPushButton::clicked, downloads_, &ResourceDownloads::Abort);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  // Each changed row is redrawn, and the buttons follow whether the list is still busy.
  connect(downloads_, &ResourceDownloads::rowChanged, this, [this](int index) {
    ShowRow(index);
    UpdateButtons();
  });
  connect(downloads_, &ResourceDownloads::finished, this, &DownloadResourcesDialog::UpdateButtons);

  auto* cssPage = new QWidget;
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(download_);
  buttons->addWidget(abort_);
  auto* cssLayout = new QVBoxLayout(cssPage);
  cssLayout->addWidget(text_);
  cssLayout->addWidget(rows_, 1);
  cssLayout->addLayout(buttons);
  auto* pages = new QTabWidget;
  pages->addTab(cssPage, tr("CSS"));
  pages->addTab(legend_, tr("Legend"));
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  layout->addLayout(bottom);
  // The buttons' first state, before any download.
  UpdateButtons();
}

DownloadResourcesDialog::~DownloadResourcesDialog() = default;

void DownloadResourcesDialog::ShowRow(int index) {
  QTreeWidgetItem* item = rows_->topLevelItem(index);
  if (!item) return;
  const ResourceRow& row = list_.Row(size_t(index));
  showing_ = true;
  item->setText(SourceColumn, FromUtf8(row.Source));
  item->setText(UrlColumn, FromUtf8(row.SourceUrl));
  // Without a destination the column shows the reason instead.
  item->setText(DestinationColumn, FromUtf8(row.Destination.empty() ? row.Reason : row.Destination));
  // The state's icon beside the check mark, where the eye is; in words at the
  // end, for screen readers and wide windows.
  item->setIcon(SourceColumn, ResourceStateIcon(row.State));
  item->setText(StateColumn, FromUtf8(std::string(ResourceStateText(row.State))));
  const QString failure = FromUtf8(list_.Failure(size_t(index)));
  for (int column = 0; column <= StateColumn; ++column)
    item->setToolTip(column, failure.isEmpty() ? item->text(column) : failure);
  // A row that cannot be checked stays selectable but is not enabled, so its mark cannot be
  // changed.
  item->setFlags(row.Checkable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                               : Qt::ItemFlags(Qt::ItemIsSelectable));
  item->setCheckState(SourceColumn, row.Checked ? Qt::Checked : Qt::Unchecked);
  showing_ = false;
}

void DownloadResourcesDialog::OnItemChanged(QTreeWidgetItem* item, int column) {
  // Only the check mark column matters, and the dialog's own changes are skipped.
  if (showing_ || column != SourceColumn) return;
  const int index = rows_->indexOfTopLevelItem(item);
  if (index < 0) return;
  list_.SetChecked(size_t(index), item->checkState(SourceColumn) == Qt::Checked);
  ShowRow(index);  // a mark the list did not take goes back
}

void DownloadResourcesDialog::UpdateButtons() {
  // Both depend on Busy alone, so exactly one of the two is enabled.
  download_->setEnabled(!list_.Busy());
  abort_->setEnabled(list_.Busy());
}

void DownloadResourcesDialog::done(int result) {
  // accept, reject, the Close button and closing the window all end in done, so each of them
  // aborts first.
  downloads_->Abort();
  QDialog::done(result);
}

}  // namespace stylewick
