// Stylewick, the stylesheet editor.
#include <QApplication>

#include "editor/app/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Stylewick");
  QApplication::setApplicationDisplayName("Stylewick");
  stylewick::TForm1 window;
  window.show();
  return app.exec();
}
