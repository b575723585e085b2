/*
 * Reaches the help viewer in one of two ways: a message sent over a named local channel, or a
 * detached start of its program. Sending reports only whether the message went. Starting checks
 * the file first and reports any failure through the callback given at construction.
 */
#include "editor/app/qt_help_viewer_access.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "desktop/local_channel_client.h"
#include "desktop/utf8_text.h"

namespace stylewick {

namespace {

constexpr int kSendTimeoutMs = 2000;

}  // namespace

QtHelpViewerAccess::QtHelpViewerAccess(std::function<void(const QString&)> failed, QString program)
    : failed_(std::move(failed)), program_(std::move(program)) {}

QString QtHelpViewerAccess::ViewerProgram() { return QCoreApplication::applicationDirPath() + "/pagewick"; }

bool QtHelpViewerAccess::SendToViewer(int kind, const std::string& text) {
  const LocalChannelSendResult result =
      LocalChannelClient(FromUtf8(kHelpViewerCaption)).Send(uint32_t(kind), QByteArray::fromStdString(text), kSendTimeoutMs);
  // True only when the message was delivered within the two-second limit; any other status counts
  // as not sent.
  return result.status == LocalChannelSendResult::Sent;
}

void QtHelpViewerAccess::StartViewer(const std::vector<std::string>& arguments) {
  const QString& program = program_;
  QStringList list;
  for (const std::string& argument : arguments) list << FromUtf8(argument);
  const QFileInfo info(program);
  QString why;
  // The checks run in order, so the first reason that applies is the one told: a missing file,
  // then a file that cannot run, then a start that failed. The program starts in its own folder.
  if (!info.exists())
    why = QCoreApplication::translate("QtHelpViewerAccess", "there is no such file");
  else if (!info.isExecutable())
    why = QCoreApplication::translate("QtHelpViewerAccess", "it is not a program");
  else if (!QProcess::startDetached(program, list, info.absolutePath()))
    why = QCoreApplication::translate("QtHelpViewerAccess", "it could not be started");
  // Without a callback, a failure goes unreported.
  if (!why.isEmpty() && failed_)
    failed_(QCoreApplication::translate("QtHelpViewerAccess", "The help viewer %1 cannot be started: %2.")
                .arg(program, why));
}

}  // namespace stylewick
