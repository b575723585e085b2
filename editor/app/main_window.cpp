#include "editor/app/main_window.h"

namespace stylewick {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Tessaly Sheetcraft - noname1"); }

TForm1::~TForm1() = default;

}  // namespace stylewick
