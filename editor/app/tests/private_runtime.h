#pragma once
// A runtime folder of the test's own, set before the window looks for it, so
// the editor's instance server never meets a real one.

#include "services/tests/scoped_environment.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {

struct PrivateRuntime {
  TemporaryFolder folder;
  ScopedEnvironment runtime{"XDG_RUNTIME_DIR", folder.Path().c_str()};
};

}  // namespace stylewick
