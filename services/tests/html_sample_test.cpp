/*
 * Tests SampleElementHtml, which builds a preview snippet for one element name, with a class or id
 * attribute holding the given name. Parent-less items are wrapped in their list or table with the
 * attribute on every repeated item, void elements get no content, img points at a sample picture
 * in the given data folder as a file URL, and other elements get filler text. The last test checks
 * escaping of the attribute value and the fallback for element names that are not plain names.
 */
#include "services/html/html_sample.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one past each match, so overlapping occurrences are counted too.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct SampleCase {
  const char* element;
  bool isClass;
  bool isId;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const SampleCase& c) { return os << c.element; }

class SampleElementHtmlCase : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleElementHtmlCase, ShowsTheElement) {
  EXPECT_EQ(SampleElementHtml(GetParam().element, "x", GetParam().isClass, GetParam().isId, "/usr/share/sw/data"),
            GetParam().expected);
}

// When both flags are set, class is used, as BR shows; XMP is replaced by p with a note; dt, tr,
// th and tf mark every item they repeat; the file URL is built from the data folder passed in.
INSTANTIATE_TEST_SUITE_P(
    Elements, SampleElementHtmlCase,
    ::testing::Values(
        SampleCase{"input", true, false, "<input class=\"x\" value=\"Lorem ipsum dolor sit amet\">"},
        SampleCase{"img", false, true, "<img id=\"x\" src=\"file:///usr/share/sw/data/sample_picture.png\">"},
        SampleCase{"BR", true, true, "<BR class=\"x\">"}, SampleCase{"hr", false, false, "<hr>"},
        SampleCase{"ol", true, false, "<ol class=\"x\">\n<li>Lorem</li>\n<li>ipsum</li>\n<li>dolor</li>\n</ol>"},
        SampleCase{"li", true, false,
                   "<ul>\n<li class=\"x\">Lorem</li>\n<li class=\"x\">ipsum</li>\n<li class=\"x\">dolor</li>\n</ul>"},
        SampleCase{"dl", true, false,
                   "<dl class=\"x\">\n<dd>Lorem</dd>\n<dt>ipsum</dt>\n<dd>dolor</dd>\n<dt>sit</dt>\n<dd>amet</dd>\n"
                   "<dt>consetetur</dt>\n</dl>"},
        SampleCase{"dt", true, false,
                   "<dl>\n<dd>Lorem</dd>\n<dt class=\"x\">ipsum</dt>\n<dd>dolor</dd>\n<dt class=\"x\">sit</dt>\n"
                   "<dd>amet</dd>\n<dt class=\"x\">consetetur</dt>\n</dl>"},
        SampleCase{"table", false, true,
                   "<table id=\"x\">\n<tr>\n<td>Lorem</td><td>ipsum</td><td>dolor</td>\n</tr>\n<tr>\n"
                   "<td>sit</td><td>amet</td><td>consetetur</td>\n</tr>\n</table>"},
        SampleCase{"tr", true, false,
                   "<table>\n<tr class=\"x\">\n<td>Lorem</td><td>ipsum</td><td>dolor</td>\n</tr>\n<tr class=\"x\">\n"
                   "<td>sit</td><td>amet</td><td>consetetur</td>\n</tr>\n</table>"},
        SampleCase{"th", true, false,
                   "<table>\n<tr>\n<th class=\"x\">Lorem</th><th class=\"x\">ipsum</th><th class=\"x\">dolor</th>\n"
                   "</tr>\n<tr>\n<td>sit</td><td>amet</td><td>consetetur</td>\n</tr>\n</table>"},
        SampleCase{"tf", true, false,
                   "<table>\n<tr>\n<td>Lorem</td><td>ipsum</td><td>dolor</td>\n</tr>\n<tr>\n"
                   "<tf class=\"x\">sit</tf><tf class=\"x\">amet</tf><tf class=\"x\">consetetur</tf>\n</tr>\n</table>"},
        SampleCase{"a", true, false,
                   "<a class=\"x\" href=\"https://stylewick.org/\">https://stylewick.org/</a>"},
        SampleCase{"XMP", false, true, "<p id=\"x\">Note: Elements like PRE, PLAINTEXT, XMP replaced with P</p>"},
        SampleCase{"h1", false, false,
                   "<h1>Lorem ipsum dolor sit amet, consetetur sadipscing elitr, sed diam nonumy eirmod tempor "
                   "invidunt ut labore et dolore magna aliquyam erat, sed diam voluptua.</h1>"}));

TEST(SampleElementHtml, TdGivesSixCellsEachWithTheClass) {
  std::string html = SampleElementHtml("td", "x", true, false, "");
  // td gives two rows of three cells, and all six carry the class.
  EXPECT_EQ(Count(html, "<td class=\"x\">"), 6);
  EXPECT_EQ(Count(html, "<td"), 6);
}

TEST(SampleElementHtml, EscapesNamesAndRefusesOddElementNames) {
  // Only the quote in the class value is escaped, which is enough to keep the rest inside the
  // attribute.
  EXPECT_EQ(SampleElementHtml("span", "a\"><script>x</script>", true, false, ""),
            "<span class=\"a&quot;><script>x</script>\">" +
                std::string("Lorem ipsum dolor sit amet, consetetur sadipscing elitr, sed diam nonumy eirmod tempor "
                            "invidunt ut labore et dolore magna aliquyam erat, sed diam voluptua.</span>"));
  // An element name holding markup is not used; the snippet falls back to a div and carries the
  // id.
  std::string odd = SampleElementHtml("p><script", "x", false, true, "");
  EXPECT_EQ(odd.find("<script"), std::string::npos);
  EXPECT_EQ(odd.rfind("<div id=\"x\">", 0), 0u);
  // In the picture's file URL, "#" is escaped as %23 while the blank is left as it is.
  EXPECT_NE(SampleElementHtml("img", "", false, false, "/d/My #1").find("src=\"file:///d/My %231/sample_picture.png\""),
            std::string::npos);
}

}  // namespace
}  // namespace stylewick
