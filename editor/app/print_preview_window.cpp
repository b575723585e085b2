/*
 * Shows the printer's pages in a QPrintPreviewWidget and drives it from a toolbar, an editable
 * zoom box, a status bar and a magnifier. Painting is asked for through the widget's
 * paintRequested, which is passed on unchanged. previewChanged and every page move refresh the two
 * status labels. Each numeric zoom, whether from the box or from a magnifier click, goes through
 * SetZoomPercent, so the box then shows the percent the view really took. Magnifier clicks are
 * caught by an event filter on the surface that shows the pages, not on the window.
 */
#include "editor/app/print_preview_window.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace stylewick {
namespace {

// The magnifier changes the zoom by this many percent per click: a left click at 175 goes to 200,
// and a right click at 75 goes to 50.
constexpr int kMagnifierStep = 25;
constexpr int kMagnifierMost = 200;   // zooms in while below
constexpr int kMagnifierLeast = 50;   // zooms out while at or above
constexpr int kTypedZoomMost = 1000;  // percent
const char* const kZoomSteps[] = {"20%", "50%", "75%", "100%", "125%", "150%", "200%"};

// The percentage of a zoom text such as "75%" or "75"; 0 for none.
int PercentOf(QString text) {
  text = text.trimmed();
  // The % sign is optional, and spaces around the number and the sign are dropped: " 150 % " reads
  // as 150.
  if (text.endsWith('%')) text.chop(1);
  bool number = false;
  const double value = text.trimmed().toDouble(&number);
  // Text that is no number, such as "Whole page", gives 0, and so does anything below 1 percent,
  // such as "0.5". Callers treat 0 as no zoom.
  if (!number || !std::isfinite(value) || value < 1) return 0;
  // Values are capped and then rounded: "2500" gives 1000, and "33.6" gives 34.
  return int(std::lround(std::min(value, double(kTypedZoomMost))));
}

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(QPrinter& printer, QWidget* parent)
    : QMainWindow(parent), view_(new QPrintPreviewWidget(&printer, this)), page_(new QLabel(this)),
      total_(new QLabel(this)) {
  setObjectName("PrintPreviewWindow");
  setWindowTitle("Print preview");
  view_->setObjectName("PreviewPages");
  view_->setAccessibleName("Preview pages");
  setCentralWidget(view_);
  // The pages are drawn by a QGraphicsView inside the preview widget, and mouse presses reach its
  // viewport. When no such view is found, the preview widget itself takes the filter.
  auto* pages = view_->findChild<QGraphicsView*>();
  pageArea_ = pages ? pages->viewport() : view_;
  BuildToolBar();
  page_->setObjectName("lblPage");
  page_->setAccessibleName("Current page");
  total_->setObjectName("lblTotal");
  total_->setAccessibleName("Page count");
  statusBar()->addWidget(page_);
  statusBar()->addWidget(total_);
  statusBar()->setAccessibleName("Status");
  pageArea_->installEventFilter(this);
  connect(view_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWindow::paintRequested);
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewWindow::UpdateStatus);
  // The window opens at the whole page, and the box's text says so, as the Page Height action
  // does.
  view_->fitInView();
  zoom_->setEditText("Whole page");
  // A page's height where the screen has room, never taller than the screen.
  QSize size(920, 900);
  // The size is bounded by 90 percent of the screen's free area: on a 1280 by 720 area the window
  // is 920 by 648.
  if (const QScreen* screen = this->screen())
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  resize(size);
}

void PrintPreviewWindow::BuildToolBar() {
  auto* bar = addToolBar("Preview");
  bar->setObjectName("PreviewToolBar");
  bar->setAccessibleName("Preview tools");
  bar->setMovable(false);
  // Adds an action, connects it to slot and names it from its text, so "Page Width" becomes
  // "actPageWidth". The action's toolbar button gets the text as its accessible name.
  const auto add = [this, bar](const QString& text, auto slot) {
    QAction* action = bar->addAction(text);
    action->setObjectName(QString(text).remove(' ').prepend("act"));
    connect(action, &QAction::triggered, this, slot);
    bar->widgetForAction(action)->setAccessibleName(text);
    return action;
  };
  add("Print", [this] { emit printRequested(); });
  add("Page Width", [this] {
    view_->fitToWidth();
    zoom_->setEditText("Page width");
  });
  add("Page Height", [this] {
    view_->fitInView();
    zoom_->setEditText("Whole page");
  });

  zoom_ = new QComboBox(bar);
  zoom_->setObjectName("cbZoom");
  zoom_->setAccessibleName("Zoom");
  zoom_->setEditable(true);
  // Typing never adds items. Only picking a step or pressing Enter changes the zoom.
  zoom_->setInsertPolicy(QComboBox::NoInsert);
  zoom_->setMinimumContentsLength(10);
  for (const char* step : kZoomSteps) zoom_->addItem(step);
  bar->addWidget(zoom_);
  // A picked step always parses, since every entry of kZoomSteps is a percent.
  connect(zoom_, &QComboBox::activated, this, [this](int index) { SetZoomPercent(PercentOf(zoom_->itemText(index))); });
  connect(zoom_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    // Typed text that gives no percent leaves the zoom as it is.
    if (const int percent = PercentOf(zoom_->currentText())) SetZoomPercent(percent);
  });

  // Checking the magnifier only changes the cursor; the zooming on click happens in eventFilter.
  magnifier_ = add("Magnifier", [this](bool on) { PageArea().setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor); });
  magnifier_->setCheckable(true);
  bar->addSeparator();
  add("First page", [this] { MoveToPage(1); });
  // At the first or last page the step goes out of range, and MoveToPage clamps it back.
  add("Prev page", [this] { MoveToPage(view_->currentPage() - 1); });
  add("Next page", [this] { MoveToPage(view_->currentPage() + 1); });
  add("Last page", [this] { MoveToPage(view_->pageCount()); });
  bar->addSeparator();
  add("Close", [this] { close(); });
  // The button that shows what does not fit when the window is narrow.
  if (auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button")) more->setAccessibleName("More tools");
}

// Repaints through paintRequested, then rereads the current page and the count, which the repaint
// may have changed.
void PrintPreviewWindow::Refresh() {
  view_->updatePreview();
  UpdateStatus();
}

// Returns the first QAction among all of the window's descendants whose text matches exactly, so
// the text must be the one given to add, such as "Prev page".
QAction* PrintPreviewWindow::Action(const QString& text) const {
  for (QAction* action : findChildren<QAction*>())
    if (action->text() == text) return action;
  return nullptr;
}

QString PrintPreviewWindow::PageText() const { return page_->text(); }
QString PrintPreviewWindow::TotalText() const { return total_->text(); }
// Rounded to whole percent: a factor of 0.753 reads as 75.
int PrintPreviewWindow::ZoomPercent() const { return int(std::lround(view_->zoomFactor() * 100)); }

QWidget& PrintPreviewWindow::PageArea() const { return *pageArea_; }

void PrintPreviewWindow::SetZoomPercent(int percent) {
  // Zero, which PercentOf gives for no number, and negative values leave the zoom alone.
  if (percent <= 0) return;
  view_->setZoomFactor(percent / 100.0);
  ShowZoomPercent();
}

void PrintPreviewWindow::ShowZoomPercent() { zoom_->setEditText(QString::number(ZoomPercent()) + "%"); }

void PrintPreviewWindow::MoveToPage(int page) {
  // The page is clamped into 1..pageCount; with no pages the range is 1..1.
  view_->setCurrentPage(std::clamp(page, 1, std::max(1, view_->pageCount())));
  UpdateStatus();
  // After a move, the box shows the view's zoom as a number, in place of "Page width" or "Whole
  // page".
  ShowZoomPercent();
}

void PrintPreviewWindow::UpdateStatus() {
  page_->setText("Page: " + QString::number(view_->currentPage()));
  total_->setText("Total: " + QString::number(view_->pageCount()));
}

bool PrintPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // With the magnifier off, or for any other object, events go on as usual.
  if (!magnifier_->isChecked() || watched != pageArea_) return QMainWindow::eventFilter(watched, event);
  // The context menu is swallowed, so a right click zooms out instead of opening a menu.
  if (event->type() == QEvent::ContextMenu) return true;
  if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
  const int zoom = ZoomPercent();
  const auto button = static_cast<QMouseEvent*>(event)->button();
  // Steps stop at the limits: at 200 a left click does nothing, and at 45 a right click does
  // nothing. A zoom of 199 can still go to 224.
  if (button == Qt::LeftButton && zoom < kMagnifierMost) {
    SetZoomPercent(zoom + kMagnifierStep);
  } else if (button == Qt::RightButton && zoom >= kMagnifierLeast) {
    SetZoomPercent(zoom - kMagnifierStep);
  }
  // While the magnifier is on, every press on the pages is consumed, whatever the button, so none
  // reaches the view.
  return true;
}

}  // namespace stylewick
