#pragma once
// The splash screen while the editor makes its windows: the program's name,
// its version and a progress line, painted by code.

#include <QSplashScreen>

namespace stylewick {

class StartSplash : public QSplashScreen {
  Q_OBJECT
public:
  explicit StartSplash(const QString& version);

  // The progress line's text, painted at once.
  void ShowProgress(const QString& text);
  QString Progress() const { return message(); }

private:
  static QPixmap Picture(const QString& version);
};

}  // namespace stylewick
