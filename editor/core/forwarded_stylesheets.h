#pragma once
// Which files a second start of the editor asks the running one to open.

#include <string>
#include <vector>

#include "services/instance_message.h"

namespace stylewick {

// The existing ".css" files among the arguments after the program path, made
// absolute against the sender's folder and cleaned; other items are dropped.
std::vector<std::string> ForwardedStylesheets(const InstanceMessage& message);

}  // namespace stylewick
