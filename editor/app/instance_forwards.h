#pragma once
// What a second start of the editor forwards to the running one: the window
// comes forward and the stylesheets named on that command line open in tabs.

#include <string>
#include <vector>

#include "services/instance_message.h"

class QWidget;

namespace stylewick {

class DocumentManager;

// The existing ".css" files among the arguments after the program path, made
// absolute against the sender's folder and cleaned; other items are dropped.
std::vector<std::string> ForwardedStylesheets(const InstanceMessage& message);

class InstanceForwards {
public:
  InstanceForwards(QWidget& window, DocumentManager& files) : window_(window), files_(files) {}
  void Handle(const InstanceMessage& message);

private:
  QWidget& window_;
  DocumentManager& files_;
};

}  // namespace stylewick
