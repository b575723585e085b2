/*
 * A tab strip whose tabs each carry a modified flag in their tab data. tabSizeHint widens a
 * modified tab, and paintEvent draws every caption itself, bold and dark red when modified.
 * tabInserted gives each new tab its own close button on the left side. ShowCloseButtonOnSelected
 * shows only the current tab's button and reruns on every insertion, removal, selection change and
 * change of the close action's state. Two actions with shortcuts cycle through the tabs and wrap
 * around at either end.
 */
#include "editor/app/document_tabs.h"

#include <QAction>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>

namespace stylewick {

namespace {

// Caption colour of a modified document.
const QColor kModifiedColor(128, 0, 0);

}  // namespace

DocumentTabs::DocumentTabs(QWidget* parent)
    : QTabBar(parent), next_(new QAction(tr("Next document"), this)), previous_(new QAction(tr("Previous document"), this)) {
  next_->setObjectName("actNextDocument");
  next_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
  previous_->setObjectName("actPreviousDocument");
  previous_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                           QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  // Next moves one tab right and previous one tab left, both wrapping.
  connect(next_, &QAction::triggered, this, [this] { SelectNeighbour(1); });
  connect(previous_, &QAction::triggered, this, [this] { SelectNeighbour(-1); });
  // Added to the strip so their shortcuts, in the default window context, fire anywhere in its
  // window.
  addActions({next_, previous_});
  setDocumentMode(true);
  setExpanding(false);
  setUsesScrollButtons(true);
  // Captions stay whole, and too many tabs scroll instead of shrinking.
  setElideMode(Qt::ElideNone);
  // Tabs are switched with Ctrl+Tab and Ctrl+PgDn; a focused strip would only swallow typing.
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(tr("Documents"));
  connect(this, &QTabBar::currentChanged, this, [this](int) { ShowCloseButtonOnSelected(); });
}

void DocumentTabs::SelectNeighbour(int step) {
  // Adding count() before the modulo keeps the index non-negative: with 4 tabs at index 0, step -1
  // gives (0 - 1 + 4) % 4 = 3, the last tab; with one tab or none nothing happens.
  if (count() > 1) setCurrentIndex((currentIndex() + step + count()) % count());
}

void DocumentTabs::SetModified(int index, bool modified) {
  // Out-of-range indexes and unchanged flags return early, so no relayout or repaint happens.
  if (index < 0 || index >= count() || IsModified(index) == modified) return;
  // The flag lives in the tab's data; IsModified reads it with toBool, so a tab that never got
  // data counts as unmodified.
  setTabData(index, modified);
  // The bold caption is wider: the strip lays itself out again.
  setTabText(index, tabText(index));
  update();
}

bool DocumentTabs::IsModified(int index) const { return tabData(index).toBool(); }

void DocumentTabs::SetCloseEnabled(bool enabled) {
  closeEnabled_ = enabled;
  ShowCloseButtonOnSelected();
}

QToolButton* DocumentTabs::CloseButton() const {
  // The close button sits on the left side, where tabInserted puts it.
  return currentIndex() < 0 ? nullptr : qobject_cast<QToolButton*>(tabButton(currentIndex(), LeftSide));
}

void DocumentTabs::tabInserted(int index) {
  QTabBar::tabInserted(index);
  // Every tab owns its button, so removing a tab (which deletes its buttons)
  // never leaves another tab pointing at a freed one.
  auto* button = new QToolButton(this);
  button->setAutoRaise(true);
  // The theme's "window-close" icon, or the style's title-bar close icon when the theme has none.
  button->setIcon(QIcon::fromTheme("window-close", style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
  button->setIconSize(QSize(10, 10));
  button->setFixedSize(16, 16);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(tr("Close"));
  button->setAccessibleName(tr("Close document"));
  button->setObjectName("tabCloseButton");
  // The signal carries no index; only the current tab's button is shown, so a click always
  // concerns the current tab.
  connect(button, &QToolButton::clicked, this, &DocumentTabs::closeRequested);
  setTabButton(index, LeftSide, button);
  // Hides the new button unless its tab is current and applies closeEnabled_.
  ShowCloseButtonOnSelected();
}

void DocumentTabs::tabRemoved(int index) {
  QTabBar::tabRemoved(index);
  // After a removal another tab may be current, and its button must now appear.
  ShowCloseButtonOnSelected();
}

void DocumentTabs::SetCaption(int index, const QString& caption) {
  if (index < 0 || index >= count()) return;
  setTabText(index, caption);
  // One icon provider serves every call; the caption is handed to it as a file name, so the icon
  // follows the caption's extension.
  static QFileIconProvider icons;
  setTabIcon(index, icons.icon(QFileInfo(caption)));
}

void DocumentTabs::ShowCloseButtonOnSelected() {
  for (int k = 0; k < count(); ++k) {
    if (QWidget* button = tabButton(k, LeftSide)) {
      button->setVisible(k == currentIndex());
      button->setEnabled(closeEnabled_);
    }
  }
}

QSize DocumentTabs::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (IsModified(index)) {
    QFont bold = font();
    bold.setBold(true);
    // Widens by the gap between bold and regular caption width: 60 pixels regular and 66 bold add
    // 6, so the bold text fits.
    size.rwidth() += QFontMetrics(bold).horizontalAdvance(tabText(index)) -
                     fontMetrics().horizontalAdvance(tabText(index));
  }
  return size;
}

void DocumentTabs::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  for (int k = 0; k < count(); ++k) {
    QStyleOptionTab option;
    initStyleOption(&option, k);
    // Tabs scrolled out of view are not drawn.
    if (!option.rect.intersects(rect())) continue;
    const QString caption = option.text;
    // The style draws shape, icon and button room without text; the caption is drawn afterwards in
    // its own font and colour.
    option.text.clear();
    // The selected tab has its close button where the others show their file's icon.
    if (k == currentIndex()) option.icon = QIcon();
    else option.leftButtonSize = QSize();
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    QFont font = painter.font();
    // The text rectangle comes from the changed option, so it matches the room the style left.
    QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
    if (IsModified(k)) {
      QFont bold = font;
      bold.setBold(true);
      painter.setFont(bold);
      painter.setPen(kModifiedColor);
    } else {
      painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.drawText(textRect, Qt::AlignCenter, caption);
    // The painter's font goes back so the next tab starts in regular weight.
    painter.setFont(font);
  }
}

}  // namespace stylewick
