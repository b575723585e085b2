/*
 * Raises the running window with the message's activation token, then opens each forwarded
 * stylesheet through the document manager.
 */
#include "editor/app/instance_forwards.h"

#include "desktop/window_activation.h"
#include "editor/app/document_manager.h"
#include "editor/core/forwarded_stylesheets.h"

namespace stylewick {

void InstanceForwards::Handle(const InstanceMessage& message) {
  BringWindowForward(window_, message.activationToken);
  for (const std::string& path : ForwardedStylesheets(message)) files_.OpenDocument(path);
}

}  // namespace stylewick
