/*
 * Builds a two-column "Link" and "URL" list; Fill replaces every row with the given links, and
 * clicking a row emits OpenAddress with the address in the second column.
 */
#include "helpviewer/app/links_tab.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace stylewick {

LinksTab::LinksTab(QWidget* parent) : QWidget(parent), list_(new QTreeWidget(this)) {
  list_->setAccessibleName("Links");
  list_->setHeaderLabels({"Link", "URL"});
  list_->setRootIsDecorated(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  connect(list_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { emit OpenAddress(item->text(1)); });
}

void LinksTab::Fill(const std::vector<PageLink>& links) {
  list_->clear();
  // Each item gets the list as its parent when it is made, so the clear() on the next Fill deletes
  // it.
  for (const PageLink& link : links) new QTreeWidgetItem(list_, {link.text, link.address});
}

}  // namespace stylewick
