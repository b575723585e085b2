/*
 * Runs a two-column property tree over rows_, the row set that holds the properties and their
 * editing state; PropertyRowModel and PropertyRowDelegate read the same rows by reference. A
 * single TZInplaceEdit and TZListButton float over the edited row's value cell. FitEditor places
 * them again after every scroll, resize, layout or column change, and a TZPopupList drops down
 * from the button. User actions go to rows_ (edits, Enter, Esc, moves), and rows_ calls back
 * through its On* hooks to emit this widget's signals or refresh the edit. The flags rebuilding_,
 * selecting_, expandingAll_ and detached_ keep the tree's own notifications from feeding back into
 * rows_ while this widget changes the tree itself or is being destroyed.
 */
#include "inspector/property_grid.h"

#include "inspector/value_dialog_runner.h"

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "inspector/core/popup_list_layout.h"
#include "inspector/core/value_dialog_names.h"
#include "inspector/list_button.h"
#include "inspector/popup_list.h"
#include "inspector/property_row_delegate.h"
#include "inspector/property_row_model.h"

namespace stylewick {

namespace {

// A fixed header height, so the rows start at the same place whatever the style.
constexpr int kHeaderHeight = 21;
constexpr int kInitialNameWidth = 200;
// Neither column can be made narrower than this, whether by dragging or through
// SetNameColumnWidth.
constexpr int kMinimumSectionWidth = 120;
constexpr int kIndentation = 20;
const QColor kTreeLineColour(0xF4, 0xF3, 0xF5);
const QColor kHeaderTextColour(0x00, 0x00, 0x80);

// The tree view lays its viewport out below the header's size hint, so the
// fixed height has to be the hint.
class GridHeader : public QHeaderView {
public:
  explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(kHeaderHeight);
    return size;
  }
};

// True when row is not its parent's last child, so the tree line carries on below it; a row
// without a Parent has no siblings to link.
bool HasNextSibling(const PropRow& row) {
  return row.Parent && size_t(row.IndexInParent) + 1 < row.Parent->Children.size();
}

// Converts to and from the plain rect that PlacePopupList takes.
ListRect ToListRect(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }
QRect FromListRect(const ListRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

}  // namespace

TCSSPropEditor::TCSSPropEditor(QWidget* parent) : QTreeView(parent) {
  // The model and delegate hold rows_ by reference, so rows_ must outlive them; the destructor
  // handles that order.
  model_ = new PropertyRowModel(rows_, this);
  delegate_ = new PropertyRowDelegate(rows_, this);
  setHeader(new GridHeader(this));
  setModel(model_);
  setItemDelegate(delegate_);
  // Must come before SetUpLook: SetGridFont there calls FitEditor, which reaches edit_, button_
  // and list_ through HideEdit.
  SetUpEdit();
  SetUpLook();
  ConnectRows();
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { FollowExpansion(index, true); });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { FollowExpansion(index, false); });
  // Dragging the column divider moves the value cell, so the editor is placed again.
  connect(header(), &QHeaderView::sectionResized, this, [this] { FitEditor(); });
}

TCSSPropEditor::~TCSSPropEditor() {
  // Qt deletes the children after the members: unhook the rows' callbacks
  // and drop the model while the rows still exist.
  detached_ = true;
  edit_->removeEventFilter(this);
  edit_->disconnect(this);
  list_->disconnect(this);
  button_->disconnect(this);
  // Hidden only after the disconnects, so the closed signal that hiding emits reaches nothing
  // here.
  list_->hide();
  rows_.OnChange = nullptr;
  rows_.OnSetEditor = nullptr;
  rows_.OnHideEditor = nullptr;
  rows_.OnValueChanged = nullptr;
  rows_.OnShorthandValueChanged = nullptr;
  rows_.OnAfterReadTag = nullptr;
  rows_.OnEditTextSet = nullptr;
  // The view lets go of the model before the model is deleted, so it never points at freed memory.
  setModel(nullptr);
  delete model_;
}

void TCSSPropEditor::SetUpLook() {
  setObjectName(QStringLiteral("CSSPropEditor1"));
  setAccessibleName(tr("Property inspector"));
  setUniformRowHeights(true);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setIndentation(kIndentation);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(false);
  setAlternatingRowColors(false);
  setAllColumnsShowFocus(false);
  setSortingEnabled(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setMouseTracking(true);

  QHeaderView* top = header();
  top->setSectionsClickable(false);
  top->setSectionsMovable(false);
  top->setHighlightSections(false);
  top->setMinimumSectionSize(kMinimumSectionWidth);
  top->setStretchLastSection(true);
  // Only the name column can be dragged; the last, value column stretches to fill the rest.
  top->setSectionResizeMode(PropertyRowModel::NameColumn, QHeaderView::Interactive);
  top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette headerPalette = top->palette();
  headerPalette.setColor(QPalette::ButtonText, kHeaderTextColour);
  headerPalette.setColor(QPalette::WindowText, kHeaderTextColour);
  top->setPalette(headerPalette);
  top->resizeSection(PropertyRowModel::NameColumn, kInitialNameWidth);
  SetGridFont(QStringLiteral("Tahoma"), 13);
}

void TCSSPropEditor::SetUpEdit() {
  // The edit and the button are children of the viewport, so their geometry uses the viewport
  // coordinates that visualRect returns.
  edit_ = new TZInplaceEdit(viewport());
  edit_->installEventFilter(this);
  button_ = new TZListButton(viewport());
  // A click on the button leaves the keyboard in the edit (and an edit
  // pending), yet Tab never stops at the button.
  button_->setFocusPolicy(Qt::ClickFocus);
  button_->setFocusProxy(edit_);
  // The list is a Qt::Popup, a top-level window, so it is placed in screen coordinates.
  list_ = new TZPopupList(this);
  // Lets the list tell a press on this button apart, so that press closes the list without opening
  // it again.
  list_->SetOpener(button_);
  ConnectEdit();
}

void TCSSPropEditor::ConnectEdit() {
  connect(edit_, &TZInplaceEdit::userEdited, this, &TCSSPropEditor::UserEdited);
  connect(edit_, &TZInplaceEdit::listRequested, this, [this] {
    // A request while the list is open is ignored; the request never closes it.
    if (!PopupOpen()) OpenList();
  });
  connect(edit_, &TZInplaceEdit::moveRequested, this, [this](int direction) { MoveEditor(direction); });
  // A page moves PageRows rows in the given direction; for example, -1 with 9 page rows moves 9
  // rows up.
  connect(edit_, &TZInplaceEdit::pageRequested, this, [this](int direction) { MoveEditor(direction * PageRows()); });
  connect(edit_, &TZInplaceEdit::enterPressed, this, [this] { rows_.EnterPressed(); });
  connect(edit_, &TZInplaceEdit::escapePressed, this, [this] { rows_.EscapePressed(); });
  connect(edit_, &TZInplaceEdit::clearRequested, this, [this] { rows_.ClearValue(); });
  connect(edit_, &TZInplaceEdit::dialogRequested, this, [this] {
    // Without UseDoubleClicks the edit's dialog request does nothing.
    if (rows_.UseDoubleClicks) RunValueDialog();
  });
  connect(button_, &QAbstractButton::pressed, this, &TCSSPropEditor::ButtonPressed);
  // The drop-down and add-value modes act on the press (ButtonPressed); the ellipsis dialog opens
  // only on a full click.
  connect(button_, &QAbstractButton::clicked, this, [this] {
    if (button_->Mode() == EditorButton::Ellipsis) RunValueDialog();
  });
  connect(list_, &TZPopupList::closed, this, &TCSSPropEditor::ListClosed);
}

void TCSSPropEditor::ConnectRows() {
  rows_.OnChange = [this](const PropertyChange& change) {
    emit changed(FromUtf8(change.Name), FromUtf8(change.Value), change.Occurrence, change.Selector);
  };
  rows_.OnSetEditor = [this](PropRow* row) {
    // When no row is edited, the signal carries an empty name and a kind of -1.
    emit editorSet(row ? FromUtf8(row->Name) : QString(), row ? int(row->Kind) : -1);
  };
  rows_.OnHideEditor = [this] {
    // Only the widgets are hidden here; rows_ has already dropped its editor when it calls this.
    HideEdit();
    emit editorHidden();
  };
  rows_.OnValueChanged = [this](PropRow& row, bool ok) { emit valueChanged(FromUtf8(row.Name), ok); };
  rows_.OnShorthandValueChanged = [this](PropRow& row, bool ok) {
    emit shorthandValueChanged(FromUtf8(row.Name), ok);
  };
  rows_.OnAfterReadTag = [this](bool hasStyle, const std::string& tagName, const std::string& styleText) {
    emit afterReadTag(hasStyle, FromUtf8(tagName), FromUtf8(styleText));
  };
  // rows_ changed the edit text itself; it is copied into the widget.
  rows_.OnEditTextSet = [this](bool selectAll) { CopyEditText(selectAll); };
}

// --- Rows.

void TCSSPropEditor::Rebuild() {
  // The rebuild resets the model; while it runs, the tree's expansion and current-row
  // notifications must not overwrite the rows' Expanded flags or place the editor.
  rebuilding_ = true;
  rows_.Rebuild();
  ForEachRow(rows_.Root(), [this](PropRow& row) {
    // The tree shows everything collapsed after a model reset, so each row's saved Expanded flag
    // is applied again.
    if (row.Expanded && row.HasChildren()) setExpanded(model_->IndexOf(&row), true);
  });
  rebuilding_ = false;
  // Called after the flag is cleared, since FitEditor returns at once while rebuilding_ is set.
  FitEditor();
}

void TCSSPropEditor::FollowExpansion(const QModelIndex& index, bool expanded) {
  // Copies the user's expanding and collapsing into row->Expanded, which Rebuild applies again
  // later.
  if (rebuilding_ || expandingAll_) return;
  PropRow* row = PropertyRowModel::RowOf(index);
  if (row && row->HasChildren()) row->Expanded = expanded;
}

void TCSSPropEditor::ExpandParents(const PropRow& row) {
  // Every ancestor below the root is expanded so the row has a visible place to scroll to.
  for (PropRow* parent = row.Parent; parent && parent != &rows_.Root(); parent = parent->Parent)
    if (!isExpanded(model_->IndexOf(parent))) setExpanded(model_->IndexOf(parent), true);
}

void TCSSPropEditor::MakeCurrent(const PropRow& row) {
  const QModelIndex index = model_->IndexOf(&row);
  // selecting_ stops currentChanged from placing the editor; the callers place it themselves right
  // afterwards.
  selecting_ = true;
  setCurrentIndex(index);
  selecting_ = false;
  scrollTo(index);
}

void TCSSPropEditor::SelectPropertyRow(const QString& name, int occurrence) {
  PropRow* row = rows_.FindRow(ToUtf8(name), occurrence);
  if (!row) return;
  ExpandParents(*row);
  MakeCurrent(*row);
  PlaceEditorOn(row);
}

QString TCSSPropEditor::SelectedRowName() const {
  const PropRow* row = PropertyRowModel::RowOf(currentIndex());
  return row ? FromUtf8(row->Name) : QString();
}

void TCSSPropEditor::ExpandAllRows() { SetAllRowsExpanded(true); }
void TCSSPropEditor::CollapseAllRows() { SetAllRowsExpanded(false); }

void TCSSPropEditor::SetAllRowsExpanded(bool expanded) {
  // The editor goes first, since its row may end up hidden under a collapsed parent; updates are
  // off so the tree repaints once.
  HideEditor();
  setUpdatesEnabled(false);
  rows_.SetAllExpanded(expanded);
  expandingAll_ = true;  // the rows set their flags themselves
  if (expanded) expandAll();
  else collapseAll();
  expandingAll_ = false;
  setUpdatesEnabled(true);
}

void TCSSPropEditor::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  // Nothing happens while this widget sets the current row itself, rebuilds, or is being torn
  // down.
  if (rebuilding_ || selecting_ || detached_) return;
  PropRow* row = PropertyRowModel::RowOf(current);
  // Another column of the edited row: the editor stays as it is.
  if (!row || (row == PropertyRowModel::RowOf(previous) && row == rows_.EditedRow())) return;
  PlaceEditorOn(row);
}

// --- Look.

int TCSSPropEditor::GetNameColumnWidth() const { return header()->sectionSize(PropertyRowModel::NameColumn); }

void TCSSPropEditor::SetNameColumnWidth(int width) {
  // A width below the header's minimum is raised to it, for example 50 becomes 120.
  header()->resizeSection(PropertyRowModel::NameColumn, qMax(width, header()->minimumSectionSize()));
}

void TCSSPropEditor::SetPropertyFonts(const TPropFonts& fonts) {
  delegate_->SetFonts(fonts);
  viewport()->update();
}

const TPropFonts& TCSSPropEditor::PropertyFonts() const { return delegate_->Fonts(); }

void TCSSPropEditor::SetRowHeight(int pixels) {
  delegate_->SetRowHeight(pixels);
  // The layout is redone so the new height applies before FitEditor measures the cell.
  doItemsLayout();
  FitEditor();
}

int TCSSPropEditor::RowHeight() const { return delegate_->RowHeight(); }

void TCSSPropEditor::SetGridFont(const QString& family, int pixelSize) {
  QFont font(family);
  // The pixel size is kept at 1 or more; the header gets a bold copy of the same font.
  font.setPixelSize(qMax(1, pixelSize));
  setFont(font);
  QFont bold = font;
  bold.setBold(true);
  header()->setFont(bold);
  doItemsLayout();
  FitEditor();
}

void TCSSPropEditor::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTreeView::drawRow(painter, option, index);
  painter->save();
  painter->setPen(palette().color(QPalette::Button));
  const QRect& row = option.rect;
  // Drawn after the standard row so the grid lines lie over its background: one along the bottom
  // edge, one along the divider between the columns.
  painter->drawLine(0, row.bottom(), viewport()->width(), row.bottom());
  // One pixel left of the value column, on the name column's last pixel.
  const int divider = header()->sectionViewportPosition(PropertyRowModel::ValueColumn) - 1;
  painter->drawLine(divider, row.top(), divider, row.bottom());
  painter->restore();
}

void TCSSPropEditor::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  const PropRow* row = PropertyRowModel::RowOf(index);
  painter->save();
  // The style's own branch drawing is not used; the area is filled and the lines and arrow are
  // drawn here.
  painter->fillRect(rect, palette().brush(QPalette::Base));
  if (!row) {
    painter->restore();
    return;
  }
  const int indent = indentation();
  const int depth = row->Level();
  const int middle = rect.top() + rect.height() / 2;
  // The middle of an indent column; with indentation 20, rect.left 0 and depth 2, the row's own
  // line is at x = 50.
  auto columnX = [&](int column) { return rect.left() + column * indent + indent / 2; };

  painter->setPen(kTreeLineColour);
  const int own = columnX(depth);
  // For a last child the vertical line stops at the middle, making an L; otherwise it runs on down
  // toward the next sibling.
  painter->drawLine(own, rect.top(), own, HasNextSibling(*row) ? rect.bottom() : middle);
  painter->drawLine(own, middle, rect.left() + (depth + 1) * indent - 1, middle);
  const PropRow* ancestor = row->Parent;
  // Walking up from the parent, column depth-1 belongs to the parent; each ancestor with a later
  // sibling gets a line through this row.
  for (int column = depth - 1; column >= 0 && ancestor; --column, ancestor = ancestor->Parent)
    if (HasNextSibling(*ancestor)) painter->drawLine(columnX(column), rect.top(), columnX(column), rect.bottom());

  if (row->HasChildren()) {
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(rect.left() + depth * indent, rect.top(), indent, rect.height());
    arrow.state = QStyle::State_Children | QStyle::State_Enabled;
    if (isExpanded(index)) arrow.state |= QStyle::State_Open;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &arrow, painter, this);
  }
  // The info mark is shown only on the selected row.
  if (PropertyRowDelegate::ShowsInfoMark(*row) && selectionModel()->isRowSelected(index.row(), index.parent()))
    delegate_->PaintInfoMark(painter, rect);
  painter->restore();
}

QRect TCSSPropEditor::InfoMarkRect() const {
  // Single selection gives at most one row; it is empty when nothing is selected.
  const QModelIndexList selected = selectionModel()->selectedRows(PropertyRowModel::NameColumn);
  if (selected.isEmpty()) return QRect();
  const PropRow* row = PropertyRowModel::RowOf(selected.front());
  const QRect rowRect = visualRect(selected.front());
  if (!row || !PropertyRowDelegate::ShowsInfoMark(*row) || rowRect.isEmpty()) return QRect();
  return PropertyRowDelegate::InfoMarkRect(rowRect);
}

// --- The value edit.

bool TCSSPropEditor::EditHasFocus() const { return edit_->hasFocus(); }

void TCSSPropEditor::PlaceEditorOn(PropRow* row) {
  // Focus moves to the edit only if the grid or the edit held it, so placing the editor from code
  // takes no focus from other widgets.
  const bool takeFocus = hasFocus() || EditHasFocus();
  const std::optional<EditorConfig> config = rows_.PlaceEditor(row);
  // PlaceEditor can return a config yet leave no edited row; either way there is no editor to
  // show.
  if (!config || !rows_.EditedRow()) {
    HideEdit();
    return;
  }
  edit_->setReadOnly(config->ReadOnly);
  button_->SetMode(config->Button);
  // The text is selected so that typing replaces it.
  ShowEditText(FromUtf8(config->Text), config->TextRed, true);
  FitEditor();
  // Checked after FitEditor, which hides the edit when its cell is out of view.
  if (takeFocus && edit_->isVisible()) edit_->setFocus(Qt::OtherFocusReason);
}

void TCSSPropEditor::HideEditor() {
  rows_.HideEditor();
  HideEdit();
}

void TCSSPropEditor::HideEdit() {
  // The list closes first so it never stays open over a hidden edit.
  CloseList();
  button_->hide();
  if (!edit_->isVisible()) return;
  // The grid keeps the keyboard when the edit goes, so the keys still move.
  if (EditHasFocus()) setFocus(Qt::OtherFocusReason);
  edit_->hide();
}

void TCSSPropEditor::CopyEditText(bool selectAll) {
  ShowEditText(FromUtf8(rows_.EditText()), rows_.EditTextRed(), selectAll);
}

void TCSSPropEditor::ShowEditText(const QString& text, bool red, bool selectAll) {
  // setText only on a change, since it moves the cursor and clears the edit's undo history.
  if (edit_->text() != text) edit_->setText(text);
  SetEditRed(red);
  if (selectAll) edit_->selectAll();
  // Text that comes from the row counts as unedited.
  edit_->setModified(false);
}

void TCSSPropEditor::SetEditRed(bool red) {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, red ? QColor(Qt::red) : QColor(Qt::black));
  edit_->setPalette(palette);
}

void TCSSPropEditor::FitEditor() {
  if (rebuilding_ || detached_) return;
  // Right after a rebuild or an expansion the rows have no places yet.
  executeDelayedItemsLayout();
  const PropRow* row = rows_.EditedRow();
  const QRect cell = row ? visualRect(model_->IndexOf(row, PropertyRowModel::ValueColumn)) : QRect();
  // A row scrolled out of view, or hidden under a collapsed parent, has an empty or off-screen
  // cell; the edit is hidden then, and a click on the row brings it back.
  if (cell.isEmpty() || !viewport()->rect().intersects(cell)) {
    HideEdit();
    return;
  }
  const int left = header()->sectionViewportPosition(PropertyRowModel::ValueColumn) + 1;
  const int right = viewport()->rect().right() - 1;
  // Kept one pixel inside the divider and clear of the row's bottom grid line.
  const QRect whole(QPoint(left, cell.top() + 1), QPoint(right, cell.bottom() - 2));
  // The button takes the right end of the cell; the edit the rest.
  const bool withButton = rows_.Editor() && rows_.Editor()->Button != EditorButton::None;
  // The button is capped at one pixel less than the cell; for example, a 15-wide cell and a
  // 17-wide button give a 14-wide button.
  const int buttonWidth = withButton ? std::min(button_->ButtonWidth(), whole.width() - 1) : 0;
  edit_->setGeometry(whole.adjusted(0, 0, -buttonWidth, 0));
  if (!edit_->isVisible()) edit_->show();
  if (withButton) {
    // The button ends exactly at right; for example, right 300 and width 17 give a left edge at
    // 284.
    button_->setGeometry(QRect(right - buttonWidth + 1, whole.top(), buttonWidth, whole.height()));
    button_->show();
  } else {
    button_->hide();
  }
}

void TCSSPropEditor::MoveEditor(int steps) {
  // Any pending edit is committed before the editor leaves the row, even when the move goes
  // nowhere.
  rows_.CommitPendingEdit();
  const PropRow* from = rows_.EditedRow();
  if (!from || steps == 0) return;
  PropRow* to = nullptr;
  // Moves one row at a time and stops at the first or last row; for example, 5 down from the
  // second-to-last row lands on the last one.
  for (const PropRow* at = from; steps != 0; steps += steps > 0 ? -1 : 1) {
    PropRow* next = steps > 0 ? rows_.NextRow(*at) : rows_.PreviousRow(*at);
    if (!next) break;
    to = next;
    at = next;
  }
  if (!to) return;
  ExpandParents(*to);
  MakeCurrent(*to);
  PlaceEditorOn(to);
}

// A page is the rows the viewport shows, less one kept in sight.
int TCSSPropEditor::PageRows() const { return std::max(1, viewport()->height() / std::max(1, RowHeight()) - 1); }

void TCSSPropEditor::UserEdited(const QString& text, EditCause cause) {
  const std::optional<Completion> completion = rows_.UserEdit(ToUtf8(text), cause);
  // A commit while typing may have put the row's own value back instead.
  if (!completion || !rows_.EditedRow() || rows_.EditText() != completion->Text) return;
  // TypedBytes counts UTF-8 bytes; converting that prefix gives the typed length in QString units
  // for ShowCompletion, for example a two-byte "é" counts as one.
  const QString typed = FromUtf8(std::string_view(completion->Text).substr(0, completion->TypedBytes));
  edit_->ShowCompletion(FromUtf8(completion->Text), int(typed.size()));
}

bool TCSSPropEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::FocusOut) {
    // Back to the grid (the editor moving, a scroll), to the editor's own
    // button or list, or to a popup (the edit's menu) keeps the edit pending.
    const auto* focus = static_cast<QFocusEvent*>(event);
    const QWidget* now = QApplication::focusWidget();
    // A widget inside the list, such as its view, also counts as the editor's own.
    const bool own = now == this || now == viewport() || now == edit_ || now == button_ ||
                     (now && (now == list_ || list_->isAncestorOf(now)));
    // A focus change to a popup, such as the edit's context menu, leaves the edit pending instead
    // of committing it.
    if (!own && focus->reason() != Qt::PopupFocusReason && rows_.EditModified()) rows_.CommitEdit(true);
  }
  return QTreeView::eventFilter(watched, event);
}

// --- The button, the list and the value dialogs.

void TCSSPropEditor::ButtonPressed() {
  switch (button_->Mode()) {
    case EditorButton::DropDown:
      // A press on the drop-down button opens the list or closes it.
      if (PopupOpen()) CloseList();
      else OpenList();
      break;
    case EditorButton::AddValue: AddValueSlot(); break;
    default: break;
  }
}

void TCSSPropEditor::OpenList() {
  const PropRow* row = rows_.EditedRow();
  const std::optional<EditorConfig>& config = rows_.Editor();
  // Opens only for a visible edit on a row whose editor has a drop-down button, and only once.
  if (PopupOpen() || !row || !config || config->Button != EditorButton::DropDown || !edit_->isVisible()) return;
  const ListEntryStyle look{config->PaintMode, config->DefaultEntry};
  std::vector<std::string> entries = ListEntriesFor(config->Entries, row->Value);
  const int selected = InitialListSelection(entries, row->Value);
  const QFont font = this->font();
  const int entryHeight = ListItemHeight(look.Mode, font);

  PopupListSizes sizes;
  sizes.EntryCount = int(entries.size());
  sizes.EntryHeight = entryHeight;
  sizes.EditWidth = edit_->width();
  sizes.ButtonWidth = button_->isVisible() ? button_->width() : 0;
  for (const std::string& entry : entries)
    sizes.WidestEntry = std::max(sizes.WidestEntry, ListItemWidth(entry, look, entryHeight, font));
  // Beyond kMaxVisibleListEntries the list gets a vertical scrollbar, which takes width from the
  // entries, so its width is added.
  if (sizes.EntryCount > kMaxVisibleListEntries)
    sizes.WidestEntry += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  sizes.GridClientWidth = viewport()->width();
  // The list hangs from the button when it shows, otherwise from the edit, both mapped to the
  // screen coordinates of the popup window.
  const QWidget* anchor = button_->isVisible() ? static_cast<QWidget*>(button_) : edit_;
  sizes.Button = ToListRect(QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()));
  // The primary screen stands in when the window has none; with no screen at all, sizes.Screen
  // keeps its default.
  const QScreen* screen = window()->screen() ? window()->screen() : QApplication::primaryScreen();
  if (screen) sizes.Screen = ToListRect(screen->availableGeometry());
  const PopupListPlacement placement = PlacePopupList(sizes);

  list_->setFont(font);
  list_->SetEntries(std::move(entries), look, entryHeight);
  // The row is remembered so ListClosed can tell whether the editor moved while the list was open.
  listRow_ = row;
  // Set before Open; ListClosed handles only closes that come while this flag is set.
  popupOpen_ = true;
  list_->Open(FromListRect(placement.Geometry), selected);
}

void TCSSPropEditor::CloseList() {
  if (list_->isVisible()) list_->hide();
  // Hiding emits closed at once, so ListClosed runs with the flag still set and -1 as the choice;
  // clearing it here also covers a list that was already hidden.
  popupOpen_ = false;
}

void TCSSPropEditor::ListClosed(int chosen) {
  // Each opening is reported once.
  if (!popupOpen_) return;
  popupOpen_ = false;
  const PropRow* row = listRow_;
  listRow_ = nullptr;
  // The editor left its row while the list was open: nothing to choose for.
  if (detached_ || !row || rows_.EditedRow() != row) return;
  // Closing only shows the row's value again; it takes nothing back.
  rows_.ReloadEditText();
  const std::vector<std::string>& entries = list_->Entries();
  switch (ChoiceOf(entries, chosen)) {
    case ListChoice::Dialog: RunValueDialog(); break;
    case ListChoice::Value:
      // The chosen entry becomes the edit text and is committed as if Enter were pressed.
      rows_.SetEditText(entries[size_t(chosen)]);
      rows_.EnterPressed();
      break;
    case ListChoice::Nothing: break;
  }
  // The keyboard goes back to the edit, so typing goes on there.
  if (edit_->isVisible()) edit_->setFocus(Qt::PopupFocusReason);
}

void TCSSPropEditor::RunValueDialog() {
  const std::optional<EditorConfig>& config = rows_.Editor();
  if (!rows_.EditedRow() || !config || config->Dialog == ValueDialog::None) return;
  // runner_ when one is set, otherwise the runner built from the dialog service; with neither, no
  // dialog runs.
  ValueDialogRunner* runner = runner_ ? runner_ : pendingDialogs_.get();
  if (!runner) return;
  ValueDialogRunner::Request request;
  request.Dialog = config->Dialog;
  // The units dialog gets the editor's DialogName; every other dialog gets the edited property's
  // name.
  request.Argument = FromUtf8(config->Dialog == ValueDialog::Units ? config->DialogName : rows_.EditedRow()->Name);
  request.Value = edit_->text();
  request.Parent = this;
  const std::optional<QString> value = runner->Run(request);
  // An empty result leaves the value as it was.
  if (!value) return;
  rows_.SetEditText(ToUtf8(*value));
  rows_.EnterPressed();
}

void TCSSPropEditor::SetDialogService(DialogService* dialogs) {
  dialogs_ = dialogs;
  // Rebuilt for each new service, and dropped when the service is null.
  pendingDialogs_ = dialogs ? std::make_unique<PendingValueDialogs>(*dialogs) : nullptr;
}

void TCSSPropEditor::AddValueSlot() {
  PropRow* row = rows_.EditedRow();
  if (!row || !rows_.AddValueSlot()) return;
  // On success the edited row is expanded, and the editor is placed again because the rows below
  // it moved.
  setExpanded(model_->IndexOf(row), true);
  FitEditor();
}

// --- Geometry, scrolling and the mouse.

void TCSSPropEditor::scrollContentsBy(int dx, int dy) {
  QTreeView::scrollContentsBy(dx, dy);
  FitEditor();
}

void TCSSPropEditor::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Up and down only: the names stay in view whichever cell was clicked.
  QTreeView::scrollTo(index.siblingAtColumn(PropertyRowModel::NameColumn), hint);
}

void TCSSPropEditor::updateGeometries() {
  QTreeView::updateGeometries();
  // The grid never scrolls sideways: a click on a value cell in a narrow
  // panel would otherwise push the names out of view.
  horizontalScrollBar()->setRange(0, 0);
  FitEditor();
}

void TCSSPropEditor::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  FitEditor();
}

void TCSSPropEditor::wheelEvent(QWheelEvent* event) {
  // Every wheel event is taken here; while the list is open, the grid does not scroll.
  event->accept();
  if (PopupOpen()) return;
  // The editor is hidden while scrolling; a click on the row brings it back.
  HideEditor();
  wheelRest_ += event->angleDelta().y();
  // wheelRest_ keeps the part of a notch not yet used; for example, three events of 40 add up to
  // 120, one notch, and scroll once.
  const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
  QScrollBar* bar = verticalScrollBar();
  // A positive delta scrolls up by one single step per notch.
  bar->setValue(bar->value() - notches * bar->singleStep());
}

void TCSSPropEditor::UpdateCursor(const QPoint& at) {
  // The cursor turns into a hand over the selected row's info mark.
  if (InfoMarkRect().contains(at)) viewport()->setCursor(Qt::PointingHandCursor);
  else viewport()->unsetCursor();
}

void TCSSPropEditor::mouseMoveEvent(QMouseEvent* event) {
  UpdateCursor(event->position().toPoint());
  QTreeView::mouseMoveEvent(event);
}

void TCSSPropEditor::mousePressEvent(QMouseEvent* event) {
  // A press that selects another row must not also open its information.
  pressOnMark_ = event->button() == Qt::LeftButton && InfoMarkRect().contains(event->position().toPoint());
  QTreeView::mousePressEvent(event);
}

void TCSSPropEditor::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Counts only when the left button was pressed on the mark and is released on it too.
  const bool onMark = pressOnMark_ && event->button() == Qt::LeftButton && InfoMarkRect().contains(at);
  pressOnMark_ = false;
  QTreeView::mouseReleaseEvent(event);
  if (onMark) {
    emit moreInfoRequested(SelectedRowName());
    return;
  }
  // A click on the selected row whose editor a scroll hid brings it back.
  PropRow* row = PropertyRowModel::RowOf(indexAt(at));
  // Group rows never get an editor.
  if (event->button() == Qt::LeftButton && row && !IsGroupKind(row->Kind) && !rows_.EditedRow() &&
      row == PropertyRowModel::RowOf(currentIndex()))
    PlaceEditorOn(row);
}

void TCSSPropEditor::leaveEvent(QEvent* event) {
  // Leaving the grid restores the cursor, which a last move over the mark may have left as a hand.
  viewport()->unsetCursor();
  QTreeView::leaveEvent(event);
}

}  // namespace stylewick
