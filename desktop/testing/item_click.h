#pragma once
// A left click on a row of a tree view, sent as press and release to its
// viewport, as a person's click arrives.

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

namespace stylewick {

inline void ClickItem(QTreeWidget& tree, QTreeWidgetItem* item) {
  const QPoint at = tree.visualItemRect(item).center();
  const QPoint global = tree.viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(tree.viewport(), &press);
  QApplication::sendEvent(tree.viewport(), &release);
}

}  // namespace stylewick
