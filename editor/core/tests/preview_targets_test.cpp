/*
 * Tests how a preview target is stored and read back, how the system browser is captioned, how the
 * browser menu is built and how a desktop entry file is read. TargetOf turns a stored string into
 * a PreviewTarget with the help of the configured browser list, and Stored turns it back, so every
 * case is also checked to round-trip. TargetMenu takes the current target, the browser list and
 * the handler's name and yields entries whose targets are what choosing them sets.
 */
#include "editor/core/preview_targets.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

// The two configured browsers; the menu's browser entries follow this order.
const std::vector<ExternalBrowser> kBrowsers = {{"Firefox", "/usr/bin/firefox"},
                                                {"Chromium", "/opt/chromium/chrome"}};

struct TargetCase {
  const char* stored;
  PreviewTarget target;
};

TEST(PreviewTargetsTest, AStoredTargetIsReadBack) {
  // A stored string becomes a browser only when it is a path to an executable or the name of a
  // listed browser, matched in any letter case as "chromium" shows. Empty, unknown or
  // non-executable values fall back to the default. The path cases rely on those files existing on
  // the test machine.
  const TargetCase cases[] = {
      {"<internal>", {TargetKind::Internal, ""}},
      {"<default>", {TargetKind::Default, ""}},
      {"", {TargetKind::Default, ""}},
      {"/usr/bin/firefox", {TargetKind::Browser, "/usr/bin/firefox"}},
      {"chromium", {TargetKind::Browser, "/opt/chromium/chrome"}},  // by its name
      {"/bin/sh", {TargetKind::Browser, "/bin/sh"}},               // an executable not in the list
      {"/etc/passwd", {TargetKind::Default, ""}},                // not an executable
      {"/no/such/browser", {TargetKind::Default, ""}},
      {"sh", {TargetKind::Default, ""}},  // not a path
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.stored);
    PreviewTarget target = TargetOf(c.stored, kBrowsers);
    EXPECT_EQ(target, c.target);
    // Storing the target and reading it back gives the same target.
    EXPECT_EQ(TargetOf(target.Stored(), kBrowsers), target);
  }
}

TEST(PreviewTargetsTest, TheSystemBrowserIsCaptionedWithTheHandlersName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Firefox Web Browser", "Default (Firefox Web Browser)"},
      {"", "Default (Unknown)"},
      {"\"Web Browser\" %u", "Default (Web Browser)"},
      {"\"\"", "Default (Unknown)"},
  };
  // A quoted name keeps only what is inside the quotes, so the trailing %u goes; an empty name or
  // empty quotes gives Unknown.
  for (const auto& [name, caption] : cases) EXPECT_EQ(SystemBrowserCaption(name), caption) << name;
}

// Entries written as text: "*" for a check mark, "-" for a separator.
std::vector<std::string> Shown(const std::vector<TargetMenuEntry>& menu) {
  std::vector<std::string> shown;
  for (const TargetMenuEntry& e : menu)
    shown.push_back(e.Kind == TargetMenuEntry::Type::Separator ? "-" : (e.Checked ? "*" : "") + e.Caption);
  return shown;
}

struct MenuCase {
  const char* name;
  const char* current;  // as stored
  bool withBrowsers;
  std::vector<std::string> shown;
};

TEST(PreviewTargetsTest, TheMenuListsTheSystemBrowserAndEveryBrowser) {
  // The system browser comes first, then a separator, the browsers in list order, another
  // separator and the entry for managing browsers. The active browser is checked and marked
  // "(Active)", the default entry is checked only when it is current, and the internal target
  // checks nothing.
  const MenuCase cases[] = {
      {"browser_active", "/opt/chromium/chrome", true,
       {"Default (firefox)", "-", "Firefox", "*Chromium (Active)", "-", "Add / Remove browsers"}},
      {"default", "<default>", true,
       {"*Default (firefox)", "-", "Firefox", "Chromium", "-", "Add / Remove browsers"}},
      {"internal_checks_nothing", "<internal>", true,
       {"Default (firefox)", "-", "Firefox", "Chromium", "-", "Add / Remove browsers"}},
      {"no_browsers", "<default>", false, {"*Default (firefox)", "-", "Add / Remove browsers"}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ExternalBrowser> browsers = c.withBrowsers ? kBrowsers : std::vector<ExternalBrowser>{};
    std::vector<TargetMenuEntry> menu = TargetMenu(TargetOf(c.current, browsers), browsers, "firefox");
    EXPECT_EQ(Shown(menu), c.shown);
    // Choosing an entry sets what it stands for.
    EXPECT_EQ(menu.front().Target.Stored(), kDefaultTarget);
    for (size_t i = 0; i < browsers.size(); ++i) {
      // Browser entries start at index 2, after the default entry and the first separator.
      EXPECT_EQ(menu[2 + i].Target.Stored(), browsers[i].Executable);
      EXPECT_EQ(menu[2 + i].Executable, browsers[i].Executable);
    }
  }
}

struct DesktopCase {
  const char* name;
  const char* text;
  DesktopHandler handler;
};

TEST(PreviewTargetsTest, TheDesktopEntryGivesNameAndIcon) {
  // Only keys in the [Desktop Entry] group count, and localised names, other groups, comment lines
  // and keys before any group are ignored. Spaces around "=" and a trailing \r are trimmed, and \s
  // becomes a space, as "Spaced Out" shows.
  const DesktopCase cases[] = {
      {"typical",
       "# a comment\n[Desktop Entry]\nVersion=1.0\nName[de]=Netz\nName=Firefox Web Browser\nIcon=firefox\n"
       "[Desktop Action new-window]\nName=New Window\nIcon=other\n",
       {"Firefox Web Browser", "firefox"}},
      {"other_group_first", "[Desktop Action x]\nName=Action\n\n[Desktop Entry]\r\nName = Spaced\\sOut \r\n",
       {"Spaced Out", ""}},
      {"no_entry_group", "Name=Loose\n[Other]\nIcon=x\n", {"", ""}},
      {"icon_path", "[Desktop Entry]\nIcon=/opt/b/icon.png\n#Name=Commented\n", {"", "/opt/b/icon.png"}},
  };
  for (const DesktopCase& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopHandler handler = ReadDesktopEntry(c.text);
    EXPECT_EQ(handler.Name, c.handler.Name);
    EXPECT_EQ(handler.Icon, c.handler.Icon);
  }
}

}  // namespace
}  // namespace stylewick
