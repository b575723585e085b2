#pragma once
// The editor's main window. It owns one object per feature area and wires
// their signals together; the features do the work.

#include <QMainWindow>

namespace stylewick {

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;
};

}  // namespace stylewick
