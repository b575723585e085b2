/*
 * Runs a popup frame holding a QListView. Its model keeps the entries as UTF-8 strings, and its
 * delegate paints each one through DrawListItem at the height SetEntries gave, so SetEntries comes
 * before Open. Open resets the result and the search, places the window and selects an entry.
 * Event filters on the view and on its viewport take the keys and the mouse, move the current
 * entry on hover, and call Choose on Enter or a button release. Choose stores the index and hides
 * the window; hideEvent then emits closed with that index, so any other way of closing reports -1.
 */
#include "inspector/popup_list.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"

namespace stylewick {

// The entries as a list model; screen readers read each entry's text.
class PopupListModel : public QAbstractListModel {
public:
  explicit PopupListModel(QObject* parent) : QAbstractListModel(parent) {}

  // A model reset tells the view every row changed, so the view drops its selection and current
  // index.
  void SetEntries(std::vector<std::string> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
  }
  const std::vector<std::string>& Entries() const { return entries_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(entries_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || size_t(index.row()) >= entries_.size()) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return FromUtf8(entries_[size_t(index.row())]);
    return QVariant();
  }

private:
  std::vector<std::string> entries_;
};

// Paints every entry through DrawListItem, all of one height.
class ListEntryDelegate : public QStyledItemDelegate {
public:
  // Keeps a reference to the list, which owns the delegate and so outlives it.
  ListEntryDelegate(const TZPopupList& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const std::vector<std::string>& entries = list_.Entries();
    if (!index.isValid() || size_t(index.row()) >= entries.size()) return;
    // State, rect, palette and font come from the view's option; the entry, style and height come
    // from the list, so the model's text serves only the view and screen readers.
    DrawListItem(*painter, option.rect, entries[size_t(index.row())], list_.Style(),
                 option.state & QStyle::State_Selected, option.palette, option.font);
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(1, list_.EntryHeight());  // the list gives each entry its whole width
  }

private:
  const TZPopupList& list_;
};

TZPopupList::TZPopupList(QWidget* parent)
    : QFrame(parent, Qt::Popup), search_([this] { return clock_.isValid() ? clock_.elapsed() : 0; }) {
  setObjectName(QStringLiteral("ValueList"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  view_ = new QListView(this);
  view_->setObjectName(QStringLiteral("ValueListView"));
  view_->setAccessibleName(tr("Values"));
  view_->setFrameShape(QFrame::NoFrame);
  // With uniform sizes the view can take one sizeHint for every row instead of asking for each.
  view_->setUniformItemSizes(true);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Scrolling by whole entries keeps an entire entry at the top of the list.
  view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tracking sends moves without a pressed button to the viewport filter, so hovering moves the
  // current entry.
  view_->setMouseTracking(true);
  model_ = new PopupListModel(this);
  delegate_ = new ListEntryDelegate(*this, this);
  view_->setModel(model_);
  view_->setItemDelegate(delegate_);
  // Keys arrive at the view and mouse events at its viewport, so both are filtered.
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  layout->addWidget(view_);
  setFocusProxy(view_);
  setAccessibleName(tr("Values"));
}

TZPopupList::~TZPopupList() {
  // The view is deleted as a child after this destructor; removing the filters first keeps its
  // last events from reaching a frame that is being destroyed.
  view_->removeEventFilter(this);
  view_->viewport()->removeEventFilter(this);
}

void TZPopupList::SetEntries(std::vector<std::string> entries, const ListEntryStyle& style, int entryHeight) {
  style_ = style;
  // At least one pixel, so the delegate's sizeHint is never zero high.
  entryHeight_ = qMax(1, entryHeight);
  model_->SetEntries(std::move(entries));
}

const std::vector<std::string>& TZPopupList::Entries() const { return model_->Entries(); }

int TZPopupList::SelectedIndex() const {
  const QModelIndex current = view_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TZPopupList::Select(int index) {
  // The model gives an invalid index for a row outside the list, for example -1, so nothing is
  // selected then.
  const QModelIndex row = model_->index(index, 0);
  if (!row.isValid()) return;
  view_->setCurrentIndex(row);
  view_->scrollTo(row, QAbstractItemView::EnsureVisible);
}

void TZPopupList::Open(const QRect& geometry, int selected) {
  // With chosen_ at -1, a hide that comes without Choose reports that nothing was chosen.
  chosen_ = -1;
  // Clears the replay block that a press on the opener set during an earlier opening.
  setAttribute(Qt::WA_NoMouseReplay, false);
  search_.Clear();
  clock_.start();
  setGeometry(geometry);
  // Cleared before showing so the entry from the previous opening does not flash up.
  view_->clearSelection();
  view_->setCurrentIndex(QModelIndex());
  show();
  // Scrolling to the top first, then only as far as Select needs, leaves a list whose selection is
  // near its start showing from the top.
  view_->scrollToTop();
  Select(selected);
  view_->setFocus(Qt::PopupFocusReason);
}

void TZPopupList::Choose(int index) {
  chosen_ = index;
  hide();
}

void TZPopupList::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  // Copied and reset before the signal, so each hide reports its index once.
  const int chosen = chosen_;
  chosen_ = -1;
  emit closed(chosen);
}

void TZPopupList::mousePressEvent(QMouseEvent* event) {
  // A press outside closes the list; one on the button that opened it must
  // not reach the button too, or the list would open again at once.
  if (!rect().contains(event->position().toPoint()) && opener_ && opener_->isVisible() &&
      opener_->rect().contains(opener_->mapFromGlobal(event->globalPosition().toPoint())))
    setAttribute(Qt::WA_NoMouseReplay);
  QFrame::mousePressEvent(event);
}

bool TZPopupList::ListKey(const QKeyEvent& key) {
  // The keypad flag is dropped so keypad arrows and Enter act like the main keys.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(SelectedIndex()); return true;
    // Esc closes with -1, which the closed signal reports as no choice.
    case Qt::Key_Escape: search_.Clear(); Choose(-1); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Alt+Up and Alt+Down close the list without choosing.
      if (modifiers == Qt::AltModifier) {  // as it opened
        Choose(-1);
        return true;
      }
      [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return false;  // the list view moves the selection
    case Qt::Key_Backspace: search_.Clear(); return true;
    default: break;
  }
  const QString text = key.text();
  // Only printable characters without Ctrl or Alt feed the search; Select ignores an index outside
  // the list, so a search that returns one leaves the selection as it is.
  if (!text.isEmpty() && text.front().isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
    Select(search_.Type(ToUtf8(text), Entries()));
  }
  // Nothing else reaches the view: its own search and Tab have no place here.
  return true;
}

bool TZPopupList::ListMouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  // A point outside the viewport, as while a button is held and the mouse is dragged out, maps to
  // no entry.
  const QModelIndex index = view_->viewport()->rect().contains(at) ? view_->indexAt(at) : QModelIndex();
  if (event->type() == QEvent::MouseMove) {
    if (index.isValid() && index != view_->currentIndex()) view_->setCurrentIndex(index);
    // Returns false so the view still handles the move itself.
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && index.isValid()) {
    Choose(index.row());
    // The release, not the press, chooses: the press reaches the view first and selects the entry.
    return true;
  }
  return false;
}

bool TZPopupList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress && isVisible())
    return ListKey(*static_cast<QKeyEvent*>(event));
  // Qt sends ShortcutOverride before KeyPress; accepting it makes the key arrive as a key press
  // instead of triggering a window shortcut.
  if (watched == view_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();  // no window shortcut while the list has the keyboard
    return true;
  }
  if (watched == view_->viewport() && isVisible() &&
      (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease))
    return ListMouse(event);
  return QFrame::eventFilter(watched, event);
}

}  // namespace stylewick
