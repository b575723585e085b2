#pragma once
// "Print preview": the pages of the printout in a window of their own, with
// zoom (fit width, whole page, fixed steps, a magnifier that zooms in on a
// left click and out on a right click), page moves, and "Print", which runs
// the print command. It paints through paintRequested on the printer it was
// given, so what it shows is what the printer gets.

#include <QMainWindow>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace stylewick {

class PrintPreviewWindow : public QMainWindow {
  Q_OBJECT
public:
  PrintPreviewWindow(QPrinter& printer, QWidget* parent = nullptr);

  // Paints the pages again.
  void Refresh();

  QPrintPreviewWidget& View() const { return *view_; }
  QComboBox& ZoomBox() const { return *zoom_; }
  // A toolbar action by its text ("Print", "Page Width", "Next page", ...); null for none.
  QAction* Action(const QString& text) const;
  QString PageText() const;
  QString TotalText() const;
  // The zoom in percent of the page's size.
  int ZoomPercent() const;
  // The surface that takes the magnifier's clicks.
  QWidget& PageArea() const;

signals:
  void paintRequested(QPrinter* printer);
  void printRequested();

private:
  void BuildToolBar();
  void SetZoomPercent(int percent);
  void ShowZoomPercent();
  void MoveToPage(int page);
  void UpdateStatus();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPrintPreviewWidget* view_;
  QComboBox* zoom_ = nullptr;
  QAction* magnifier_ = nullptr;
  QWidget* pageArea_ = nullptr;
  QLabel* page_;
  QLabel* total_;
};

}  // namespace stylewick
