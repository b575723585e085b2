/*
 * Starts external programs detached, and asks the desktop once which program handles HTML pages.
 * The answer comes back through answered, after which Name and Icon hold what the handler's
 * desktop entry says.
 */
#include "editor/app/preview_shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "desktop/utf8_text.h"
#include "editor/core/preview_targets.h"

namespace stylewick {

int QtShellAccess::Open(const std::string& file, const std::vector<std::string>& arguments,
                        const std::string& folder) {
  QStringList list;
  for (const std::string& argument : arguments) list << FromUtf8(argument);
  const bool started = QProcess::startDetached(FromUtf8(file), list, FromUtf8(folder));
  // Any failure to start is reported as file not found.
  return started ? kLaunchSucceeded : launchfailure::FileNotFound;
}

void QtShellAccess::ProcessEvents() { QCoreApplication::processEvents(); }

HtmlHandlerLookup::HtmlHandlerLookup(QObject* parent) : QObject(parent) {}

void HtmlHandlerLookup::Ask() {
  // The process is kept after it ends, so a second call never asks again.
  if (process_) return;
  process_ = new QProcess(this);
  connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
    const QString id = QString::fromUtf8(process_->readAllStandardOutput()).trimmed();
    if (status == QProcess::NormalExit && code == 0 && !id.isEmpty()) Read(id);
    emit answered();
  });
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // A process that fails to start never finishes, so the answer is sent from here instead.
    if (error == QProcess::FailedToStart) emit answered();
  });
  process_->start("xdg-mime", {"query", "default", "text/html"});
}

void HtmlHandlerLookup::Read(const QString& desktopId) {
  const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return;
  // Reads at most 1 MiB (1 << 20 bytes) of the desktop entry.
  const DesktopHandler handler = ReadDesktopEntry(file.read(1 << 20).toStdString());
  name_ = FromUtf8(handler.Name);
  const QString icon = FromUtf8(handler.Icon);
  // An absolute icon path is loaded as a file; any other value is taken as a theme icon name.
  icon_ = QFileInfo(icon).isAbsolute() ? QIcon(icon) : QIcon::fromTheme(icon);
}

}  // namespace stylewick
