#include "editor/app/document_tabs.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>

namespace stylewick {

namespace {

const QColor kModifiedColor(128, 0, 0);

}  // namespace

DocumentTabs::DocumentTabs(QWidget* parent) : QTabBar(parent), closeButton_(new QToolButton) {
  setDocumentMode(true);
  setExpanding(false);
  setUsesScrollButtons(true);
  setElideMode(Qt::ElideNone);
  closeButton_->setAutoRaise(true);
  closeButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeButton_->setIconSize(QSize(10, 10));
  closeButton_->setFixedSize(16, 16);
  closeButton_->setCursor(Qt::PointingHandCursor);
  closeButton_->setToolTip(tr("Close"));
  closeButton_->setObjectName("tabCloseButton");
  connect(closeButton_, &QToolButton::clicked, this, &DocumentTabs::closeRequested);
  connect(this, &QTabBar::currentChanged, this, [this](int) { MoveCloseButton(); });
}

void DocumentTabs::SetModified(int index, bool modified) {
  if (index < 0 || index >= count() || IsModified(index) == modified) return;
  setTabData(index, modified);
  // The bold caption is wider: the strip lays itself out again.
  setTabText(index, tabText(index));
  update();
}

bool DocumentTabs::IsModified(int index) const { return tabData(index).toBool(); }

void DocumentTabs::SetCloseEnabled(bool enabled) { closeButton_->setEnabled(enabled); }

void DocumentTabs::tabInserted(int index) {
  QTabBar::tabInserted(index);
  MoveCloseButton();
}

void DocumentTabs::SetCaption(int index, const QString& caption) {
  if (index < 0 || index >= count()) return;
  setTabText(index, caption);
  static QFileIconProvider icons;
  setTabIcon(index, icons.icon(QFileInfo(caption)));
}

void DocumentTabs::MoveCloseButton() {
  for (int k = 0; k < count(); ++k)
    if (k != currentIndex() && tabButton(k, QTabBar::LeftSide) == closeButton_) setTabButton(k, LeftSide, nullptr);
  if (currentIndex() >= 0 && tabButton(currentIndex(), LeftSide) != closeButton_) {
    setTabButton(currentIndex(), LeftSide, closeButton_);
    closeButton_->show();
  }
}

QSize DocumentTabs::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (IsModified(index)) {
    QFont bold = font();
    bold.setBold(true);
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
    if (!option.rect.intersects(rect())) continue;
    const QString caption = option.text;
    option.text.clear();
    // The selected tab has its close button where the others show their file's icon.
    if (k == currentIndex()) option.icon = QIcon();
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    QFont font = painter.font();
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
    painter.setFont(font);
  }
}

}  // namespace stylewick
