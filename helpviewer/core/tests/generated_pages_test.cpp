/*
 * Checks the HTML pages the viewer generates: a directory page for a header's subtree and a search
 * results page. It also checks that settings are read from and written to an IniFile. Captions,
 * queries, titles and file names go in HTML-escaped, and the web search link is percent-encoded. A
 * settings value that is missing or not a number keeps its default.
 */
#include "helpviewer/core/generated_pages.h"

#include <gtest/gtest.h>

#include "helpviewer/core/help_settings.h"

namespace stylewick {
namespace {

// A markup string that would become a live element if it were copied into a page unescaped.
const std::string kAttack = "<img src=x onerror=alert(1)>";

TEST(DirectoryPage, NestsGroupsWithinTheLineLimitAndEscapesCaptions) {
  const HelpItem header{"Box <model>", "", helpitemkind::Header,
                        {{"Margin", "css1/margin.html#m", helpitemkind::Topic, {}},
                         {"Sub", "", helpitemkind::Header, {{"Deep", "", helpitemkind::Topic, {}}}}}};
  // Addresses become file URLs under the root, with the space in "/h s" kept. A nested Header
  // becomes a "topic" item followed by its own indented list.
  const std::string full = DirectoryPage(header, 0, "/h s", 1000);
  EXPECT_NE(full.find("<title>Topic: Box &lt;model&gt;</title>"), std::string::npos);
  EXPECT_NE(full.find("  <li class=node><a class=linknode href=\"file:///h s/css1/margin.html#m\">Margin</a></li>\n"
                      "  <li class=topic>Sub</li>\n  <ul>\n    <li class=node>Deep</li>\n  </ul>\n</ul>\n"),
            std::string::npos)
      << full;
  // The fourth argument limits the page, and a limit of 1 leaves out the nested "Deep".
  EXPECT_EQ(DirectoryPage(header, 0, "/h", 1).find("Deep"), std::string::npos);
  // Escaping also applies to the header's own caption and to a child's caption, even with a limit
  // of 0.
  EXPECT_EQ(DirectoryPage({kAttack, "", 4, {{kAttack, "", 7, {}}}}, 0, "/h", 0).find("<img"), std::string::npos);
}

TEST(SearchResultsPage, EscapesQueryTitlesAndFileNamesAndEncodesTheWebLink) {
  struct Case {
    std::vector<SearchHit> hits;
    const char* wanted;
  };
  // No hits give "No results" and a web link carrying the percent-encoded query. A hit's title and
  // its file name are escaped in the text, while the href keeps the raw path.
  const Case cases[] = {
      {{}, "No results<br>\nSearch the web for <a href=\"https://s/?q=%22%3Cimg%20src%3Dx"},
      {{{"/h/<img>.htm#a", kAttack}}, "<li><a href=\"file:///h/<img>.htm#a\"><b>&lt;img src=x onerror=alert(1)&gt;</b> [File &lt;img&gt;.htm]</a></li>"},
      {{{"/h/a.htm", "A"}, {"/h/b.htm", "B"}}, "<UL>\n<li><a href=\"file:///h/a.htm\"><b>A</b> [File a.htm]</a></li>\n"},
  };
  for (const Case& c : cases) {
    const std::string page = SearchResultsPage(kAttack, c.hits, WebSearchAddress("https://s/?q=%s", kAttack));
    EXPECT_NE(page.find(c.wanted), std::string::npos) << page;
    // The raw "<img src" must appear nowhere; the href's "<img>.htm" does not contain it.
    EXPECT_EQ(page.find("<img src"), std::string::npos);  // "<" inside a quoted href is harmless
    EXPECT_NE(page.find("Query string: <font color=red><b>&lt;img"), std::string::npos);
  }
}

TEST(HelpSettings, ReadsTheKeysAsSpelledAndKeepsDefaults) {
  IniFile ini;
  // The misspelled key "Heigth" is what Read takes the height from. "Width=x" keeps the default of
  // 780, and FontSize=9 ends up as 1. The backslash in DefaultPage becomes a slash.
  ini.LoadFromText("[Style]\nHeigth=600\nWidth=x\n[Defaults]\nButtons=0000000000\nDefaultPage=Documentation\\Start.htm\n"
                   "FontSize=9\n[FulltextSearch]\nPriority=6\nRegExp=1\n");
  HelpSettings settings;
  settings.Read(ini);
  EXPECT_EQ(settings.Height, 600);
  EXPECT_EQ(settings.Width, 780);
  EXPECT_EQ(settings.FontSize, 1);
  EXPECT_EQ(settings.Priority, 6);
  EXPECT_TRUE(settings.RegExp);
  EXPECT_EQ(settings.DefaultPage, "Documentation/Start.htm");
  // Ten zeros hide every button before History, while History, the eleventh digit, is missing and
  // stays shown.
  for (int b = 0; b < helpbutton::History; ++b) EXPECT_FALSE(settings.ButtonShown(b)) << b;
  EXPECT_TRUE(settings.ButtonShown(helpbutton::History));
  settings.Maximized = true;
  IniFile written;
  settings.Write(written);
  // The written settings do not use the misspelled key, and Buttons is written out to all eleven
  // digits.
  EXPECT_FALSE(written.ValueExists("Style", "Heigth"));
  EXPECT_EQ(written.ReadString("Defaults", "Buttons", ""), "00000000001");
  HelpSettings back;
  back.Read(written);
  EXPECT_TRUE(back.Maximized);
  EXPECT_EQ(back.Buttons, "00000000001");
}

}  // namespace
}  // namespace stylewick
