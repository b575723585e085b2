#pragma once
// The completion list: a popup under the caret with an optional title row,
// 360 pixels wide, resizable when allowed; each row painted from its markup
// (pictures, colour swatches, two columns, bold and italic) while its model
// gives the plain text to screen readers. Keys the list does not use go on
// to the editor, so typing continues while it is open.

#include <QFrame>
#include <QSize>
#include <vector>

#include "editor/core/completion_markup.h"
#include "editor/core/completion_model.h"

class QLabel;
class QListView;
class QSizeGrip;

namespace stylewick {

class CompletionListModel;

class CompletionPopup : public QFrame {
  Q_OBJECT
public:
  static constexpr int kWidth = 360;
  static constexpr int kVisibleRows = 10;

  // keyTarget receives the keys the list does not use.
  explicit CompletionPopup(QWidget* keyTarget, QWidget* parent = nullptr);
  ~CompletionPopup() override;

  // The rows shown (indexes into rows), the first one current.
  // The rows the list can show (each parsed and measured once), then which
  // of them it shows (indexes into rows), the first one current.
  void SetRows(const std::vector<CompletionRow>& rows);
  void ShowRows(const std::vector<int>& shown);
  void SetTitle(const QString& title);  // empty: no title row
  void SetShowSwatches(bool show);
  void SetResizable(bool resizable);
  // Shows the list with its top left corner at global (or above it when the
  // screen has no room below).
  void ShowAt(const QPoint& global, int lineHeight);

  // The current row as an index into the rows given; -1 when none is shown.
  int CurrentRow() const;
  int ShownCount() const;
  // The rows shown, in list order, as indexes into the rows given.
  const std::vector<int>& ShownRows() const;
  QListView& List() const { return *list_; }
  QLabel& TitleLabel() const { return *title_; }
  QSizeGrip& Grip() const { return *grip_; }

  // For the row painter: the runs of a row given, and the look of the rows.
  const std::vector<MarkupRun>& RunsOf(int row) const { return runs_[size_t(row)]; }
  int ColumnLeft() const { return columnLeft_; }
  bool ShowSwatches() const { return showSwatches_; }
  int RowHeight() const { return rowHeight_; }

signals:
  void accepted(int row);  // Enter, Tab or a click on a row
  void cancelled();        // Esc or a click outside
  void keyForwarded();     // a key went on to the editor

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool ListKey(QKeyEvent& key);
  void AcceptRow(int row);
  void Forward(QKeyEvent& key);
  QSize WantedSize() const;

  QWidget* keyTarget_;
  QLabel* title_ = nullptr;
  QListView* list_ = nullptr;
  QSizeGrip* grip_ = nullptr;
  CompletionListModel* model_ = nullptr;
  std::vector<CompletionRow> rows_;
  std::vector<std::vector<MarkupRun>> runs_;
  int columnLeft_ = 0;
  int rowHeight_ = 20;
  bool showSwatches_ = true;
  bool resizable_ = true;
  bool accepting_ = false;  // hidden to accept: no "cancelled"
  QSize userSize_;          // what the user resized the list to
};

}  // namespace stylewick
