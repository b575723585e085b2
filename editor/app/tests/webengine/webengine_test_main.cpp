// The browser engine's tests share one application object, made as the
// program makes its own.
#include <QApplication>
#include <gtest/gtest.h>

#include "editor/app/preview_engine.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  stylewick::previewengine::Enable();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
