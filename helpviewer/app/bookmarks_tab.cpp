/*
 * Shows the bookmarks as a tree and turns its edits into changes of the shared bookmarks vector;
 * the core functions change that vector and this tab only mirrors it. After a new bookmark, a new
 * folder or a move, the model is refilled from the vector and the path the core reports is
 * selected again, since refilling loses the selection. Double-clicking a topic emits its address.
 * Renaming in the view writes the caption back through the itemChanged handler.
 */
#include "helpviewer/app/bookmarks_tab.h"

#include <QDropEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"
#include "helpviewer/app/help_item_model.h"
#include "helpviewer/core/bookmark_tree.h"

namespace stylewick {

// Drops go to the core, which moves the item or refuses; the view never moves rows itself.
class BookmarkTree : public QTreeView {
public:
  explicit BookmarkTree(BookmarksTab& tab) : QTreeView(&tab), tab_(tab) {
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setHeaderHidden(true);
  }

protected:
  void dropEvent(QDropEvent* event) override {
    // The dragged item is the view's current row; the target is the row under the pointer.
    const QModelIndex target = indexAt(event->position().toPoint());
    const bool moved = tab_.Drop(PathOf(currentIndex()), PathOf(target));
    // IgnoreAction keeps the view from deleting the source row after an internal move; the core
    // has already moved the item and Refill has rebuilt the model.
    event->setDropAction(Qt::IgnoreAction);
    moved ? event->accept() : event->ignore();
  }

private:
  BookmarksTab& tab_;
};

BookmarksTab::BookmarksTab(std::vector<HelpItem>& bookmarks, QWidget* parent)
    : QWidget(parent), bookmarks_(bookmarks), tree_(new BookmarkTree(*this)), model_(new QStandardItemModel(this)) {
  tree_->setAccessibleName("Bookmarks");
  tree_->setModel(model_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    const HelpItem* item = ItemAt(bookmarks_, PathOf(index));
    // Only items of kind Topic open; double-clicking any other kind does nothing here.
    if (item && item->kind == helpitemkind::Topic) emit OpenAddress(FromUtf8(item->address));
  });
  connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* changed) {
    // The edit is written back by path, so the caption in the vector follows the renamed row.
    if (HelpItem* item = ItemAt(bookmarks_, PathOf(changed->index()))) item->caption = ToUtf8(changed->text());
  });
  Refill();
}

QTreeView& BookmarksTab::Tree() { return *tree_; }

void BookmarksTab::Refill() {
  // Blocking signals keeps FillItemModel's insertions from reaching the itemChanged handler, which
  // would otherwise write captions back into the vector while it is being read.
  const QSignalBlocker quiet(model_);
  FillItemModel(*model_, bookmarks_);
  tree_->reset();
}

HelpItemPath BookmarksTab::Selected() const { return PathOf(tree_->currentIndex()); }
bool BookmarksTab::HasSelection() const { return tree_->currentIndex().isValid(); }

void BookmarksTab::Select(const HelpItemPath& path) {
  const QModelIndex index = IndexOf(*model_, path);
  tree_->setCurrentIndex(index);
  tree_->scrollTo(index);
}

void BookmarksTab::SetBookmark(const std::string& location, const std::string& title) {
  const HelpItemPath made = stylewick::SetBookmark(bookmarks_, Selected(), location, title);
  Refill();
  Select(made);
}

void BookmarksTab::CreateFolder() {
  const HelpItemPath made = AddBookmarkFolder(bookmarks_, Selected());
  Refill();
  Select(made);
  // The new folder is selected and put straight into renaming.
  Rename();
}

void BookmarksTab::Rename() {
  const QModelIndex index = tree_->currentIndex();
  if (!index.isValid()) return;
  // The item is marked editable before editing starts, because the view only edits editable items.
  model_->itemFromIndex(index)->setEditable(true);
  tree_->edit(index);
}

void BookmarksTab::Remove() {
  if (RemoveBookmarkItem(bookmarks_, Selected())) Refill();
}

bool BookmarksTab::Drop(const HelpItemPath& item, const HelpItemPath& target) {
  // An empty path means there is no current row, so there is nothing to move.
  if (item.empty()) return false;
  const auto moved = MoveBookmarkItem(bookmarks_, item, target);
  if (!moved) return false;
  Refill();
  Select(*moved);
  return true;
}

}  // namespace stylewick
