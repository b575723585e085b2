/*
 * Shows CharsetRows in a single-selection table. Each row keeps its charset value in column 0
 * under Qt::UserRole, and Chosen reads that value back from the selection. OK is enabled only
 * while a row is selected. A double click on a row accepts the dialog as well.
 */
#include "editor/app/charsets_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/core/charset_menu.h"

namespace stylewick {

CharsetsDialog::CharsetsDialog(int current, QWidget* parent)
    : QDialog(parent),
      list_(new QTreeWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("CharsetsDialog");
  setWindowTitle("Charsets");
  resize(520, 420);
  list_->setObjectName("lvCharsets");
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({"Name", "Code page", "Description"});
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setAllColumnsShowFocus(true);
  for (const CharsetRow& row : CharsetRows()) {
    auto* item = new QTreeWidgetItem(list_, {QString::fromStdString(row.Name), QString::number(row.CodePage),
                                            QString::fromStdString(row.Description)});
    // The stored value identifies the charset, not the row index, so the order of the rows does
    // not affect Chosen.
    item->setData(0, Qt::UserRole, row.Value);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons_);

  QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
  // OK starts disabled. Selecting the current row further down fires itemSelectionChanged, which
  // enables it.
  ok->setEnabled(false);
  connect(list_, &QTreeWidget::itemSelectionChanged, this,
          [this, ok] { ok->setEnabled(!list_->selectedItems().isEmpty()); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // This loop runs after the connections, so selecting the current charset's row also enables OK.
  // If current matches no row, nothing is selected and OK stays off until the user picks a row. If
  // several rows share the value, the last one stays selected.
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    if (item->data(0, Qt::UserRole).toInt() == current) {
      list_->setCurrentItem(item);
      list_->scrollToItem(item);
    }
  }
}

bool CharsetsDialog::OkEnabled() const { return buttons_->button(QDialogButtonBox::Ok)->isEnabled(); }

std::optional<int> CharsetsDialog::Chosen() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  // Single selection means the first selected item is the only one.
  return selected.first()->data(0, Qt::UserRole).toInt();
}

}  // namespace stylewick
