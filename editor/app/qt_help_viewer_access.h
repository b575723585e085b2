#pragma once
// The help viewer as the editor reaches it: messages go over the local
// channel to a running Pagewick; otherwise Pagewick is started from the
// editor's own folder with an argument list.

#include <QString>
#include <functional>

#include "services/html/html_launch.h"

namespace stylewick {

class QtHelpViewerAccess : public HelpViewerAccess {
public:
  // failed tells the user why the viewer could not start; program is the
  // viewer's program (tests name one that cannot run).
  explicit QtHelpViewerAccess(std::function<void(const QString&)> failed, QString program = ViewerProgram());

  bool SendToViewer(int kind, const std::string& text) override;
  void StartViewer(const std::vector<std::string>& arguments) override;
  // The viewer itself sees to a second start; the editor does not stop for it.
  void Pause(int) override {}

  // Where the viewer's program is looked for.
  static QString ViewerProgram();

private:
  std::function<void(const QString&)> failed_;
  QString program_;
};

}  // namespace stylewick
