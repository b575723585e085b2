#pragma once
// The desktop side of external previews: programs started detached with an
// argument list (never through a shell), and the desktop's handler of HTML
// pages, asked once and in the background.

#include <QIcon>
#include <QObject>
#include <QString>

#include "services/html/html_launch.h"

class QProcess;

namespace stylewick {

class QtShellAccess : public ShellAccess {
public:
  int Open(const std::string& file, const std::vector<std::string>& arguments, const std::string& folder) override;
  void ProcessEvents() override;
};

class HtmlHandlerLookup : public QObject {
  Q_OBJECT
public:
  explicit HtmlHandlerLookup(QObject* parent = nullptr);
  // Starts the question unless it was asked already.
  void Ask();
  // Empty until answered, and when no handler is set.
  const QString& Name() const { return name_; }
  const QIcon& Icon() const { return icon_; }

signals:
  void answered();

private:
  void Read(const QString& desktopId);

  QProcess* process_ = nullptr;
  QString name_;
  QIcon icon_;
};

}  // namespace stylewick
