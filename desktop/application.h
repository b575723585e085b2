#pragma once
// The editor's application object: an error that no handler caught is
// written to "errlog.txt" and the program goes on, showing nothing.

#include <QApplication>
#include <functional>
#include <string_view>

namespace stylewick {

class StylewickApplication : public QApplication {
public:
  using ErrorLogger = std::function<void(std::string_view message)>;

  StylewickApplication(int& argc, char** argv);
  ~StylewickApplication() override;

  // Where uncaught errors go; also used by the terminate handler.
  void SetErrorLogger(ErrorLogger logger);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace stylewick
