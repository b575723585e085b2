#pragma once
// The property inspector's grid: the rows of InspectorRows in two columns
// ("Name", "Value") with the in-place editor over the value cell of the
// edited row: the value edit, its button and its drop-down list. The rows
// decide everything; the grid shows them, passes the keys and the edit's
// text to them and re-emits their events as signals.

#include <QTreeView>

#include "inspector/core/inspector_rows.h"
#include "inspector/core/prop_fonts.h"
#include "inspector/inplace_edit.h"
#include "inspector/value_dialog_runner.h"

#include <memory>

namespace stylewick {

class DialogService;
class PropertyRowDelegate;
class PropertyRowModel;
class TZListButton;
class TZPopupList;

class TCSSPropEditor : public QTreeView {
  Q_OBJECT
public:
  explicit TCSSPropEditor(QWidget* parent = nullptr);
  ~TCSSPropEditor() override;

  InspectorRows& Rows() { return rows_; }
  const InspectorRows& Rows() const { return rows_; }
  PropertyRowModel& Model() const { return *model_; }

  // Rebuilds the rows and opens exactly those the rows mark expanded.
  void Rebuild();
  // Selects the row FindRow gives (its parents opened), scrolls to it and
  // places the editor on it; nothing when there is none.
  void SelectPropertyRow(const QString& name, int occurrence = -2);
  // Commits a modified edit and hides the editor.
  void HideEditor();

  int GetNameColumnWidth() const;
  void SetNameColumnWidth(int width);
  // The name of the current row; empty when none.
  QString SelectedRowName() const;
  void SetPropertyFonts(const TPropFonts& fonts);
  const TPropFonts& PropertyFonts() const;
  void SetRowHeight(int pixels);
  int RowHeight() const;
  void SetGridFont(const QString& family, int pixelSize);

  // Scrolls up or down only: the names always stay in view.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  void ExpandAllRows();
  void CollapseAllRows();

  TZInplaceEdit& ValueEdit() const { return *edit_; }
  TZListButton& ListButton() const { return *button_; }
  TZPopupList& PopupList() const { return *list_; }
  // The drop-down list of the editor is showing.
  bool PopupOpen() const { return popupOpen_; }
  // Opens the drop-down list of an editor with one; nothing otherwise.
  void OpenList();
  // Closes the list without choosing.
  void CloseList();
  // The edited row's value dialog; an accepted value is written as if typed.
  void RunValueDialog();
  // The add-value button: one more value row for the edited shorthand.
  void AddValueSlot();
  // Where the value dialogs' messages go; none: they say nothing.
  void SetDialogService(DialogService* dialogs);
  // The dialogs the rows open (by default those of the dialog service).
  void SetDialogRunner(ValueDialogRunner* runner) { runner_ = runner; }
  // The information mark of the selected row in viewport coordinates;
  // empty when no mark is shown.
  QRect InfoMarkRect() const;

signals:
  void changed(const QString& name, const QString& value, int occurrence, bool selector);
  // The row the editor was placed on and its kind; empty and -1 for none.
  void editorSet(const QString& rowName, int kind);
  void editorHidden();
  void valueChanged(const QString& name, bool ok);
  void shorthandValueChanged(const QString& name, bool ok);
  void afterReadTag(bool hasStyle, const QString& tagName, const QString& styleText);
  void moreInfoRequested(const QString& name);

protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void SetAllRowsExpanded(bool expanded);
  void ConnectRows();
  void SetUpLook();
  void SetUpEdit();
  void PlaceEditorOn(PropRow* row);
  void ConnectEdit();
  void CopyEditText(bool selectAll);
  void ShowEditText(const QString& text, bool red, bool selectAll);
  void SetEditRed(bool red);
  void FitEditor();
  void HideEdit();
  void UserEdited(const QString& text, EditCause cause);
  void MoveEditor(int steps);
  int PageRows() const;
  void ButtonPressed();
  void ListClosed(int chosen);
  void ExpandParents(const PropRow& row);
  void MakeCurrent(const PropRow& row);
  void FollowExpansion(const QModelIndex& index, bool expanded);
  void UpdateCursor(const QPoint& at);
  bool EditHasFocus() const;

  InspectorRows rows_;  // first: the model and delegate refer to it
  PropertyRowModel* model_ = nullptr;
  PropertyRowDelegate* delegate_ = nullptr;
  TZInplaceEdit* edit_ = nullptr;
  TZListButton* button_ = nullptr;
  TZPopupList* list_ = nullptr;
  DialogService* dialogs_ = nullptr;
  std::unique_ptr<ValueDialogRunner> pendingDialogs_;
  ValueDialogRunner* runner_ = nullptr;
  bool popupOpen_ = false;
  const PropRow* listRow_ = nullptr;  // the row the open list is for
  bool rebuilding_ = false;
  bool selecting_ = false;
  bool expandingAll_ = false;
  bool detached_ = false;  // being destroyed: nothing follows the rows any more
  bool pressOnMark_ = false;
  int wheelRest_ = 0;  // eighths of a degree not yet scrolled
};

}  // namespace stylewick
