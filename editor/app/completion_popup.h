#pragma once
// The completion list: a popup under the caret with an optional title row,
// 360 pixels wide, resizable when allowed; each row painted from its markup
// (pictures, colour swatches, two columns, bold and italic) while its model
// gives the plain text to screen readers. Keys the list does not use go on
// to the editor, so typing continues while it is open.

#include <QFrame>
#include <vector>

#include "editor/core/completion_model.h"

class QLabel;
class QListView;

namespace stylewick {

class CompletionPopup : public QFrame {
  Q_OBJECT
public:
  // keyTarget receives the keys the list does not use.
  explicit CompletionPopup(QWidget* keyTarget, QWidget* parent = nullptr);

  // The rows shown (indexes into rows), the first one current.
  void SetRows(const std::vector<CompletionRow>& rows, const std::vector<int>& shown);
  void SetTitle(const QString& title);  // empty: no title row
  void SetShowSwatches(bool show);
  void SetResizable(bool resizable);
  // Shows the list with its top left corner at global (or above it when the
  // screen has no room below).
  void ShowAt(const QPoint& global, int lineHeight);

  // The current row as an index into the rows given; -1 when none is shown.
  int CurrentRow() const;
  int ShownCount() const;
  QListView& List() const { return *list_; }
  QLabel& TitleLabel() const { return *title_; }

signals:
  void accepted(int row);  // Enter, Tab or a click on a row
  void cancelled();        // Esc or a click outside

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* keyTarget_;
  QLabel* title_ = nullptr;
  QListView* list_ = nullptr;
};

}  // namespace stylewick
