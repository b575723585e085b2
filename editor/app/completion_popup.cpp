/*
 * A popup frame that stacks a title label, a list view and a size grip. SetRows copies the rows,
 * parses each row's markup once into runs_ and fixes one second-column position for all of them.
 * ShowRows then picks which rows the model exposes, and the delegate paints each one by calling
 * back into the popup for its runs, column and height. An event filter on the list lets navigation
 * keys through to the list, accepts on Enter or Tab, hides on Escape and sends every other key to
 * keyTarget. Hiding emits cancelled unless AcceptRow is hiding the popup to emit accepted.
 */
#include "editor/app/completion_popup.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QSizeGrip>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "desktop/utf8_text.h"
#include "editor/app/completion_row_painter.h"

namespace stylewick {

// The shown rows as a list model: screen readers read each row's plain text.
class CompletionListModel : public QAbstractListModel {
public:
  // rows_ holds a reference to the popup's own row vector, so it sees every SetRows without being
  // told.
  CompletionListModel(const std::vector<CompletionRow>& rows, QObject* parent)
      : QAbstractListModel(parent), rows_(rows) {}

  // Out-of-range indexes are dropped silently, so the list may show fewer rows than it was given.
  void SetShown(const std::vector<int>& shown) {
    beginResetModel();
    shown_.clear();
    for (int row : shown)
      if (row >= 0 && size_t(row) < rows_.size()) shown_.push_back(row);
    endResetModel();
  }
  const std::vector<int>& Shown() const { return shown_; }
  // The row given for a list index; -1 for none.
  int RowAt(int index) const { return index >= 0 && size_t(index) < shown_.size() ? shown_[size_t(index)] : -1; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // Only the root has children, which keeps the model a flat list.
    return parent.isValid() ? 0 : int(shown_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const int row = index.isValid() ? RowAt(index.row()) : -1;
    if (row < 0) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
      return FromUtf8(PlainRowText(rows_[size_t(row)].Display));
    return QVariant();
  }

private:
  const std::vector<CompletionRow>& rows_;
  std::vector<int> shown_;
};

namespace {

// Paints every row from its markup, all of one height.
class CompletionRowDelegate : public QStyledItemDelegate {
public:
  CompletionRowDelegate(const CompletionPopup& popup, const CompletionListModel& model, QObject* parent)
      : QStyledItemDelegate(parent), popup_(popup), model_(model) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A list index with no row paints nothing.
    const int row = model_.RowAt(index.row());
    if (row < 0) return;
    // Selection is read from the style option, so selected rows switch to highlight colours.
    const CompletionRowStyle style{popup_.ColumnLeft(), popup_.ShowSwatches(),
                                   bool(option.state & QStyle::State_Selected)};
    PaintCompletionRow(*painter, option.rect, popup_.RunsOf(row), style, option.palette, option.font);
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(1, popup_.RowHeight());  // the list gives each row its whole width
  }

private:
  const CompletionPopup& popup_;
  const CompletionListModel& model_;
};

constexpr int kColumnGap = 6;
// The text that separates a row's first column from its second in the display markup.
constexpr std::string_view kColumnMark = "\\column{}";

}  // namespace

CompletionPopup::CompletionPopup(QWidget* keyTarget, QWidget* parent)
    : QFrame(parent, Qt::Popup), keyTarget_(keyTarget) {
  setObjectName(QStringLiteral("CompletionList"));
  setAccessibleName(tr("Completion list"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("CompletionTitle"));
  title_->setTextFormat(Qt::PlainText);  // a property name is never markup
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setContentsMargins(4, 2, 4, 2);
  title_->setAutoFillBackground(true);
  title_->setBackgroundRole(QPalette::AlternateBase);
  title_->hide();
  layout->addWidget(title_);

  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("CompletionListView"));
  list_->setAccessibleName(tr("Completion list"));
  list_->setFrameShape(QFrame::NoFrame);
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The model keeps a reference to rows_, a member of this same object, so the reference stays
  // valid for the model's lifetime.
  model_ = new CompletionListModel(rows_, this);
  list_->setModel(model_);
  list_->setItemDelegate(new CompletionRowDelegate(*this, *model_, this));
  // Filtering the list's events is what lets ListKey see every key before the list does.
  list_->installEventFilter(this);
  // A click accepts the row at once, without needing Enter.
  connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { AcceptRow(model_->RowAt(index.row())); });
  layout->addWidget(list_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addStretch(1);
  grip_ = new QSizeGrip(this);
  grip_->installEventFilter(this);
  bottom->addWidget(grip_, 0, Qt::AlignBottom | Qt::AlignRight);
  layout->addLayout(bottom);

  setFocusProxy(list_);
  // One height for all rows, from the list's font, matches setUniformItemSizes.
  rowHeight_ = CompletionRowHeight(list_->font());
}

// The filters are removed before the child widgets are destroyed, so their last events don't reach
// this object's eventFilter.
CompletionPopup::~CompletionPopup() {
  list_->removeEventFilter(this);
  grip_->removeEventFilter(this);
}

void CompletionPopup::SetRows(const std::vector<CompletionRow>& rows) {
  // Emptying the shown set first stops the view from holding indexes into the rows being replaced.
  model_->SetShown({});
  rows_ = rows;
  runs_.clear();
  runs_.reserve(rows_.size());
  // One second column for all rows, so it stays put while the list filters.
  // Rows share a handful of first columns: each is measured once.
  const QFont font = list_->font();
  // The set holds views into rows_, which the loop does not change, so the views stay valid.
  std::unordered_set<std::string_view> measured;
  int column = 0;
  for (const CompletionRow& row : rows_) {
    runs_.push_back(ParseRowMarkup(row.Display));
    const std::string_view display = row.Display;
    // The key is the display text up to the column mark, or the whole text when there is none;
    // rows sharing a first column are measured once.
    if (measured.insert(display.substr(0, display.find(kColumnMark))).second)
      column = std::max(column, CompletionFirstColumnWidth(runs_.back(), rowHeight_, font));
  }
  // The column is capped at half the popup width: a widest first column of 150 gives 156, and one
  // of 200 gives 180.
  columnLeft_ = std::min(column + kColumnGap, kWidth / 2);
}

void CompletionPopup::ShowRows(const std::vector<int>& shown) {
  model_->SetShown(shown);
  if (model_->rowCount() > 0) list_->setCurrentIndex(model_->index(0, 0));
  // A hidden popup is sized by ShowAt, so only a visible one resizes here.
  if (isVisible()) resize(WantedSize());
}

void CompletionPopup::SetTitle(const QString& title) {
  title_->setText(title);
  title_->setVisible(!title.isEmpty());
}

void CompletionPopup::SetShowSwatches(bool show) {
  showSwatches_ = show;
  list_->viewport()->update();
}

void CompletionPopup::SetResizable(bool resizable) {
  resizable_ = resizable;
  grip_->setVisible(resizable);
  // A non-resizable list forgets any size the user set earlier.
  if (!resizable) userSize_ = QSize();
}

QSize CompletionPopup::WantedSize() const {
  // A size set with the grip overrides the computed one.
  if (resizable_ && !userSize_.isEmpty()) return userSize_;
  // The row count is kept from 1 to 10: an empty list still gets one row's height, and 25 rows
  // show 10.
  const int rows = std::clamp(model_->rowCount(), 1, kVisibleRows);
  // The 2 is the layout's top and bottom margins. With frame width 1, row height 20 and 3 rows,
  // the height is 2 + 2 + 60 = 64.
  int height = 2 * frameWidth() + 2 + rows * rowHeight_;
  if (!title_->isHidden()) height += title_->sizeHint().height();
  if (resizable_) height += grip_->sizeHint().height();
  return QSize(kWidth, height);
}

void CompletionPopup::ShowAt(const QPoint& global, int lineHeight) {
  const QSize size = WantedSize();
  QPoint at = global;
  const QScreen* screen = QGuiApplication::screenAt(global);
  if (!screen) screen = this->screen();
  if (screen) {
    const QRect room = screen->availableGeometry();
    // The popup flips above only when it overflows below and fits above; its top then sits
    // lineHeight plus its own height above global, which clears the caret's line.
    if (at.y() + size.height() > room.bottom() && global.y() - lineHeight - size.height() >= room.top())
      at.setY(global.y() - lineHeight - size.height());
    // x is clamped so the popup's right edge stays on the screen, while the left edge wins if the
    // popup is wider than the screen.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() - size.width())));
  }
  setGeometry(QRect(at, size));
  if (!isVisible()) show();
  // The list takes focus so keys pass through its event filter.
  list_->setFocus(Qt::PopupFocusReason);
  if (model_->rowCount() > 0) list_->scrollTo(list_->currentIndex());
}

int CompletionPopup::CurrentRow() const {
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? model_->RowAt(current.row()) : -1;
}

int CompletionPopup::ShownCount() const { return model_->rowCount(); }

const std::vector<int>& CompletionPopup::ShownRows() const { return model_->Shown(); }

void CompletionPopup::AcceptRow(int row) {
  // With no row to accept, hiding takes the cancel path.
  if (row < 0) {
    hide();
    return;
  }
  // accepting_ brackets the hide so hideEvent emits no cancelled, and accepted follows once the
  // popup is gone.
  accepting_ = true;
  hide();
  accepting_ = false;
  emit accepted(row);
}

void CompletionPopup::Forward(QKeyEvent& key) {
  if (!keyTarget_) return;
  // The target gets a new event carrying the same key, text, native codes, repeat flag and count.
  QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                 key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
  QApplication::sendEvent(keyTarget_, &copy);
  // sendEvent is synchronous, so the editor has already handled the key when this signal fires.
  emit keyForwarded();
}

bool CompletionPopup::ListKey(QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return false;  // the list view moves the current row
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter and Tab both accept, and with no current row they cancel.
    case Qt::Key_Tab: AcceptRow(CurrentRow()); return true;
    case Qt::Key_Escape: hide(); return true;
    // Every other key, letters included, goes to the editor and is consumed, so the list's own
    // keyboard search never runs.
    default: Forward(key); return true;
  }
}

void CompletionPopup::keyPressEvent(QKeyEvent* event) {
  // Keys reach the frame itself only when the list lost the focus.
  if (!ListKey(*event)) QApplication::sendEvent(list_, event);
}

bool CompletionPopup::eventFilter(QObject* watched, QEvent* event) {
  // Returning true consumes the key; false lets the list move its current row.
  if (watched == list_ && event->type() == QEvent::KeyPress) return ListKey(*static_cast<QKeyEvent*>(event));
  // Accepting ShortcutOverride makes the key arrive as a KeyPress instead of firing an application
  // shortcut.
  if (watched == list_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();  // while the list is open every key is the list's or the editor's
    return true;
  }
  // The size the user gave the list stays for the next time.
  if (watched == grip_ && event->type() == QEvent::MouseButtonRelease) userSize_ = size();
  return QFrame::eventFilter(watched, event);
}

void CompletionPopup::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  // Every hide that isn't part of an accept counts as a cancel, including a click outside the
  // popup.
  if (!accepting_) emit cancelled();
}

}  // namespace stylewick
