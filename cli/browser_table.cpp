/*
 * Loads browsers.all from the specification folder on the first call and keeps it in a static. A
 * failed load throws CommandError and leaves table null, so the next call tries again.
 */
#include "cli/browser_table.h"

#include <filesystem>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/css_levels.h"

namespace stylewick::cli {

const TBrowserList& ShippedBrowserTable() {
  static std::unique_ptr<TBrowserList> table;
  if (!table) {
    std::string path = (std::filesystem::path(SpecificationFolder()) / "browsers.all").string();
    auto loaded = std::make_unique<TBrowserList>();
    if (!loaded->Load(path)) throw CommandError("Cannot read the browser table \"" + path + "\"");
    table = std::move(loaded);
  }
  return *table;
}

}  // namespace stylewick::cli
