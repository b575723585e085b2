/*
 * Turns a stored preview target into a kind and an executable, reads a handler's name and icon
 * from a desktop entry, and lays out the target part of the Preview menu. TargetOf checks the
 * fixed markers first, then the browser list, then the file system. Anything that matches none of
 * them falls back to the default target. The menu checks the entry whose target equals the current
 * one.
 */
#include "editor/core/preview_targets.h"

#include <sys/stat.h>
#include <unistd.h>

#include "services/text_util.h"

namespace stylewick {

const char* const kInternalTarget = "<internal>";
const char* const kDefaultTarget = "<default>";

namespace {

constexpr const char* kDefaultCaption = "Default";      // cptDefault
constexpr const char* kActiveCaption = "Active";        // cptActive
constexpr const char* kUnknownHandler = "Unknown";
constexpr const char* kAddRemoveCaption = "Add / Remove browsers";  // cptAddRemoveBrowsers

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  // Only an absolute path to a regular file this process may execute counts; stat follows links,
  // so a link to such a file passes.
  return !path.empty() && path[0] == '/' && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// A string value of a desktop entry with its escapes \s \n \t \r \\ read.
std::string DesktopValue(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    // A backslash at the very end of the value is kept as it is.
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      out += raw[i];
      continue;
    }
    switch (raw[++i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      // An unknown escape keeps both characters: "\x" stays "\x".
      default: out += '\\'; out += raw[i]; break;
    }
  }
  return out;
}

}  // namespace

std::string PreviewTarget::Stored() const {
  switch (Kind) {
    case TargetKind::Internal: return kInternalTarget;
    case TargetKind::Browser: return Executable;
    // Default stores "<default>".
    default: return kDefaultTarget;
  }
}

PreviewTarget TargetOf(std::string_view stored, const std::vector<ExternalBrowser>& browsers) {
  std::string_view s = TrimView(stored);
  // Blanks around the value are dropped, and the markers match ignoring case.
  if (EqualsNoCase(s, kInternalTarget)) return {TargetKind::Internal, {}};
  if (s.empty() || EqualsNoCase(s, kDefaultTarget)) return {};
  // Executables must match exactly and are all tried before any name; names then match ignoring
  // case.
  for (const ExternalBrowser& b : browsers)
    if (b.Executable == s) return {TargetKind::Browser, b.Executable};
  for (const ExternalBrowser& b : browsers)
    if (EqualsNoCase(b.Name, s)) return {TargetKind::Browser, b.Executable};
  // An unlisted absolute path still works when it is an executable file; it becomes a browser
  // target with no list entry.
  if (IsExecutableFile(std::string(s))) return {TargetKind::Browser, std::string(s)};
  return {};
}

DesktopHandler ReadDesktopEntry(std::string_view text) {
  DesktopHandler handler;
  bool inEntry = false, haveName = false, haveIcon = false;
  for (const std::string& rawLine : Split(text, '\n')) {
    std::string_view line = TrimView(rawLine);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // Any other group header ends the entry, so keys of later groups are skipped until "[Desktop
      // Entry]" appears again.
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    size_t eq = line.find('=');
    // Lines without '=' and lines outside the entry are ignored.
    if (!inEntry || eq == std::string_view::npos) continue;
    std::string_view key = TrimView(line.substr(0, eq));
    std::string value = DesktopValue(TrimView(line.substr(eq + 1)));
    // The first of a repeated key counts; "Name[de]" and the like are other keys.
    if (key == "Name" && !haveName) {
      handler.Name = std::move(value);
      haveName = true;
    } else if (key == "Icon" && !haveIcon) {
      handler.Icon = std::move(value);
      haveIcon = true;
    }
  }
  return handler;
}

std::string SystemBrowserCaption(std::string_view handlerName) {
  std::string_view name = TrimView(handlerName);
  if (!name.empty() && name[0] == '"') {
    name.remove_prefix(1);
    // Example: "\"Web Viewer\" extra" gives "Web Viewer"; with no closing quote, everything after
    // the opening one is kept.
    name = TrimView(name.substr(0, name.find('"')));
  }
  return std::string(kDefaultCaption) + " (" + std::string(name.empty() ? kUnknownHandler : name) + ")";
}

std::vector<TargetMenuEntry> TargetMenu(const PreviewTarget& current, const std::vector<ExternalBrowser>& browsers,
                                        std::string_view handlerName) {
  using Type = TargetMenuEntry::Type;
  std::vector<TargetMenuEntry> menu;
  menu.push_back({Type::SystemBrowser, SystemBrowserCaption(handlerName), PreviewTarget{},
                  current.Kind == TargetKind::Default, {}});
  // A value-initialised entry is a separator.
  menu.push_back({});
  for (const ExternalBrowser& b : browsers) {
    PreviewTarget target{TargetKind::Browser, b.Executable};
    // Targets compare kind and executable, so a browser is active only when the current target is
    // that browser's executable.
    const bool active = current == target;
    menu.push_back({Type::Browser, active ? b.Name + " (" + kActiveCaption + ")" : b.Name, target, active,
                    b.Executable});
  }
  if (!browsers.empty()) menu.push_back({});
  menu.push_back({Type::AddRemove, kAddRemoveCaption, PreviewTarget{}, false, {}});
  return menu;
}

}  // namespace stylewick
