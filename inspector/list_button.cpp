/*
 * A small button painted through the current QStyle in the mode set by SetMode, which also sets
 * its accessible name and repaints. The DropDown mode draws only the combo box arrow. The other
 * modes draw a push-button bevel, with the ellipsis or the plus on top; the None mode leaves the
 * bevel empty. While the button is pressed, the face is offset by the style's button shift, so the
 * glyph moves with the sunken bevel.
 */
#include "inspector/list_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace stylewick {

namespace {

const QColor kPlusCentre(0x80, 0x80, 0x80);

}  // namespace

TZListButton::TZListButton(QWidget* parent) : QAbstractButton(parent) {
  setObjectName(QStringLiteral("ValueButton"));
  // NoFocus means a click leaves the keyboard in the edit beside the button.
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TZListButton::SetMode(EditorButton mode) {
  mode_ = mode;
  switch (mode) {
    case EditorButton::Ellipsis: setAccessibleName(tr("Open value editor")); break;
    case EditorButton::DropDown: setAccessibleName(tr("Show values")); break;
    case EditorButton::AddValue: setAccessibleName(tr("Add value")); break;
    case EditorButton::None: setAccessibleName(QString()); break;
  }
  update();
}

// The width has a floor of 8 pixels even if the style reports less; sizeHint makes the button
// square.
int TZListButton::ButtonWidth() const { return qMax(8, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)); }

QSize TZListButton::sizeHint() const { return QSize(ButtonWidth(), ButtonWidth()); }

void TZListButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Held down with the mouse over it: drawn pressed.
  const bool sunken = isDown();
  if (mode_ == EditorButton::DropDown) {
    PaintDropDown(painter, sunken);
    return;
  }
  PaintPushButton(painter, sunken);
  QRect face = rect();
  if (sunken)
    face.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
  if (mode_ == EditorButton::Ellipsis) PaintEllipsis(painter, face);
  else if (mode_ == EditorButton::AddValue) PaintPlus(painter, face);
}

void TZListButton::PaintPushButton(QPainter& painter, bool sunken) {
  QStyleOptionButton option;
  option.initFrom(this);
  option.rect = rect();
  option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
}

void TZListButton::PaintEllipsis(QPainter& painter, const QRect& face) {
  // Each dot's side is an eighth of the width (at least 1), and the dots sit at -2, 0 and 2 sides
  // from the middle. For example, a width of 16 gives a side of 2 and dots at x 3, 7 and 11.
  const int side = qMax(1, width() / 8);
  const int top = face.top() + (face.height() - side) / 2;
  const int middle = face.left() + (face.width() - side) / 2;
  for (int step : {-2, 0, 2}) painter.fillRect(QRect(middle + step * side, top, side, side), Qt::black);
}

void TZListButton::PaintPlus(QPainter& painter, const QRect& face) {
  // Each arm is a quarter of the smaller side (at least 2), so each bar is 2 * arm + 1 pixels long
  // and centred on one pixel. For example, a 16 by 16 face gives bars of 9 pixels.
  const int arm = qMax(2, qMin(face.width(), face.height()) / 4);
  const QPoint centre(face.left() + face.width() / 2, face.top() + face.height() / 2);
  // Three pixels thick each way: black edges round a gray centre line.
  painter.fillRect(QRect(centre.x() - arm, centre.y() - 1, 2 * arm + 1, 3), Qt::black);
  painter.fillRect(QRect(centre.x() - 1, centre.y() - arm, 3, 2 * arm + 1), Qt::black);
  // The gray lines are drawn after the black bars, over the middle row and column of each bar.
  painter.fillRect(QRect(centre.x() - arm, centre.y(), 2 * arm + 1, 1), kPlusCentre);
  painter.fillRect(QRect(centre.x(), centre.y() - arm, 1, 2 * arm + 1), kPlusCentre);
}

void TZListButton::PaintDropDown(QPainter& painter, bool sunken) {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.rect = rect();
  option.editable = true;  // the edit beside it is the combo's text: only the arrow button is drawn
  option.frame = true;
  option.subControls = QStyle::SC_ComboBoxArrow;
  if (sunken) {
    option.state |= QStyle::State_Sunken;
    // activeSubControls marks the arrow as the part being pressed, so the style draws it sunken.
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
  }
  style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
}

}  // namespace stylewick
