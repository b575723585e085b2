/*
 * Keeps the PropertyInfo shown and its rendered pixmap; each ShowProperty builds a fresh
 * PropertyInfoPage, renders it at the widget's pixel ratio and fixes the inner View to the
 * pixmap's logical size so the scroll area scrolls over it. The View only draws that pixmap. Wheel
 * turns scroll by whole notches, and double click or the context menu emits moreInfoRequested.
 */
#include "inspector/property_info_panel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "desktop/utf8_text.h"
#include "inspector/property_info_page.h"

namespace stylewick {

// Shows the panel's picture; renders it again when the window moves to a
// screen of another pixel ratio.
class PropertyInfoPanel::View : public QWidget {
public:
  explicit View(PropertyInfoPanel& panel) : panel_(panel) {}

protected:
  void paintEvent(QPaintEvent*) override {
    // Rendering again here keeps the picture sharp after the window moves to a screen with another
    // pixel ratio.
    if (!qFuzzyCompare(panel_.picture_.devicePixelRatio(), devicePixelRatioF())) panel_.Render();
    QPainter painter(this);
    painter.drawPixmap(0, 0, panel_.picture_);
  }

private:
  PropertyInfoPanel& panel_;
};

PropertyInfoPanel::PropertyInfoPanel(QWidget* parent) : QScrollArea(parent), view_(new View(*this)) {
  setObjectName(QStringLiteral("PropertyInfoPanel"));
  setAccessibleName(QStringLiteral("Property information"));
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setWidget(view_);
  // Starts with the description of an empty property so a picture always exists.
  ShowProperty(DescribeProperty("", nullptr, TBrowserList(), ""));
}

PropertyInfoPanel::~PropertyInfoPanel() = default;

void PropertyInfoPanel::ShowProperty(const PropertyInfo& info) {
  info_ = info;
  setAccessibleDescription(FromUtf8(SpokenText(info_)));
  Render();
}

void PropertyInfoPanel::Render() {
  picture_ = PropertyInfoPage(info_).Render(devicePixelRatioF());
  // The logical size, not the device pixel size, so the scrolled area matches the page at any
  // ratio.
  view_->setFixedSize(picture_.deviceIndependentSize().toSize());
  view_->update();
}

void PropertyInfoPanel::wheelEvent(QWheelEvent* event) {
  constexpr int kNotch = 120;  // angle of one wheel notch, in eighths of a degree
  // Partial deltas accumulate; two events of 60 make one notch, scrolling 5 pixels up. Division
  // truncates toward zero, so a negative rest is kept the same way and scrolls down.
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / kNotch;
  wheelRest_ -= notches * kNotch;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() - notches * kWheelStep);
  event->accept();
}

void PropertyInfoPanel::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void PropertyInfoPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit moreInfoRequested();
  event->accept();
}

void PropertyInfoPanel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  connect(menu.addAction(QStringLiteral("More info")), &QAction::triggered, this,
          &PropertyInfoPanel::moreInfoRequested);
  menu.exec(event->globalPos());
  event->accept();
}

}  // namespace stylewick
