/*
 * Puts the core's item trees into a Qt item model, one non-editable row per item, and converts
 * between model indexes and paths of row numbers so a row and its core item can be matched either
 * way.
 */
#include "helpviewer/app/help_item_model.h"

#include <QStandardItemModel>
#include <algorithm>

#include "desktop/utf8_text.h"

namespace stylewick {

namespace {

void AddRows(QStandardItem& parent, const std::vector<HelpItem>& items) {
  for (const HelpItem& item : items) {
    auto* row = new QStandardItem(FromUtf8(item.caption));
    row->setEditable(false);
    if (!item.address.empty()) row->setToolTip(FromUtf8(item.address));
    // Children are added to the row before it is appended, so each row carries its whole subtree.
    AddRows(*row, item.children);
    parent.appendRow(row);
  }
}

}  // namespace

void FillItemModel(QStandardItemModel& model, const std::vector<HelpItem>& items) {
  model.clear();
  AddRows(*model.invisibleRootItem(), items);
}

HelpItemPath PathOf(const QModelIndex& index) {
  HelpItemPath path;
  // Collects row numbers upward, then reverses them: row 2 under top-level row 0 gives {0, 2}, and
  // an invalid index gives an empty path.
  for (QModelIndex at = index; at.isValid(); at = at.parent()) path.push_back(size_t(at.row()));
  std::reverse(path.begin(), path.end());
  return path;
}

QModelIndex IndexOf(const QStandardItemModel& model, const HelpItemPath& path) {
  QModelIndex at;
  for (size_t row : path) {
    at = model.index(int(row), 0, at);
    // A row past the end at any depth gives an invalid index, never a partial match.
    if (!at.isValid()) return {};
  }
  return at;
}

}  // namespace stylewick
