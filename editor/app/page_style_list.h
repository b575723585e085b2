#pragma once
// The list of a page's stylesheets as "Select style" and "Insert stylesheet"
// show it: "Style", "URL", "Full URL" and "State", each row with the icon of
// its file's type, optionally with check boxes.

#include <QTreeWidget>
#include <vector>

#include "editor/core/page_style_rows.h"

namespace stylewick {

class PageStyleList : public QTreeWidget {
  Q_OBJECT
public:
  PageStyleList(const std::vector<PageStyleRow>& rows, bool checkable, QWidget* parent = nullptr);

  // The chosen row, -1 for none.
  int ChosenRow() const;
  // The rows whose boxes are checked.
  std::vector<int> CheckedRows() const;
};

}  // namespace stylewick
