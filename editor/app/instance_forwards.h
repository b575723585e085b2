#pragma once
// What a second start of the editor forwards to the running one: the window
// comes forward and the stylesheets named on that command line open in tabs.

#include "services/instance_message.h"

class QWidget;

namespace stylewick {

class DocumentManager;

class InstanceForwards {
public:
  InstanceForwards(QWidget& window, DocumentManager& files) : window_(window), files_(files) {}
  void Handle(const InstanceMessage& message);

private:
  QWidget& window_;
  DocumentManager& files_;
};

}  // namespace stylewick
