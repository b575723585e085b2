/*
 * Exercises DocumentList, the ordered list of open documents: numbering new ones, deciding when a
 * lone blank document may be replaced, finding documents by file or address, and the save
 * questions and titles shown for them. Indices passed to Remove, Document, SaveQuestion and
 * WindowCaption are positions in the list, so removing an entry moves the ones after it down.
 */
#include "editor/core/document_list.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(DocumentList, NumbersNewDocumentsWithTheSmallestFreeNumber) {
  DocumentList list;
  EXPECT_EQ(list.NextNonameCaption(), "noname1");
  list.Add("noname1");
  list.Add("noname3");
  EXPECT_EQ(list.NextNonameCaption(), "noname2");
  list.Remove(0);
  EXPECT_EQ(list.Captions(), std::vector<std::string>{"noname3"});
  // Removing noname1 frees number 1 again, so numbering restarts there even though noname3 is
  // still open.
  EXPECT_EQ(list.NextNonameCaption(), "noname1");
}

TEST(DocumentList, OnlyASoleBlankDocumentIsTakenOver) {
  DocumentList list;
  list.Add("noname1");
  // For a new document only truly empty text counts as blank, while opening a file also takes over
  // text made only of spaces, tabs and line breaks.
  EXPECT_TRUE(list.ReusableForNew(""));
  EXPECT_FALSE(list.ReusableForNew(" \n"));
  EXPECT_TRUE(list.ReusableForOpen(" \r\n\t"));
  EXPECT_FALSE(list.ReusableForOpen("a{}"));
  list.Document(0).FileName = "/tmp/empty.css";  // an empty file stays that file's
  EXPECT_FALSE(list.ReusableForNew(""));
  EXPECT_FALSE(list.ReusableForOpen(""));
  list.Document(0).FileName.clear();
  // With two documents open neither check passes, so a blank document is taken over only when it
  // is the sole one.
  list.Add("noname2");
  EXPECT_FALSE(list.ReusableForNew(""));
  EXPECT_FALSE(list.ReusableForOpen(""));
}

TEST(DocumentList, FindsFilesByCleanedAbsolutePathCaseSensitively) {
  DocumentList list;
  list.Add("a.css").FileName = "/tmp/x/a.css";
  list.Add("noname1");
  list.Add("b.css").BaseURL = "http://example.org/b.css";
  // The path is made absolute and cleaned of . and .. before comparing, but letter case must
  // match.
  EXPECT_EQ(list.FindDocumentByFileName("/tmp/x/../x/./a.css"), 0);
  EXPECT_EQ(list.FindDocumentByFileName("/tmp/x/A.css"), -1);
  EXPECT_EQ(list.FindDocumentByFileName(""), -1);  // a new document has no file to match
  EXPECT_EQ(list.FindDocumentByURL("http://example.org/b.css"), 2);
  // An empty address likewise matches nothing, even though noname1 has no BaseURL.
  EXPECT_EQ(list.FindDocumentByURL(""), -1);
}

TEST(DocumentList, AsksAboutModifiedDocumentsInListOrderByFileNameOrNoname) {
  DocumentList list;
  list.Add("a.css").FileName = "/tmp/a.css";
  list.Add("noname1");
  list.Add("c.css");
  list.Document(2).SetModified(true);
  list.Document(0).SetModified(true);
  // Documents come back in list order, not in the order they were marked modified.
  EXPECT_EQ(list.ModifiedDocuments(), (std::vector<int>{0, 2}));
  EXPECT_EQ(list.SaveQuestion(0), "Save changes in /tmp/a.css?");
  // A document without a file name is asked about as Noname, not by its tab caption noname1.
  EXPECT_EQ(list.SaveQuestion(1), "Save changes in Noname?");
  EXPECT_EQ(list.WindowCaption(0), "Tessaly Sheetcraft - /tmp/a.css");
  EXPECT_EQ(list.WindowCaption(1), "Tessaly Sheetcraft - noname1");
}

}  // namespace
}  // namespace stylewick
