#pragma once
// The browser table shipped beside the specification files
// (data/css/browsers.all): browser support and Baseline status by name.

#include "engine/browser_support.h"

namespace stylewick::cli {

// Read once per process. Throws CommandError when the file cannot be read.
const TBrowserList& ShippedBrowserTable();

}  // namespace stylewick::cli
