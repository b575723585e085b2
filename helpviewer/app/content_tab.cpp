/*
 * Shows the help content as a tree with a find box that selects the first item whose caption
 * starts with the typed text. An item is opened by a click, by Enter in the tree or by Enter in
 * the find box. Opening emits the item's address; for an item without one, it writes a directory
 * page through HelpContent and emits that page's address, and a file error becomes a Problem
 * signal instead. maxListLength is held by reference, so a later change of the setting reaches the
 * next directory page.
 */
#include "helpviewer/app/content_tab.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"
#include "helpviewer/app/help_item_model.h"
#include "helpviewer/core/content_tree.h"
#include "services/file_io.h"

namespace stylewick {

ContentTab::ContentTab(HelpContent& content, const int& maxListLength, QWidget* parent)
    : QWidget(parent),
      content_(content),
      maxListLength_(maxListLength),
      find_(new QLineEdit(this)),
      tree_(new QTreeView(this)),
      model_(new QStandardItemModel(this)) {
  auto* label = new QLabel("Find:", this);
  label->setBuddy(find_);
  find_->setAccessibleName("Find");
  tree_->setAccessibleName("Content");
  tree_->setHeaderHidden(true);
  tree_->setModel(model_);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(label);
  findRow->addWidget(find_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(findRow);
  layout->addWidget(tree_);

  // textEdited fires only for user typing, unlike textChanged, so copying the selected caption
  // into the box at Enter does not search again.
  connect(find_, &QLineEdit::textEdited, this, &ContentTab::Find);
  connect(find_, &QLineEdit::returnPressed, this, [this] {
    // The box takes the selected item's caption before that item is opened.
    if (tree_->currentIndex().isValid()) find_->setText(tree_->currentIndex().data().toString());
    OpenSelected();
  });
  connect(tree_, &QTreeView::clicked, this, [this] { OpenSelected(); });
  connect(tree_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction("Expand tree", tree_, &QTreeView::expandAll);
    menu.addAction("Collapse tree", tree_, &QTreeView::collapseAll);
    const QModelIndex current = tree_->currentIndex();
    // The node actions capture the row that was current when the menu opened, and they are
    // disabled when there is none.
    menu.addAction("Expand node", this, [this, current] { tree_->expandRecursively(current); })
        ->setEnabled(current.isValid());
    menu.addAction("Collapse node", this, [this, current] { tree_->collapse(current); })->setEnabled(current.isValid());
    menu.exec(tree_->viewport()->mapToGlobal(at));
  });
  // Both filters go to eventFilter, which tells them apart by the watched object.
  find_->installEventFilter(this);
  tree_->installEventFilter(this);
  Refill();
}

void ContentTab::Refill() { FillItemModel(*model_, content_.Content); }

void ContentTab::Find(const QString& text) {
  // Text that matches no caption leaves the selection where it was.
  if (const auto path = FirstItemWithCaptionPrefix(content_.Content, ToUtf8(text))) Select(*path);
}

void ContentTab::SelectLocation(const std::string& location) {
  // A location that belongs to no content topic leaves the selection unchanged.
  if (const auto path = TopicForLocation(content_.Content, content_.Paths().HelpRoot(), location)) Select(*path);
}

void ContentTab::Select(const HelpItemPath& path) {
  const QModelIndex index = IndexOf(*model_, path);
  tree_->setCurrentIndex(index);
  tree_->scrollTo(index);
}

void ContentTab::OpenSelected() {
  const HelpItemPath path = PathOf(tree_->currentIndex());
  const HelpItem* item = ItemAt(content_.Content, path);
  if (!item) return;
  if (!item->address.empty()) {
    emit OpenAddress(FromUtf8(item->address));
    return;
  }
  try {
    // The depth passed on is the path length less one, so a top-level item gives 0 and an item one
    // level inside it gives 1.
    emit OpenAddress(FromUtf8(content_.WriteDirectoryPage(*item, int(path.size()) - 1, maxListLength_)));
  } catch (const FileError& error) {
    emit Problem(FromUtf8(error.what()));
  }
}

bool ContentTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Escape in a find box with text clears it instead of closing the window.
  if (watched == find_ && key == Qt::Key_Escape && !find_->text().isEmpty()) {
    find_->clear();
    return true;
  }
  // Enter in the tree opens the selected item instead of going to the tree's own key handling.
  if (watched == tree_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    OpenSelected();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace stylewick
