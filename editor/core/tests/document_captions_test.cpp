/*
 * Checks the pure caption helpers: how new documents are numbered, the tab captions for files,
 * addresses and embedded sheets, the window title, charset names and code pages, and how dropped
 * or passed paths are sorted by extension.
 */
#include "editor/core/document_captions.h"

#include <gtest/gtest.h>

#include "editor/core/charsets.h"
#include "editor/core/dropped_files.h"

namespace stylewick {
namespace {

TEST(DocumentCaptions, NewDocumentsTakeTheFirstFreeNumber) {
  EXPECT_EQ(NextNonameCaption({}), "noname1");
  // The smallest unused number wins: with noname1 and noname3 taken, the gap at 2 is filled before
  // going on to 4, and captions that are not noname ones, like a.css, are ignored.
  EXPECT_EQ(NextNonameCaption({"noname1", "noname3"}), "noname2");
  EXPECT_EQ(NextNonameCaption({"noname1", "a.css", "noname2"}), "noname3");
}

TEST(DocumentCaptions, FilesAddressesAndPages) {
  EXPECT_EQ(FileCaption("/home/a/site/main.css"), "main.css");
  // The query string is dropped, so ?v=2 never shows in the tab.
  EXPECT_EQ(UrlCaption("https://example.com/css/site.css?v=2"), "site.css");
  EXPECT_EQ(EmbeddedCaption("/home/a/index.html"), "[embedded] index.html");
  // The title takes the file path when there is one, else the address, else the tab caption.
  EXPECT_EQ(WindowCaption("/home/a/main.css", "", "main.css"), "Tessaly Sheetcraft - /home/a/main.css");
  EXPECT_EQ(WindowCaption("", "https://x.org/a.css", "a.css"), "Tessaly Sheetcraft - https://x.org/a.css");
  EXPECT_EQ(WindowCaption("", "", "noname1"), "Tessaly Sheetcraft - noname1");
}

TEST(Charsets, NamesNumbersAndCodePages) {
  EXPECT_EQ(CharsetName(204), "RUSSIAN_CHARSET");
  // A number with no known name yields a readable fallback, while an unknown name maps back to 0.
  EXPECT_EQ(CharsetName(99), "Unknown charset 99");
  EXPECT_EQ(CharsetValue("GREEK_CHARSET"), 161);
  EXPECT_EQ(CharsetValue("NOPE"), 0);
  EXPECT_EQ(CodePageOfCharset(204), 1251);
  EXPECT_EQ(CodePageOfCharset(128), 932);
}

TEST(DroppedFiles, StylesheetsFirstThenPagesOthersIgnored) {
  // Extensions match in any letter case, and .htm counts as a page. Each group keeps the dropped
  // order, and anything that is neither a stylesheet nor a page, like notes.txt, is left out.
  DroppedFiles d = SortDroppedFiles({"/a/page.HTML", "/a/notes.txt", "/a/style.CSS", "/a/b.htm", "/a/c.css"});
  EXPECT_EQ(d.Stylesheets, (std::vector<std::string>{"/a/style.CSS", "/a/c.css"}));
  EXPECT_EQ(d.Pages, (std::vector<std::string>{"/a/page.HTML", "/a/b.htm"}));
  EXPECT_TRUE(IsStylesheetArgument("x/MAIN.CSS"));
  EXPECT_FALSE(IsStylesheetArgument("x/index.html"));
  EXPECT_TRUE(IsStylesheetAddress("https://example.com/site.css"));
  EXPECT_FALSE(IsStylesheetAddress("https://example.com/index.html"));
  // An address with no file part is not a stylesheet, while one with a query after .css still is.
  EXPECT_FALSE(IsStylesheetAddress("https://example.com/"));
  EXPECT_TRUE(IsStylesheetAddress("https://example.com/a.css?v=3"));
}

}  // namespace
}  // namespace stylewick
