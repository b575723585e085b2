/*
 * Fills a flat tree widget with one top-level item per PageStyleRow: four text columns and an icon
 * for the file's type. The user's answer is read back as row indexes, either the selected current
 * row or the checked rows. Indexes follow the order of the rows passed in, because items are only
 * appended.
 */
#include "editor/app/page_style_list.h"

#include <QHeaderView>
#include <QIcon>
#include <QMimeDatabase>

#include "desktop/utf8_text.h"

namespace stylewick {

namespace {

QIcon IconOfFile(const std::string& file) {
  // MatchExtension looks only at the name, so the file need not exist; the icon falls back from
  // the type's theme icon to its generic one, then to plain text.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(FromUtf8(file), QMimeDatabase::MatchExtension);
  return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), QIcon::fromTheme("text-x-generic")));
}

}  // namespace

PageStyleList::PageStyleList(const std::vector<PageStyleRow>& rows, bool checkable, QWidget* parent)
    : QTreeWidget(parent) {
  setObjectName("lvStyles");
  setAccessibleName(tr("Stylesheets of the page"));
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setHeaderLabels({tr("Style"), tr("URL"), tr("Full URL"), tr("State")});
  for (const PageStyleRow& row : rows) {
    auto* item = new QTreeWidgetItem(this, {FromUtf8(row.Caption), FromUtf8(row.Url), FromUtf8(row.FullUrl),
                                            FromUtf8(row.State)});
    item->setIcon(0, IconOfFile(row.IconFile));
    // Setting a check state is what gives the item its box; without checkable no row ever reports
    // Checked.
    if (checkable) item->setCheckState(0, Qt::Unchecked);
  }
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(true);
}

int PageStyleList::ChosenRow() const {
  QTreeWidgetItem* item = currentItem();
  // A current item can remain after its selection is cleared, so it counts only while it is
  // selected.
  return item && item->isSelected() ? indexOfTopLevelItem(item) : -1;
}

std::vector<int> PageStyleList::CheckedRows() const {
  std::vector<int> rows;
  for (int k = 0; k < topLevelItemCount(); ++k)
    if (topLevelItem(k)->checkState(0) == Qt::Checked) rows.push_back(k);
  return rows;
}

}  // namespace stylewick
