/*
 * Tests how help addresses are resolved against the help root and made relative to it again. It
 * also tests how an address is split into the file to check and the address to show. The root is a
 * plain folder path, and web, file and about: addresses keep their own form.
 */
#include "helpviewer/core/help_address.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(HelpAddress, ResolvesAgainstTheHelpRootUnlessWebFileOrBlank) {
  struct Case {
    const char* address;
    const char* resolved;
  };
  const Case cases[] = {
      {"WWW.example.org/a", "WWW.example.org/a"},
      {"HTTPS://x/y", "HTTPS://x/y"},
      {"ftp://x/y", "ftp://x/y"},
      {"docs/a.htm#x", "/root/help_system/docs/a.htm#x"},
      {"docs/../b.htm", "/root/help_system/b.htm"},
      {"/else/c.htm#q", "/else/c.htm#q"},
      {"file:///home/u/page.htm#a", "file:///home/u/page.htm#a"},
      {"about:blank", "about:blank"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveHelpAddress("/root/help_system", c.address), c.resolved) << c.address;
}

TEST(HelpAddress, RelativeToTheRootOnlyInsideIt) {
  struct Case {
    const char* full;
    const char* relative;
  };
  // Only paths inside the root as a folder lose the root prefix, so "/root/help_systemX" is kept
  // whole. File URLs are decoded, so "%20" becomes a space.
  const Case cases[] = {
      {"/root/help_system/css1/color.html", "css1/color.html"},
      {"file:///root/help_system/a%20b.htm", "a b.htm"},
      {"/root/help_systemX/a.htm", "/root/help_systemX/a.htm"},
      {"/root/other/a.htm", "/root/other/a.htm"},
      {"http://x/a.htm", "http://x/a.htm"},
  };
  for (const Case& c : cases) EXPECT_EQ(RelativeHelpAddress("/root/help_system", c.full), c.relative) << c.full;
}

TEST(HelpAddress, SplitAnchorGivesThePathToTestAndTheAddressToShow) {
  AnchorSplit split = SplitAnchor("/r", "docs/a.htm#x");
  // path has no anchor, for checking that the file exists; withAnchor is what gets shown.
  EXPECT_EQ(split.path, "/r/docs/a.htm");
  EXPECT_EQ(split.withAnchor, "/r/docs/a.htm#x");
  split = SplitAnchor("/r", "file:///u/b%23c.htm#y");
  // The encoded "%23" is decoded into the file name, and only the literal "#y" is split off as the
  // anchor.
  EXPECT_EQ(split.path, "/u/b#c.htm");
  // LocationFile drops "./" and the anchor, and gives "" for a web address.
  EXPECT_EQ(LocationFile("file:///u/./b.htm#k"), "/u/b.htm");
  EXPECT_EQ(LocationFile("https://x/b.htm"), "");
}

}  // namespace
}  // namespace stylewick
