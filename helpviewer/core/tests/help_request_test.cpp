/*
 * Tests how requests for the viewer are built from messages and from command lines.
 * RequestFromMessage maps a numeric kind and its text to a HelpRequest. RequestFromArguments and
 * RequestFromCommandLine read an option and its value. A refused request carries a reason that
 * Refused() reports.
 */
#include "helpviewer/core/help_request.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

using K = HelpRequestKind;

TEST(HelpRequest, MessagesOfKindsZeroToFour) {
  struct Case {
    uint32_t kind;
    std::string text;
    K wanted;
    std::string shown;
    bool refused;
  };
  // Page text is trimmed. javascript:, data: and about: addresses other than about:blank are
  // refused in any case, and so is empty text. 4097 characters are refused and the text is
  // emptied, while 4096 pass. Kind 2 ignores its text, and the unknown kind 5 becomes a refused
  // StartPage.
  const Case cases[] = {
      {0, " /h/help_system/css1/color.html#x ", K::ShowPage, "/h/help_system/css1/color.html#x", false},
      {0, "css1/color.html", K::ShowPage, "css1/color.html", false},
      {0, "https://example.org/", K::ShowPage, "https://example.org/", false},
      {0, "www.example.org", K::ShowPage, "www.example.org", false},
      {0, "file:///h/a.htm", K::ShowPage, "file:///h/a.htm", false},
      {0, "about:blank", K::ShowPage, "about:blank", false},
      {0, "javascript:alert(1)", K::ShowPage, "javascript:alert(1)", true},
      {0, "JavaScript:alert(1)", K::ShowPage, "JavaScript:alert(1)", true},
      {0, "data:text/html,<b>x</b>", K::ShowPage, "data:text/html,<b>x</b>", true},
      {0, "about:config", K::ShowPage, "about:config", true},
      {0, "", K::ShowPage, "", true},
      {0, std::string(4097, 'a'), K::ShowPage, "", true},
      {1, std::string(4096, 'a'), K::IndexSearch, std::string(4096, 'a'), false},
      {1, " color ", K::IndexSearch, "color", false},
      {2, "dummy", K::StartPage, "", false},
      {3, "", K::Close, "", false},
      {4, "baseline", K::WebSearch, "baseline", false},
      {5, "x", K::StartPage, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    HelpRequest request = RequestFromMessage(c.kind, c.text);
    EXPECT_EQ(request.kind, c.wanted);
    // For kind 0, the text is kept even when the request is refused, except for the over-long
    // case; for other refused kinds, the text is not checked.
    if (!c.refused || c.kind == 0) {
      EXPECT_EQ(request.text, c.shown);
    }
    EXPECT_EQ(request.Refused(), c.refused) << request.refusal;
  }
}

TEST(HelpRequest, CommandLinesActOnTheirFirstTwoItems) {
  struct Case {
    std::vector<std::string> arguments;
    HelpRequest wanted;
  };
  // "-n" alone or an unknown option gives the start page. "-s" means an index search and "-g" a
  // web search, and items after the first two are ignored.
  const Case cases[] = {
      {{}, {K::StartPage, "", ""}},
      {{"-n"}, {K::StartPage, "", ""}},
      {{"-s", "color"}, {K::IndexSearch, "color", ""}},
      {{"-g", "a b", "extra"}, {K::WebSearch, "a b", ""}},
      {{"-n", "css1/color.html"}, {K::ShowPage, "css1/color.html", ""}},
      {{"-x", "y"}, {K::StartPage, "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(RequestFromArguments(c.arguments), c.wanted);
  // An address given on the command line is refused just as one sent in a message would be.
  EXPECT_TRUE(RequestFromArguments({"-n", "data:,x"}).Refused());
  // The program path is skipped, and the quoted path with a space stays one item.
  EXPECT_EQ(RequestFromCommandLine("/usr/bin/pagewick -n \"/h/my page.htm\""),
            (HelpRequest{K::ShowPage, "/h/my page.htm", ""}));
  // Commas also separate the items.
  EXPECT_EQ(RequestFromCommandLine("/usr/bin/pagewick,-s,color"), (HelpRequest{K::IndexSearch, "color", ""}));
}

}  // namespace
}  // namespace stylewick
