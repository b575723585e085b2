#include "inspector/property_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "desktop/utf8_text.h"
#include "inspector/property_row_delegate.h"
#include "inspector/property_row_model.h"

namespace stylewick {

namespace {

constexpr int kHeaderHeight = 21;
constexpr int kInitialNameWidth = 200;
constexpr int kMinimumSectionWidth = 120;
constexpr int kIndentation = 20;
const QColor kTreeLineColour(0xF4, 0xF3, 0xF5);
const QColor kHeaderTextColour(0x00, 0x00, 0x80);
const QColor kEditBackground(0xF0, 0xF0, 0xF0);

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

bool HasNextSibling(const PropRow& row) {
  return row.Parent && size_t(row.IndexInParent) + 1 < row.Parent->Children.size();
}

}  // namespace

TCSSPropEditor::TCSSPropEditor(QWidget* parent) : QTreeView(parent) {
  model_ = new PropertyRowModel(rows_, this);
  delegate_ = new PropertyRowDelegate(rows_, this);
  setHeader(new GridHeader(this));
  setModel(model_);
  setItemDelegate(delegate_);
  SetUpEdit();
  SetUpLook();
  ConnectRows();
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { FollowExpansion(index, true); });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { FollowExpansion(index, false); });
  connect(header(), &QHeaderView::sectionResized, this, [this] { FitEditor(); });
}

TCSSPropEditor::~TCSSPropEditor() {
  // Qt deletes the children after the members: unhook the rows' callbacks
  // and drop the model while the rows still exist.
  detached_ = true;
  edit_->removeEventFilter(this);
  rows_.OnChange = nullptr;
  rows_.OnSetEditor = nullptr;
  rows_.OnHideEditor = nullptr;
  rows_.OnValueChanged = nullptr;
  rows_.OnShorthandValueChanged = nullptr;
  rows_.OnAfterReadTag = nullptr;
  rows_.OnEditTextSet = nullptr;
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
  edit_ = new QLineEdit(viewport());
  edit_->setObjectName(QStringLiteral("ValueEdit"));
  edit_->setAccessibleName(tr("Value"));
  edit_->setFrame(false);
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, kEditBackground);
  edit_->setPalette(palette);
  edit_->setAutoFillBackground(true);
  edit_->hide();
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) { rows_.SetEditText(ToUtf8(text)); });
}

void TCSSPropEditor::ConnectRows() {
  rows_.OnChange = [this](const PropertyChange& change) {
    emit changed(FromUtf8(change.Name), FromUtf8(change.Value), change.Occurrence, change.Selector);
  };
  rows_.OnSetEditor = [this](PropRow* row) {
    emit editorSet(row ? FromUtf8(row->Name) : QString(), row ? int(row->Kind) : -1);
  };
  rows_.OnHideEditor = [this] {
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
  rows_.OnEditTextSet = [this](bool selectAll) { CopyEditText(selectAll); };
}

// --- Rows.

void TCSSPropEditor::Rebuild() {
  rebuilding_ = true;
  rows_.Rebuild();
  ForEachRow(rows_.Root(), [this](PropRow& row) {
    if (row.Expanded && row.HasChildren()) setExpanded(model_->IndexOf(&row), true);
  });
  rebuilding_ = false;
  FitEditor();
}

void TCSSPropEditor::FollowExpansion(const QModelIndex& index, bool expanded) {
  if (rebuilding_ || expandingAll_) return;
  PropRow* row = PropertyRowModel::RowOf(index);
  if (row && row->HasChildren()) row->Expanded = expanded;
}

void TCSSPropEditor::ExpandParents(const PropRow& row) {
  for (PropRow* parent = row.Parent; parent && parent != &rows_.Root(); parent = parent->Parent)
    if (!isExpanded(model_->IndexOf(parent))) setExpanded(model_->IndexOf(parent), true);
}

void TCSSPropEditor::MakeCurrent(const PropRow& row) {
  const QModelIndex index = model_->IndexOf(&row);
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
  if (rebuilding_ || selecting_ || detached_) return;
  PropRow* row = PropertyRowModel::RowOf(current);
  // Another column of the edited row: the editor stays as it is.
  if (!row || (row == PropertyRowModel::RowOf(previous) && row == rows_.EditedRow())) return;
  PlaceEditorOn(row);
}

// --- Look.

int TCSSPropEditor::GetNameColumnWidth() const { return header()->sectionSize(PropertyRowModel::NameColumn); }

void TCSSPropEditor::SetNameColumnWidth(int width) {
  header()->resizeSection(PropertyRowModel::NameColumn, qMax(width, header()->minimumSectionSize()));
}

void TCSSPropEditor::SetPropertyFonts(const TPropFonts& fonts) {
  delegate_->SetFonts(fonts);
  viewport()->update();
}

const TPropFonts& TCSSPropEditor::PropertyFonts() const { return delegate_->Fonts(); }

void TCSSPropEditor::SetRowHeight(int pixels) {
  delegate_->SetRowHeight(pixels);
  doItemsLayout();
  FitEditor();
}

int TCSSPropEditor::RowHeight() const { return delegate_->RowHeight(); }

void TCSSPropEditor::SetGridFont(const QString& family, int pixelSize) {
  QFont font(family);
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
  painter->drawLine(0, row.bottom(), viewport()->width(), row.bottom());
  const int divider = header()->sectionViewportPosition(PropertyRowModel::ValueColumn) - 1;
  painter->drawLine(divider, row.top(), divider, row.bottom());
  painter->restore();
}

void TCSSPropEditor::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  const PropRow* row = PropertyRowModel::RowOf(index);
  painter->save();
  painter->fillRect(rect, palette().brush(QPalette::Base));
  if (!row) {
    painter->restore();
    return;
  }
  const int indent = indentation();
  const int depth = row->Level();
  const int middle = rect.top() + rect.height() / 2;
  auto columnX = [&](int column) { return rect.left() + column * indent + indent / 2; };

  painter->setPen(kTreeLineColour);
  const int own = columnX(depth);
  painter->drawLine(own, rect.top(), own, HasNextSibling(*row) ? rect.bottom() : middle);
  painter->drawLine(own, middle, rect.left() + (depth + 1) * indent - 1, middle);
  const PropRow* ancestor = row->Parent;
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
  if (PropertyRowDelegate::ShowsInfoMark(*row) && selectionModel()->isRowSelected(index.row(), index.parent()))
    delegate_->PaintInfoMark(painter, rect);
  painter->restore();
}

QRect TCSSPropEditor::InfoMarkRect() const {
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
  const bool takeFocus = hasFocus() || EditHasFocus();
  const std::optional<EditorConfig> config = rows_.PlaceEditor(row);
  if (!config || !rows_.EditedRow()) {
    HideEdit();
    return;
  }
  edit_->setReadOnly(config->ReadOnly);
  ShowEditText(FromUtf8(config->Text), config->TextRed, true);
  FitEditor();
  if (takeFocus && edit_->isVisible()) edit_->setFocus(Qt::OtherFocusReason);
}

void TCSSPropEditor::HideEditor() {
  rows_.HideEditor();
  HideEdit();
}

void TCSSPropEditor::HideEdit() {
  if (!edit_->isVisible()) return;
  // The grid keeps the keyboard when the edit goes, so the keys still move.
  if (EditHasFocus()) setFocus(Qt::OtherFocusReason);
  edit_->hide();
}

void TCSSPropEditor::CopyEditText(bool selectAll) {
  ShowEditText(FromUtf8(rows_.EditText()), rows_.EditTextRed(), selectAll);
}

void TCSSPropEditor::ShowEditText(const QString& text, bool red, bool selectAll) {
  if (edit_->text() != text) edit_->setText(text);
  SetEditRed(red);
  if (selectAll) edit_->selectAll();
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
  if (cell.isEmpty() || !viewport()->rect().intersects(cell)) {
    HideEdit();
    return;
  }
  const int left = header()->sectionViewportPosition(PropertyRowModel::ValueColumn) + 1;
  edit_->setGeometry(QRect(QPoint(left, cell.top() + 1), QPoint(viewport()->rect().right() - 1, cell.bottom() - 2)));
  if (!edit_->isVisible()) edit_->show();
}

void TCSSPropEditor::MoveEditor(bool down) {
  rows_.CommitPendingEdit();
  const PropRow* from = rows_.EditedRow();
  if (!from) return;
  PropRow* to = down ? rows_.NextRow(*from) : rows_.PreviousRow(*from);
  if (!to) return;
  ExpandParents(*to);
  MakeCurrent(*to);
  PlaceEditorOn(to);
}

bool TCSSPropEditor::EditKey(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: rows_.EnterPressed(); return true;
    case Qt::Key_Escape: rows_.EscapePressed(); return true;
    case Qt::Key_Backspace:
      if (!edit_->isReadOnly()) return false;
      rows_.ClearValue();
      return true;
    case Qt::Key_Up: MoveEditor(false); return true;
    case Qt::Key_Down: MoveEditor(true); return true;
    default: return false;
  }
}

bool TCSSPropEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::KeyPress && EditKey(*static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusOut) {
      // Back to the grid (the editor moving, a scroll) keeps the edit pending.
      const QWidget* now = QApplication::focusWidget();
      if (now != this && now != viewport() && now != edit_) rows_.CommitPendingEdit();
    }
  }
  return QTreeView::eventFilter(watched, event);
}

// --- Geometry, scrolling and the mouse.

void TCSSPropEditor::scrollContentsBy(int dx, int dy) {
  QTreeView::scrollContentsBy(dx, dy);
  FitEditor();
}

void TCSSPropEditor::updateGeometries() {
  QTreeView::updateGeometries();
  FitEditor();
}

void TCSSPropEditor::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  FitEditor();
}

void TCSSPropEditor::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (PopupOpen()) return;
  HideEditor();
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() - notches * bar->singleStep());
}

void TCSSPropEditor::UpdateCursor(const QPoint& at) {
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
  const bool onMark = pressOnMark_ && event->button() == Qt::LeftButton && InfoMarkRect().contains(at);
  pressOnMark_ = false;
  QTreeView::mouseReleaseEvent(event);
  if (onMark) {
    emit moreInfoRequested(SelectedRowName());
    return;
  }
  // A click on the selected row whose editor a scroll hid brings it back.
  PropRow* row = PropertyRowModel::RowOf(indexAt(at));
  if (event->button() == Qt::LeftButton && row && !IsGroupKind(row->Kind) && !rows_.EditedRow() &&
      row == PropertyRowModel::RowOf(currentIndex()))
    PlaceEditorOn(row);
}

void TCSSPropEditor::leaveEvent(QEvent* event) {
  viewport()->unsetCursor();
  QTreeView::leaveEvent(event);
}

}  // namespace stylewick
