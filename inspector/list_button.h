#pragma once
// The button at the right of the in-place edit, as wide as a scroll bar and
// drawn by the grid itself: "..." opens the value dialog when released over
// it, the drop-down arrow opens and closes the list when pressed, "+" adds a
// value row when pressed. Never a tab stop: the keyboard stays in the edit.

#include <QAbstractButton>

#include "inspector/core/editor_config.h"

namespace stylewick {

class TZListButton : public QAbstractButton {
  Q_OBJECT
public:
  explicit TZListButton(QWidget* parent = nullptr);

  void SetMode(EditorButton mode);
  EditorButton Mode() const { return mode_; }
  // The style's vertical scroll bar width.
  int ButtonWidth() const;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void PaintPushButton(QPainter& painter, bool sunken);
  void PaintEllipsis(QPainter& painter, const QRect& face);
  void PaintPlus(QPainter& painter, const QRect& face);
  void PaintDropDown(QPainter& painter, bool sunken);

  EditorButton mode_ = EditorButton::None;
};

}  // namespace stylewick
