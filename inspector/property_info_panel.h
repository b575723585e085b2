#pragma once
// The "Property info" panel beside the property grid: the picture of the
// current property's description, browser support and Baseline status, in a
// scroll area. Double click or "More info" in its menu asks for the help page.

#include <QPixmap>
#include <QScrollArea>

#include "inspector/core/property_info.h"

namespace stylewick {

class PropertyInfoPanel : public QScrollArea {
  Q_OBJECT

public:
  static constexpr int kWheelStep = 5;  // pixels scrolled per wheel notch

  explicit PropertyInfoPanel(QWidget* parent = nullptr);
  ~PropertyInfoPanel() override;

  // Shows info, repainting the picture.
  void ShowProperty(const PropertyInfo& info);
  const PropertyInfo& Shown() const { return info_; }
  // The current picture, 360 logical pixels wide.
  const QPixmap& Picture() const { return picture_; }

signals:
  void moreInfoRequested();

protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  class View;
  void Render();

  PropertyInfo info_;
  QPixmap picture_;
  View* view_;
  int wheelRest_ = 0;  // angle not yet scrolled (high-resolution wheels send parts of a notch)
};

}  // namespace stylewick
