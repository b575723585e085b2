/*
 * Shows a document's rule tree as items built from NavigatorRows, with per-node icons, and keeps a
 * map from node id to item so the tree can select a given node. Show patches offsets in place when
 * the tree's shape is unchanged and rebuilds it otherwise. The Visible nodes and Grouping menus
 * edit the settings, refill the tree while keeping the selection, and report the new values. A
 * click or Enter on an item emits its node id.
 */
#include "editor/app/navigator_panel.h"

#include <array>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

#include "desktop/utf8_text.h"
#include "editor/core/navigator_shape.h"
#include "editor/core/navigator_tree.h"
#include "engine/document.h"

namespace stylewick {

namespace {

// Item data role holding the row's node id; Choose ignores negative ids.
constexpr int kNodeRole = Qt::UserRole;


}  // namespace

namespace {

// Every image not listed, such as the group images, gets the folder icon.
QIcon MakeIcon(int image) {
  QStyle* style = QApplication::style();
  switch (image) {
    case navimage::Rule: return style->standardIcon(QStyle::SP_FileIcon);
    case navimage::Comment: return style->standardIcon(QStyle::SP_FileDialogInfoView);
    case navimage::Import: return style->standardIcon(QStyle::SP_FileLinkIcon);
    case navimage::Media: return style->standardIcon(QStyle::SP_ComputerIcon);
    case navimage::Charset: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case navimage::UnknownObject: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case navimage::Other: return style->standardIcon(QStyle::SP_FileDialogListView);
    default: return style->standardIcon(QStyle::SP_DirIcon);  // the groups
  }
}

}  // namespace

// The cache is a function-level static shared by all panels. Each icon is looked up once, and any
// image outside the array falls back to Other.
QIcon NavigatorIcon(int image) {
  // Looking an icon up in the style costs milliseconds; a navigator has thousands of rows.
  static std::array<QIcon, navimage::UnknownObjectsGroup + 1> icons;
  if (image < 0 || image >= int(icons.size())) image = navimage::Other;
  if (icons[size_t(image)].isNull()) icons[size_t(image)] = MakeIcon(image);
  return icons[size_t(image)];
}

NavigatorPanel::NavigatorPanel(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(5);
  setHeaderLabels({"Node", "Start", "End", "Index", "Stop"});
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Choose(item); });

  visibleMenu_ = new QMenu("Visible nodes", this);
  // The action at position i stands for Visibility bit i: At-rules 1, Properties 2, Comments 4,
  // Unknown objects 8.
  const char* bits[] = {"At-rules", "Properties", "Comments", "Unknown objects"};
  for (const char* caption : bits) {
    QAction* action = visibleMenu_->addAction(caption);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, &NavigatorPanel::MenuChanged);
    visibleActions_.append(action);
  }
  groupingMenu_ = new QMenu("Grouping", this);
  // Exclusive, so checking one grouping unchecks the others.
  groupingGroup_ = new QActionGroup(this);
  groupingGroup_->setExclusive(true);
  for (const char* caption : {"Ungrouped as is", "Ungrouped alphabetically", "Group by selector type"}) {
    QAction* action = groupingMenu_->addAction(caption);
    action->setCheckable(true);
    groupingGroup_->addAction(action);
    connect(action, &QAction::triggered, this, &NavigatorPanel::MenuChanged);
    groupingActions_.append(action);
  }
  expandAll_ = new QAction("Expand all", this);
  collapseAll_ = new QAction("Collapse all", this);
  connect(expandAll_, &QAction::triggered, this, &QTreeView::expandAll);
  connect(collapseAll_, &QAction::triggered, this, &QTreeView::collapseAll);
  // Syncs the checks with the default settings before any SetSettings call.
  UpdateChecks();
}

NavigatorPanel::~NavigatorPanel() = default;

// Rows are built only when there is a document; null gives no rows and an empty tree.
void NavigatorPanel::Show(const TCssRoot* document) {
  document_ = document;
  std::vector<NavigatorRow> rows;
  if (document_) rows = NavigatorRows(*document_, settings_, hideEmpty_);
  // A keystroke inside a declaration only moves the rows after it: their
  // offsets are updated in place, and building thousands of items again is spared.
  if (!rows.empty() && SameNavigatorShape(shown_, rows)) {
    // path[0] is the top-level index and each later entry is a child index. Only columns from 1 on
    // are rewritten, so names, icons and ids stay as they were.
    ForEachMovedRow(shown_, rows, [&](const std::vector<int>& path, const NavigatorRow& row) {
      QTreeWidgetItem* item = topLevelItem(path[0]);
      for (size_t k = 1; item && k < path.size(); ++k) item = item->child(path[k]);
      if (!item) return;
      std::vector<std::string> columns = NavigatorColumns(row);
      for (size_t c = 1; c < columns.size(); ++c) item->setText(int(c), FromUtf8(columns[c]));
    });
    shown_ = std::move(rows);
    return;
  }
  // The selection is not kept, because a new parse's ids may name other nodes.
  Fill(std::move(rows), false);  // Ids of a new parse name other nodes
}

void NavigatorPanel::SetSettings(const NavigatorSettings& settings, bool hideEmptyCategories) {
  settings_ = settings;
  hideEmpty_ = hideEmptyCategories;
  UpdateChecks();
  Refill(true);
}

void NavigatorPanel::UpdateChecks() {
  for (int bit = 0; bit < visibleActions_.size(); ++bit)
    visibleActions_[bit]->setChecked(settings_.Visibility & (1 << bit));
  for (int g = 0; g < groupingActions_.size(); ++g) groupingActions_[g]->setChecked(settings_.Grouping == g);
}

void NavigatorPanel::MenuChanged() {
  // For example, Visibility 0x13 with only Properties checked becomes 0x12.
  int visibility = settings_.Visibility & ~0xF;  // bits this panel does not know stay as they were
  for (int bit = 0; bit < visibleActions_.size(); ++bit)
    if (visibleActions_[bit]->isChecked()) visibility |= 1 << bit;
  int grouping = settings_.Grouping;
  // If no grouping action is checked, the old grouping stays.
  for (int g = 0; g < groupingActions_.size(); ++g)
    if (groupingActions_[g]->isChecked()) grouping = g;
  settings_ = {visibility, grouping};
  Refill(true);
  emit settingsChanged(visibility, grouping);
}

QTreeWidgetItem* NavigatorPanel::MakeItem(const NavigatorRow& row) {
  auto* item = new QTreeWidgetItem;
  std::vector<std::string> columns = NavigatorColumns(row);
  for (size_t c = 0; c < columns.size(); ++c) item->setText(int(c), FromUtf8(columns[c]));
  item->setIcon(0, NavigatorIcon(row.Image));
  item->setData(0, kNodeRole, row.NodeId);
  // Group rows are left out of items_, so SelectNode cannot reach them.
  if (!row.IsGroup()) items_.insert(row.NodeId, item);
  // Rows nest as the parsed tree does, at most kMaxBlockNesting deep.
  for (const NavigatorRow& child : row.Children) item->addChild(MakeItem(child));
  return item;
}

void NavigatorPanel::Refill(bool keepSelection) {
  std::vector<NavigatorRow> rows;
  if (document_) rows = NavigatorRows(*document_, settings_, hideEmpty_);
  Fill(std::move(rows), keepSelection);
}

// The selected id is read before clear deletes the items, and items_ is emptied first so it never
// keeps deleted items.
void NavigatorPanel::Fill(std::vector<NavigatorRow> rows, bool keepSelection) {
  QTreeWidgetItem* current = keepSelection ? currentItem() : nullptr;
  const int selected = current ? current->data(0, kNodeRole).toInt() : -1;
  items_.clear();
  clear();
  shown_ = std::move(rows);
  // With no document the tree stays empty, but shown_ still records the empty row list.
  if (!document_) return;
  QList<QTreeWidgetItem*> top;
  for (const NavigatorRow& row : shown_) top.append(MakeItem(row));
  addTopLevelItems(top);
  expandAll();
  if (selected >= 0) SelectNode(selected);
}

// An id with no item clears the current item and scrolls nowhere.
void NavigatorPanel::SelectNode(int id) {
  QTreeWidgetItem* item = ItemOfNode(id);
  setCurrentItem(item);
  if (item) scrollToItem(item);
}

void NavigatorPanel::Choose(QTreeWidgetItem* item) {
  if (!item) return;
  int id = item->data(0, kNodeRole).toInt();
  if (id >= 0) emit nodeChosen(id);
}

// Return and Enter choose the current item just as a click does; every other key gets the default
// handling.
void NavigatorPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Choose(currentItem());
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace stylewick
