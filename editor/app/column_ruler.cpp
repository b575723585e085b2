/*
 * A strip widget that numbers the editor's character columns and is painted in the line-number
 * margin's colours. Layout turns the editor's character width, horizontal scroll offset and
 * text-area edge into ticks and labels, and paintEvent draws them along with the marked-position
 * arrow. An event filter on the editor's viewport repaints the ruler and moves its two buttons
 * whenever the viewport paints or resizes, so the ruler follows scrolling, zoom and font changes.
 * SetOnBottom and SetShown write the shared WindowSettings as well as moving or hiding the widget.
 * The constructor's SetOnBottom call is what first inserts the ruler into the layout.
 */
#include "editor/app/column_ruler.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include "desktop/qpainter_canvas.h"
#include "desktop/qt_color.h"
#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/app/position_marker_painter.h"
#include "editor/core/config/config_values.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

const QColor kTickColour(0x80, 0x80, 0x80);

// A colour of the line-number style; the control keeps colours as 0xBBGGRR, as a ColorValue does.
QColor LineNumberColour(const CssEditor& editor, int property) {
  // The mask keeps only the low three bytes of the value the editor returns, dropping anything
  // above them before conversion.
  return ToQColor(ColorValue(editor.SendScintilla(property, Base::STYLE_LINENUMBER)) & 0xFFFFFF);
}

QToolButton* SmallButton(QWidget* parent, const QString& name) {
  auto* button = new QToolButton(parent);
  // Each button is as wide and tall as a scroll bar is thick, with an icon 4 pixels smaller; an
  // extent of 16 gives a 12 by 12 icon.
  const int extent = parent->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, parent);
  button->setFixedSize(extent, extent);
  button->setIconSize(QSize(extent - 4, extent - 4));
  button->setAutoRaise(true);
  // A click leaves the caret where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(name);
  button->setAccessibleName(name);
  return button;
}

}  // namespace

ColumnRuler::ColumnRuler(MainActions& actions, CssEditor& editor, QBoxLayout& layout, WindowSettings& settings,
                         QWidget* parent)
    : QWidget(parent), editor_(editor), layout_(layout), settings_(settings) {
  setObjectName("ColumnRuler");
  setAccessibleName(tr("Horizontal ruler"));
  setFixedHeight(RulerLayout::kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  // One shared action swaps the ruler's edge, so the menu entry and the arrow button take the same
  // path.
  QAction* move = actions.Use("actSwitchLineal");
  connect(move, &QAction::triggered, this, [this] { SetOnBottom(!onBottom_); });
  visibleAction_ = new QAction(tr("Horizontal ruler"), this);
  visibleAction_->setObjectName("actHorizontalRuler");
  visibleAction_->setCheckable(true);
  visibleAction_->setChecked(true);
  connect(visibleAction_, &QAction::toggled, this, &ColumnRuler::SetShown);
  // Without a View menu, the visibility action is reachable only through VisibleAction.
  if (QMenu* view = actions.Menu("View")) view->insertAction(move, visibleAction_);

  auto* moveButton = SmallButton(this, move->text());
  moveButton->setObjectName("RulerMoveButton");
  // The button fires the action rather than calling SetOnBottom, so anything else connected to the
  // action runs too.
  connect(moveButton, &QToolButton::clicked, move, &QAction::trigger);
  moveButton_ = moveButton;
  auto* closeButton = SmallButton(this, tr("Hide ruler"));
  closeButton->setObjectName("RulerCloseButton");
  closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
  connect(closeButton, &QToolButton::clicked, this, [this] { SetShown(false); });
  closeButton_ = closeButton;

  // Whatever moves the text sideways, or changes its font, zoom or margins,
  // repaints the viewport; the marked position may have moved as well.
  editor_.viewport()->installEventFilter(this);

  SetOnBottom(settings_.RulerOnBottom);
}

void ColumnRuler::ApplySettings() {
  SetOnBottom(settings_.RulerOnBottom);
  // SetShown also syncs the View action's check mark with the stored setting.
  SetShown(settings_.RulerVisible);
}

void ColumnRuler::SetOnBottom(bool bottom) {
  onBottom_ = bottom;
  settings_.RulerOnBottom = bottom;
  // The ruler is removed first so the editor's index no longer counts it: with the ruler at 0 and
  // the editor at 1, removal puts the editor at 0, then bottom inserts at 1 and top at 0.
  layout_.removeWidget(this);
  const int at = layout_.indexOf(&editor_);
  layout_.insertWidget(bottom ? at + 1 : at, this);
  // The arrow points toward the other edge, where a click will move the ruler.
  static_cast<QToolButton*>(moveButton_)->setArrowType(bottom ? Qt::UpArrow : Qt::DownArrow);
  update();
}

void ColumnRuler::SetShown(bool shown) {
  settings_.RulerVisible = shown;
  {
    // Without the blocker, a call from the close button would emit toggled and run SetShown a
    // second time.
    const QSignalBlocker quiet(visibleAction_);
    visibleAction_->setChecked(shown);
  }
  setVisible(shown);
}

QSize ColumnRuler::sizeHint() const { return {100, RulerLayout::kHeight}; }

int ColumnRuler::ViewportLeft() const {
  const QWidget* viewport = editor_.viewport();
  // Both widgets are mapped into window coordinates and subtracted; a viewport at x 40 and a ruler
  // at x 0 give 40.
  return viewport->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
}

int ColumnRuler::TextLeft() const {
  // The marker's geometry has the text area's left edge, the same for any offset.
  return ViewportLeft() + MarkerGeometryOf(editor_, 0).TextLeft;
}

int ColumnRuler::GutterWidth() const {
  // The gutter runs from the viewport's left edge to the text area, less the editor's blank left
  // text margin: text left 60, viewport left 0 and margin 1 give 59.
  return TextLeft() - ViewportLeft() - int(editor_.SendScintilla(Base::SCI_GETMARGINLEFT));
}

RulerLayout ColumnRuler::Layout() const {
  // The width of "T" in the default style is the column unit; it is at least 1 so the division and
  // modulo below cannot be by zero.
  const int unit = std::max(1, int(editor_.SendScintilla(Base::SCI_TEXTWIDTH, Base::STYLE_DEFAULT, "T")));
  const int offset = std::max(0, int(editor_.SendScintilla(Base::SCI_GETXOFFSET)));
  const int textLeft = TextLeft();
  const int right = ViewportLeft() + editor_.viewport()->width();
  // offset / unit + 1 is the 1-based column under the text area's left edge, and textLeft - offset
  // % unit is where that column starts. With unit 8 and offset 20, column 3 starts 4 pixels left
  // of the text area.
  RulerLayout layout = RulerLayout::For(unit, offset / unit + 1, textLeft - offset % unit, right,
                                        onBottom_ ? RulerSide::Bottom : RulerSide::Top);
  // A column scrolled half out of view has its tick over the gutter: left out.
  std::erase_if(layout.Ticks, [textLeft](const RulerTick& tick) { return tick.X < textLeft; });
  // Labels are filtered the same way, by their centre.
  std::erase_if(layout.Labels, [textLeft](const RulerLabel& label) { return label.CentreX < textLeft; });
  return layout;
}

QFont ColumnRuler::MarginFont() const {
  const unsigned long style = Base::STYLE_LINENUMBER;
  // The first call passes no buffer and returns the font name's length; the second fills a buffer
  // of that size.
  QByteArray name(int(editor_.SendScintilla(Base::SCI_STYLEGETFONT, style, static_cast<void*>(nullptr))), '\0');
  if (!name.isEmpty()) editor_.SendScintilla(Base::SCI_STYLEGETFONT, style, static_cast<void*>(name.data()));
  // The editor reports sizes in hundredths of a point, so 1050 becomes 10.5.
  const double size = editor_.SendScintilla(Base::SCI_STYLEGETSIZEFRACTIONAL, style) / 100.0;
  // An unnamed font or a size that isn't positive falls back to the editor's own font.
  if (name.isEmpty() || size <= 0) return editor_.EditorFont();
  QFont font(QString::fromUtf8(name));
  font.setPointSizeF(size);
  return font;
}

void ColumnRuler::PlaceButtons() {
  const int extent = moveButton_->width();
  const int left = ViewportLeft();
  // Both buttons are centred vertically in the fixed-height strip.
  const int y = (RulerLayout::kHeight - extent) / 2;
  moveButton_->move(left, y);
  // At the right end of the gutter, but never over the move button.
  closeButton_->move(std::max(left + extent, left + GutterWidth() - extent), y);
}

bool ColumnRuler::eventFilter(QObject* watched, QEvent* event) {
  // Paint and Resize of the viewport cover scrolling, zoom and font changes; the event still
  // passes on because the base filter is returned.
  if (watched == editor_.viewport() && (event->type() == QEvent::Paint || event->type() == QEvent::Resize)) {
    PlaceButtons();
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void ColumnRuler::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceButtons();
}

void ColumnRuler::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background matches the line-number margin, so the ruler reads as an extension of the
  // gutter.
  painter.fillRect(rect(), LineNumberColour(editor_, Base::SCI_STYLEGETBACK));
  const RulerLayout layout = Layout();
  painter.setPen(kTickColour);
  for (const RulerTick& tick : layout.Ticks) painter.drawLine(tick.X, tick.FromY, tick.X, tick.ToY);

  const QFont font = MarginFont();
  painter.setFont(font);
  painter.setPen(LineNumberColour(editor_, Base::SCI_STYLEGETFORE));
  const QFontMetrics metrics(font);
  for (const RulerLabel& label : layout.Labels) {
    const QString text = QString::fromStdString(label.Text);
    const int width = metrics.horizontalAdvance(text);
    // label.Y is the text's top edge on a bottom ruler and its bottom edge on a top ruler, so
    // labels sit toward the editor side.
    const int top = onBottom_ ? label.Y : label.Y - metrics.height();
    painter.drawText(QRect(label.CentreX - width / 2, top, width, metrics.height()), Qt::AlignCenter, text);
  }
  PaintMarkerArrow(painter);
}

void ColumnRuler::PaintMarkerArrow(QPainter& painter) {
  const int position = editor_.MarkedPosition();
  // A negative position means nothing is marked.
  if (position < 0) return;
  MarkerGeometry geometry = MarkerGeometryOf(editor_, position);
  const int viewportLeft = ViewportLeft();
  // The marker geometry comes in viewport coordinates; adding the viewport's left edge moves it
  // into the ruler's.
  geometry.Cell.X += viewportLeft;
  // Nothing to point at while the column is scrolled out of view.
  if (geometry.Cell.X < TextLeft() || geometry.Cell.X >= viewportLeft + geometry.ViewportWidth) return;
  geometry.Ruler = onBottom_ ? RulerPlace::Bottom : RulerPlace::Top;
  // The canvas covers the whole ruler, so the arrow can be drawn anywhere along it.
  QPainterCanvas canvas(painter, rect(), MarkerArrowPictures());
  PaintRulerArrow(canvas, geometry, editor_.MarkIsError());
}

}  // namespace stylewick
