#include "editor/core/preview_targets.h"

namespace stylewick {
const char* const kInternalTarget = "<internal>";
const char* const kDefaultTarget = "<default>";
std::string PreviewTarget::Stored() const { return {}; }
PreviewTarget TargetOf(std::string_view, const std::vector<ExternalBrowser>&) { return {}; }
DesktopHandler ReadDesktopEntry(std::string_view) { return {}; }
std::string SystemBrowserCaption(std::string_view) { return {}; }
std::vector<TargetMenuEntry> TargetMenu(const PreviewTarget&, const std::vector<ExternalBrowser>&, std::string_view) { return {}; }
}  // namespace stylewick
