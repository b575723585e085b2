/*
 * Shows a copy of a document's analysis messages as rows of a tree widget, in a chosen level and
 * arrangement. Show copies the messages and Refill rebuilds the items. Each item keeps an index
 * into flat_, which points into rows_, so RowOf maps a clicked item back to its row. Choosing a
 * row emits its text position and prepares a balloon. A context-menu action, or ShowBalloon, shows
 * that balloon in a lazily created popup that hides itself after four seconds. Lines gives the
 * rows in their shown order, and the panel saves them to a file or copies them to the clipboard.
 */
#include "editor/app/messages_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include "desktop/utf8_text.h"
#include "desktop/dialog_service.h"
#include "engine/document.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

// The time a shown balloon stays up, in milliseconds.
constexpr int kBalloonMilliseconds = 4000;
// Item data role holding the item's index into flat_.
constexpr int kRowRole = Qt::UserRole;
constexpr int kPosColumn = 1;


// Sorts the "Pos" column by number, the others by text.
class MessageItem : public QTreeWidgetItem {
public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // Pos is compared as a number so that "9" sorts before "10"; text that is not a number reads as
  // 0. The other columns use Qt's text comparison.
  bool operator<(const QTreeWidgetItem& other) const override {
    int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == kPosColumn) return text(column).toLongLong() < other.text(column).toLongLong();
    return QTreeWidgetItem::operator<(other);
  }
};

// Any icon other than Error or Warning gets the information pixmap.
QStyle::StandardPixmap IconOf(BalloonIcon icon) {
  switch (icon) {
    case BalloonIcon::Error: return QStyle::SP_MessageBoxCritical;
    case BalloonIcon::Warning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

// A tool-tip window with an icon, a bold title and the explanation, which
// hides itself after a while.
class BalloonPopup : public QFrame {
public:
  // The Qt::ToolTip flag makes a frameless top-level popup; as a child of owner it is deleted with
  // the panel.
  explicit BalloonPopup(QWidget* owner) : QFrame(owner, Qt::ToolTip) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    auto* layout = new QGridLayout(this);
    icon_ = new QLabel(this);
    title_ = new QLabel(this);
    text_ = new QLabel(this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    text_->setWordWrap(true);
    text_->setMaximumWidth(420);
    layout->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title_, 0, 1);
    layout->addWidget(text_, 1, 1);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
  }

  // The size is adjusted before the move so the new texts fit. Restarting the timer on each call
  // gives a repeated show a fresh four seconds.
  void ShowAt(const MessageBalloon& balloon, const QPoint& globalPos) {
    icon_->setPixmap(style()->standardIcon(IconOf(balloon.Icon)).pixmap(32, 32));
    title_->setText(FromUtf8(balloon.Title));
    text_->setText(FromUtf8(balloon.Text));
    adjustSize();
    move(globalPos);
    show();
    raise();
    timer_.start(kBalloonMilliseconds);
  }

private:
  QLabel* icon_;
  QLabel* title_;
  QLabel* text_;
  QTimer timer_;
};

}  // namespace

// A click on a new row first changes the current item, which chooses it and sets choseOnPress_.
// itemClicked then skips a second choice. mousePressEvent resets the flag before every press.
// Moving with the keyboard also chooses, through currentItemChanged.
MessagesPanel::MessagesPanel(DialogService& dialogs, QWidget* parent) : QTreeWidget(parent), dialogs_(dialogs) {
  setColumnCount(3);
  setHeaderLabels({"Message", "Pos", "Text"});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setStretchLastSection(true);
  connect(header(), &QHeaderView::sectionClicked, this, &MessagesPanel::SortBy);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    choseOnPress_ = true;
    Choose(item);
  });
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    // A click on the row that is already current chooses it again.
    if (!choseOnPress_) Choose(item);
    choseOnPress_ = false;
  });

  showErrorInfo_ = new QAction("Show error info", this);
  saveToFile_ = new QAction("Save to file", this);
  copyToClipboard_ = new QAction("Copy to clipboard", this);
  connect(showErrorInfo_, &QAction::triggered, this, &MessagesPanel::ShowBalloon);
  connect(saveToFile_, &QAction::triggered, this, &MessagesPanel::SaveToFile);
  connect(copyToClipboard_, &QAction::triggered, this, &MessagesPanel::CopyToClipboard);
  // An initial fill with nothing in messages_ leaves the panel empty with its headers shown.
  Refill();
}

MessagesPanel::~MessagesPanel() = default;

// Copies the messages, so the panel does not depend on the document staying alive. textLength_ is
// the source size plus a non-negative PositionOffset: 500 bytes with offset 20 gives 520, and a
// negative offset counts as 0.
void MessagesPanel::Show(const TCssRoot* document) {
  messages_.Clear();
  textLength_ = 0;
  if (document) {
    const TCssErrorBuffer& source = document->Messages();
    for (int i = 0; i < source.Count(); ++i) messages_.Add() = source.Items(i);
    textLength_ = document->Source.size() + size_t(std::max(0, document->PositionOffset));
  }
  Refill();
}

void MessagesPanel::SetOutputLevel(int outputLevel) {
  outputLevel_ = std::clamp(outputLevel, 0, 3);
  Refill();
}

void MessagesPanel::SetArrangement(int outputSorting) {
  arrangement_ = std::clamp(outputSorting, int(arrangement::Plain), int(arrangement::ByType));
  Refill();
}

// Any prepared balloon is dropped because it belongs to rows that are about to be rebuilt.
void MessagesPanel::Refill() {
  CloseBalloon();
  balloonPrepared_ = false;
  {
    QSignalBlocker quiet(this);  // emptying moves the current item, which is no choice
    clear();
  }
  // flat_ points into rows_ and its Children, so it must be rebuilt whenever rows_ is replaced.
  // rows_ is not touched again until the next Refill, which keeps those pointers valid.
  rows_ = MessageRows(messages_, outputLevel_, arrangement_);
  flat_.clear();

  auto makeItem = [this](const MessageRow& row) {
    auto* item = new MessageItem;
    std::vector<std::string> columns = MessageColumns(row);
    for (size_t c = 0; c < columns.size(); ++c) item->setText(int(c), FromUtf8(columns[c]));
    // The index is taken before the push, so it equals the row's slot. A parent gets its index
    // before its children: the first row is 0 and its first child is 1.
    item->setData(0, kRowRole, qulonglong(flat_.size()));
    flat_.push_back(&row);
    return item;
  };
  QList<QTreeWidgetItem*> top;
  for (const MessageRow& row : rows_) {
    QTreeWidgetItem* item = makeItem(row);
    for (const MessageRow& child : row.Children) item->addChild(makeItem(child));
    top.append(item);
  }
  {
    QSignalBlocker quiet(this);
    addTopLevelItems(top);
    // With signals blocked, clearing the current item after a fill chooses no row.
    setCurrentItem(nullptr);
  }
  // Any arrangement other than Plain shows a fully expanded tree with fixed order and unclickable
  // headers. Plain reapplies the last header sort, if there was one.
  const bool plain = arrangement_ == arrangement::Plain;
  setRootIsDecorated(!plain);
  header()->setSectionsClickable(plain);
  if (!plain) {
    expandAll();
    header()->setSortIndicatorShown(false);
  } else if (sortColumn_ >= 0) {
    ApplySort();
  }
}

void MessagesPanel::SortBy(int column) {
  if (arrangement_ != arrangement::Plain) return;
  // A click on the column already sorted ascending turns the order descending; any other click
  // sorts ascending. For example, Pos twice gives descending, then Text gives ascending.
  sortOrder_ = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  sortColumn_ = column;
  ApplySort();
}

void MessagesPanel::ApplySort() {
  // Sorting can move the current item; blocking signals keeps that from choosing a row.
  QSignalBlocker quiet(this);
  sortItems(sortColumn_, sortOrder_);
  header()->setSortIndicatorShown(true);
  header()->setSortIndicator(sortColumn_, sortOrder_);
}

const MessageRow* MessagesPanel::RowOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  qulonglong index = item->data(0, kRowRole).toULongLong();
  // An index beyond flat_ yields null rather than reading past the end.
  return index < flat_.size() ? flat_[index] : nullptr;
}

void MessagesPanel::mousePressEvent(QMouseEvent* event) {
  choseOnPress_ = false;
  QTreeWidget::mousePressEvent(event);
}

// Rows without a position, where ClickPosition is negative, leave no balloon prepared and emit
// nothing.
void MessagesPanel::Choose(QTreeWidgetItem* item) {
  CloseBalloon();
  balloonPrepared_ = false;
  const MessageRow* row = RowOf(item);
  if (!row) return;
  const int32_t position = ClickPosition(*row, textLength_);
  if (position < 0) return;
  balloon_ = BalloonFor(*row);
  balloonPrepared_ = true;
  // When the cursor is over the panel (a click), the balloon goes at the cursor. Otherwise, as
  // after a key press, it goes under the item's bottom-left corner.
  QPoint mouse = mapFromGlobal(QCursor::pos());
  balloonAt_ = rect().contains(mouse) ? QCursor::pos()
                                      : viewport()->mapToGlobal(visualItemRect(item).bottomLeft());
  emit positionChosen(position);
}

bool MessagesPanel::BalloonVisible() const { return balloonPopup_ && balloonPopup_->isVisible(); }

void MessagesPanel::ShowBalloon() {
  if (!balloonPrepared_) return;
  // Made on first use only. The QPointer turns null if the popup is destroyed, and the next call
  // then makes a new one.
  if (!balloonPopup_) balloonPopup_ = new BalloonPopup(this);
  static_cast<BalloonPopup*>(balloonPopup_.data())->ShowAt(balloon_, balloonAt_);
}

void MessagesPanel::CloseBalloon() {
  if (balloonPopup_) balloonPopup_->hide();
}

// Walks the items in their shown order, sort included: each top-level row, then its children one
// level down.
QStringList MessagesPanel::Lines() const {
  QStringList lines;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = topLevelItem(i);
    if (const MessageRow* row = RowOf(item)) lines << FromUtf8(MessageLine(*row));
    for (int c = 0; c < item->childCount(); ++c)
      if (const MessageRow* child = RowOf(item->child(c))) lines << FromUtf8(MessageLine(*child));
  }
  return lines;
}

// An empty name means the dialog was cancelled. The trailing newline is added only when there are
// lines, so an empty panel writes an empty file. A FileError is reported as an error notice, and
// other exceptions pass through.
void MessagesPanel::SaveToFile() {
  QString name = dialogs_.SaveFileName(this, kSaveMessagesTitle, QString(), kSaveMessagesFilter);
  if (name.isEmpty()) return;
  std::string path = WithTextExtension(QFile::encodeName(name).toStdString());
  QStringList lines = Lines();
  QByteArray bytes = lines.join('\n').toUtf8();
  if (!lines.isEmpty()) bytes += '\n';
  try {
    WriteFileAtomically(path, std::string_view(bytes.constData(), size_t(bytes.size())));
  } catch (const FileError& error) {
    dialogs_.Notify(this, DialogService::Kind::Error, QString::fromUtf8(error.what()));
  }
}

// Unlike the saved file, the clipboard text has no trailing newline.
void MessagesPanel::CopyToClipboard() { QApplication::clipboard()->setText(Lines().join('\n')); }

// Show error info is enabled only while a balloon is prepared; exec blocks until the menu closes.
void MessagesPanel::contextMenuEvent(QContextMenuEvent* event) {
  showErrorInfo_->setEnabled(balloonPrepared_);
  QMenu menu(this);
  menu.addAction(showErrorInfo_);
  menu.addSeparator();
  menu.addAction(saveToFile_);
  menu.addAction(copyToClipboard_);
  menu.exec(event->globalPos());
}

}  // namespace stylewick
