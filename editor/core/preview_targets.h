#pragma once
// Where "Preview stylesheet" shows its page: the internal view, the desktop's
// handler of HTML files, or an external browser of "browsers.cfg". Holds what
// a stored "DefaultTarget" means and the entries of the Preview menu.

#include <string>
#include <string_view>
#include <vector>

#include "editor/core/config/config_browsers.h"

namespace stylewick {

extern const char* const kInternalTarget;  // "<internal>"
extern const char* const kDefaultTarget;   // "<default>"

enum class TargetKind { Internal, Default, Browser };

struct PreviewTarget {
  TargetKind Kind = TargetKind::Default;
  // The browser's executable (Browser only).
  std::string Executable;
  // What "DefaultTarget" stores for it.
  std::string Stored() const;
  bool operator==(const PreviewTarget&) const = default;
};

// "<internal>", "<default>", a listed browser's executable or its name
// (ignoring case), or an absolute path to an executable file; anything else
// is the desktop's handler.
PreviewTarget TargetOf(std::string_view stored, const std::vector<ExternalBrowser>& browsers);

// The desktop's handler of HTML pages, read from its desktop entry.
struct DesktopHandler {
  std::string Name;  // its "Name" in the "Desktop Entry" group; empty when unknown
  std::string Icon;  // its "Icon": a theme name or a path
};
// Reads the group "Desktop Entry" of a desktop file's text (Name, Icon;
// localised keys such as "Name[de]" are skipped).
DesktopHandler ReadDesktopEntry(std::string_view text);
// "Default (" + name + ")", "Default (Unknown)" without one. A name in
// double quotes loses its leading quote and everything from the closing one.
std::string SystemBrowserCaption(std::string_view handlerName);

struct TargetMenuEntry {
  enum class Type { SystemBrowser, Browser, Separator, AddRemove } Kind = Type::Separator;
  std::string Caption;
  PreviewTarget Target;  // what choosing it sets
  bool Checked = false;
  std::string Executable;  // whose icon it shows (Browser)
};

// The entries after the Preview menu's fixed ones: "System browser", a
// separator, one per browser in file order (the target's marked " (Active)"),
// a separator when there were browsers, "Add / Remove browsers".
std::vector<TargetMenuEntry> TargetMenu(const PreviewTarget& current, const std::vector<ExternalBrowser>& browsers,
                                        std::string_view handlerName);

}  // namespace stylewick
