/*
 * Shows the session history as a list whose rows match the history's items one to one by index. A
 * click maps its row back to that item's address, and the tab's own changes (sort, clear) are made
 * in the history and then rebuilt.
 */
#include "helpviewer/app/history_tab.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"

namespace stylewick {

HistoryTab::HistoryTab(HelpHistory& history, QWidget* parent)
    : QWidget(parent), history_(history), list_(new QListWidget(this)) {
  list_->setAccessibleName("History");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const auto& items = history_.Items();
    const int row = list_->row(item);
    // The row is checked against the current items, so a list that is out of step with the history
    // never reads past the end.
    if (row >= 0 && size_t(row) < items.size()) emit OpenAddress(FromUtf8(items[size_t(row)].address));
  });
}

void HistoryTab::Refill() {
  // The list is rebuilt from scratch, which keeps row k equal to item k.
  list_->clear();
  for (const HelpItem& item : history_.Items()) {
    auto* row = new QListWidgetItem(FromUtf8(item.caption), list_);
    row->setToolTip(FromUtf8(item.address));
  }
}

void HistoryTab::Select(const std::string& location) {
  // Find gives an optional index; when the location is not in the history, the selection stays as
  // it was.
  if (const auto row = history_.Find(location)) list_->setCurrentRow(int(*row));
}

void HistoryTab::Sort() {
  history_.SortByCaption();
  Refill();
}

void HistoryTab::Clear() {
  history_.Clear();
  Refill();
}

}  // namespace stylewick
