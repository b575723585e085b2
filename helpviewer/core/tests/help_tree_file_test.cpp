/*
 * Tests the help tree file format, both writing and reading it. The text starts with the line
 * "PAGEWICK-TREE 1", and every item follows as depth, kind number, caption and address separated
 * by tabs. Children come right after their parent with a depth one greater. Tab, backslash, CR and
 * LF in fields are written as escapes. A bad file raises a ContentFileError that names the file,
 * the 1-based line and the reason.
 */
#include "helpviewer/core/help_tree_file.h"

#include <gtest/gtest.h>

#include "helpviewer/core/content_file_error.h"

namespace stylewick {
namespace {

TEST(HelpTreeFile, RoundTripsEveryFieldByteForByte) {
  // The captions include a tab, a backslash, CR LF and letters outside ASCII, so every escape and
  // UTF-8 path is exercised.
  const std::vector<HelpItem> tree = {
      {"Stylewick", "", helpitemkind::Section,
       {{"Intro\tduction", "Documentation/Introduction.htm#top", helpitemkind::Topic, {}},
        {"Back\\slash\r\nline", "", helpitemkind::Header, {{"deep", "a b/c.htm", helpitemkind::Topic, {}}}}}},
      {"Ünïcode", "https://example.org/?q=1", helpitemkind::BookmarkFolder, {}},
  };
  const std::string text = WriteHelpTree(tree);
  EXPECT_EQ(text,
            "PAGEWICK-TREE 1\n0\t5\tStylewick\t\n1\t7\tIntro\\tduction\tDocumentation/Introduction.htm#top\n"
            "1\t4\tBack\\\\slash\\r\\nline\t\n2\t7\tdeep\ta b/c.htm\n0\t3\tÜnïcode\thttps://example.org/?q=1\n");
  // Reading the text back gives an equal tree.
  EXPECT_EQ(ReadHelpTree(text, "f"), tree);
  // Writing what was read gives the same bytes again.
  EXPECT_EQ(WriteHelpTree(ReadHelpTree(text, "f")), text);
  // CR LF line ends read the same.
  std::string crlf;
  // Every LF is replaced by CR LF.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ReadHelpTree(crlf, "f"), tree);
}

TEST(HelpTreeFile, BadFilesNameTheLineAndTheReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"", 1, "first line"},
      {"PAGEWICK-TREE 2\n", 1, "first line"},
      {"PAGEWICK-TREE 1\n1\t7\ta\tb\n", 2, "more than one below"},
      {"PAGEWICK-TREE 1\n0\t7\ta\tb\n2\t7\ta\tb\n", 3, "more than one below"},
      {"PAGEWICK-TREE 1\n0\t7\ta\n", 2, "separated by tabs"},
      {"PAGEWICK-TREE 1\n0\t7\ta\tb\tc\n", 2, "separated by tabs"},
      {"PAGEWICK-TREE 1\nx\t7\ta\tb\n", 2, "depth"},
      {"PAGEWICK-TREE 1\n-1\t7\ta\tb\n", 2, "depth"},
      {"PAGEWICK-TREE 1\n0\tz\ta\tb\n", 2, "kind"},
      {"PAGEWICK-TREE 1\n0\t7\ta\\q\tb\n", 2, "unknown escape"},
      {"PAGEWICK-TREE 1\n0\t7\ta\tb\\\n", 2, "lone backslash"},
      {"PAGEWICK-TREE 1\n0\t7\t\xff\tb\n", 2, "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadHelpTree(c.text, "/x/help_main.dat");
      ADD_FAILURE() << "read without complaint";
    } catch (const ContentFileError& error) {
      EXPECT_EQ(error.line(), c.line);
      // The message must contain both the file's path and the reason.
      EXPECT_NE(std::string(error.what()).find("/x/help_main.dat"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace stylewick
