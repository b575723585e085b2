// The previews' benchmarks: the real window with its browser engine, offscreen
// unless a platform is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/app/preview_engine.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  stylewick::previewengine::Enable();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
