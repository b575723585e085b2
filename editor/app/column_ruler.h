#pragma once
// The column ruler: a strip along the top or bottom edge of the text editor
// with a tick per column of the editor font and the columns numbered every
// ten, in the gutter colour. Over its gutter end sit two small buttons: an
// arrow that moves it to the other edge ("Move lineal") and a close button
// that hides it. It points at the editor's marked position with an arrow.
// Its place and visibility are "RulerOnBottom" and "RulerVisible".

#include <QWidget>

#include "editor/core/ruler_layout.h"

class QAbstractButton;
class QAction;
class QBoxLayout;
class QPainter;

namespace stylewick {

class CssEditor;
class MainActions;
struct WindowSettings;

class ColumnRuler : public QWidget {
  Q_OBJECT
public:
  // The ruler places itself in layout just above or below editor, which
  // must be in that layout. settings holds "RulerVisible" and "RulerOnBottom".
  ColumnRuler(MainActions& actions, CssEditor& editor, QBoxLayout& layout, WindowSettings& settings,
              QWidget* parent = nullptr);

  // Takes place and visibility from the settings (once they are read).
  void ApplySettings();
  bool OnBottom() const { return onBottom_; }
  void SetOnBottom(bool bottom);
  // View › "Horizontal ruler", checked while the ruler is shown.
  QAction* VisibleAction() const { return visibleAction_; }
  QAbstractButton* MoveButton() const { return moveButton_; }
  QAbstractButton* CloseButton() const { return closeButton_; }
  // Shows or hides the ruler, as its View action does.
  void SetShown(bool shown);

  // The ticks and labels as painted now, in the ruler's coordinates: the
  // editor's columns from the left edge of its text area onwards.
  RulerLayout Layout() const;

  QSize sizeHint() const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // Where the editor's viewport and its text area begin, in the ruler's coordinates.
  int ViewportLeft() const;
  int TextLeft() const;
  int GutterWidth() const;
  QFont MarginFont() const;
  void PlaceButtons();
  void PaintMarkerArrow(QPainter& painter);

  CssEditor& editor_;
  QBoxLayout& layout_;
  WindowSettings& settings_;
  QAction* visibleAction_ = nullptr;
  QAbstractButton* moveButton_ = nullptr;
  QAbstractButton* closeButton_ = nullptr;
  bool onBottom_ = false;
};

}  // namespace stylewick
