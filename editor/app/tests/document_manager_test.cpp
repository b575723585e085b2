// The document commands without the rest of the window: opening in every
// encoding and saving back, numbering, closing with its questions, failed
// saves, remembered view states and files changed on disk.
#include "editor/app/document_manager.h"

#include <gtest/gtest.h>

#include "editor/app/file_watcher.h"
#include "editor/app/tests/documents_window.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/core/config/config_file_memory.h"

namespace stylewick {
namespace {

using DocumentsTest = WindowTest<DocumentsWindow>;


// The bytes are what is on disk. The text is the UTF-8 that the editor must show, and the name
// becomes the test's suffix.
struct EncodedFile {
  const char* name;
  std::string bytes;
  std::string text;  // as the editor shows it
};

class EncodingTest : public DocumentsTest, public ::testing::WithParamInterface<EncodedFile> {};

// The file is opened, must not count as modified, and is saved unchanged. The written bytes must
// then equal the original bytes, including any byte-order mark and the encoding.
TEST_P(EncodingTest, OpensAndSavesBackByteIdentical) {
  const EncodedFile& file = GetParam();
  const std::string path = File("sheet.css", file.bytes);
  ASSERT_TRUE(Files().OpenDocument(path));
  EXPECT_EQ(Editor().Utf8Text(), file.text);
  EXPECT_FALSE(Current().Modified());
  ASSERT_TRUE(Files().SaveDocument(Files().Current()));
  EXPECT_EQ(ReadBytes(path), file.bytes);
}

// This builds UTF-16 from ASCII only, by pairing each byte with a zero byte in the order the
// endianness gives. With little-endian, "p" becomes 'p' followed by '\0'. The bom goes first and
// may be empty.
std::string Utf16(const std::string& ascii, bool bigEndian, const char* bom) {
  std::string out = bom;
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EncodingTest,
    ::testing::Values(
        EncodedFile{"Utf8WithMark", "\xEF\xBB\xBFp { content: \"\xC3\xA9\"; }\n", "p { content: \"\xC3\xA9\"; }\n"},
        EncodedFile{"Utf8WithoutMark", "p { content: \"\xC3\xA9\"; }\n", "p { content: \"\xC3\xA9\"; }\n"},
        EncodedFile{"Utf16LE", Utf16("p { color: red; }\n", false, "\xFF\xFE"), "p { color: red; }\n"},
        EncodedFile{"Utf16BE", Utf16("p { color: red; }\n", true, "\xFE\xFF"), "p { color: red; }\n"},
        EncodedFile{"Utf16LEWithoutMark", Utf16("p { color: red; }\n", false, ""), "p { color: red; }\n"},
        EncodedFile{"Utf16BEWithoutMark", Utf16("p { color: red; }\n", true, ""), "p { color: red; }\n"},
        EncodedFile{"EightBit", "p { content: \"caf\xE9\"; }\n", "p { content: \"caf\xC3\xA9\"; }\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentsTest, ARememberedStateOutsideTheTextIsKeptInsideIt) {
  const std::string path = File("a.css", "a { color: red; }\nb { }");
  RememberedFileState state;
  state.CaretY = 500;
  state.CaretX = 900;
  state.TopLine = 400;
  state.Bookmarks[3] = {999, 2};
  state.Bookmarks[4] = {1, 100};
  // The stored state points far beyond a two-line text.
  ASSERT_TRUE(FileMemory(files).WriteDocumentState(path, state));
  ASSERT_TRUE(Files().OpenDocument(path));
  EXPECT_EQ(Editor().CaretOffset(), Editor().TextLength());
  EXPECT_EQ(Editor().firstVisibleLine(), 0);
  // The bookmark in slot 3 cannot be placed and is dropped. The one in slot 4 is kept even though
  // its column lies beyond its line.
  EXPECT_FALSE(Editor().BookmarkAt(3).Set);
  EXPECT_TRUE(Editor().BookmarkAt(4).Set);
}

TEST_F(DocumentsTest, TheCaretOfEveryOpenFileIsRememberedForTheNextSession) {
  const std::string a = File("a.css", "a { color: red; }\nb { color: blue; }");
  const std::string b = File("b.css", "c { }");
  ASSERT_TRUE(Files().OpenDocument(a));
  Editor().SetCaretOffset(20);  // line 1, column 2
  ASSERT_TRUE(Files().OpenDocument(b));
  Editor().SetCaretOffset(3);
  window->SaveSession();
  RememberedFileState state;
  ASSERT_TRUE(FileMemory(files).ReadDocumentState(a, state));
  EXPECT_EQ(state.CaretY, 1);
  EXPECT_EQ(state.CaretX, 2);
  ASSERT_TRUE(FileMemory(files).ReadDocumentState(b, state));
  EXPECT_EQ(state.CaretY, 0);
  EXPECT_EQ(state.CaretX, 3);
}

TEST_F(DocumentsTest, NewDocumentsAreNumberedReusingTheBlankOnlyOneAndTheNextFreeNumber) {
  EXPECT_EQ(TabCaptions(), QStringList{"noname1"});
  EXPECT_EQ(window->windowTitle(), "Tessaly Sheetcraft - noname1");
  Files().NewDocument();
  // A new document replaces the blank, unmodified document when it is the only one open. It does
  // not add a second tab.
  EXPECT_EQ(TabCaptions(), QStringList{"noname1"});  // the empty only document is reused

  Type("a{}");
  Files().NewDocument();
  Files().NewDocument();
  EXPECT_EQ(TabCaptions(), (QStringList{"noname1", "noname2", "noname3"}));
  EXPECT_EQ(window->windowTitle(), "Tessaly Sheetcraft - noname3");
  Files().ShowDocument(1);
  ASSERT_TRUE(Files().CloseDocument(1));
  EXPECT_EQ(TabCaptions(), (QStringList{"noname1", "noname3"}));
  Files().NewDocument();
  // The number 2 that was freed is used again instead of 4. The new tab goes at the end, after
  // noname3.
  EXPECT_EQ(TabCaptions(), (QStringList{"noname1", "noname3", "noname2"}));
}

TEST_F(DocumentsTest, OpeningReplacesTheBlankOnlyDocumentAndSelectsAnOpenFileAgain) {
  const std::string a = File("a.css", "a { color: red; }");
  const std::string b = File("b.css", "b { color: blue; }");
  ASSERT_TRUE(Files().OpenDocument(a));
  EXPECT_EQ(TabCaptions(), QStringList{"a.css"});
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("Tessaly Sheetcraft - " + a));
  ASSERT_TRUE(Files().OpenDocument(b));
  EXPECT_EQ(TabCaptions(), (QStringList{"a.css", "b.css"}));
  WriteBytes(a, "changed on disk");
  // "./a.css" names the same file as the path that was opened first. The open tab is selected
  // again, and the file is not read a second time even though its content on disk has changed.
  ASSERT_TRUE(Files().OpenDocument(Path("./a.css")));
  EXPECT_EQ(Files().Current(), 0);
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; }");  // not read again
  // Opening a file that is already open does not move it to the front of the recent list.
  EXPECT_EQ(Files().Recent().Files.Items().front(), b);
}

TEST_F(DocumentsTest, ClosingTheLastDocumentLeavesAnEmptyNoname) {
  ASSERT_TRUE(Files().OpenDocument(File("a.css", "a { color: red; }")));
  ASSERT_TRUE(Files().CloseDocument(0));
  // When the last document closes, a single blank document named "Noname" is left, rather than a
  // numbered one.
  EXPECT_EQ(TabCaptions(), QStringList{"Noname"});
  EXPECT_EQ(window->windowTitle(), "Tessaly Sheetcraft - Noname");
  EXPECT_EQ(Editor().Utf8Text(), "");
  EXPECT_TRUE(Current().FileName.empty());
  EXPECT_FALSE(Current().Modified());
}

struct CloseCase {
  const char* name;
  DialogService::Answer answer;
  bool closed;
  bool written;
};

class CloseQuestionTest : public DocumentsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, AModifiedDocumentIsAskedAbout) {
  const std::string path = File("a.css", "a { color: red; }");
  ASSERT_TRUE(Files().OpenDocument(path));
  // The second tab keeps closing tab 0 from being the case of closing the last document.
  Files().NewDocument();
  Files().ShowDocument(0);
  Editor().SetCaretOffset(0);
  Key(Qt::Key_X, "x");
  // Only one answer is queued, so the test expects the question to be asked exactly once.
  dialogs.answers = {GetParam().answer};
  EXPECT_EQ(Files().CloseDocument(0), GetParam().closed);
  EXPECT_EQ(dialogs.questions, QStringList{QString::fromStdString("Save changes in " + path + "?")});
  EXPECT_EQ(window->Tabs().count(), GetParam().closed ? 1 : 2);
  EXPECT_EQ(ReadBytes(path), GetParam().written ? "xa { color: red; }" : "a { color: red; }");
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"Yes", DialogService::Answer::Yes, true, true},
                                           CloseCase{"No", DialogService::Answer::No, true, false},
                                           CloseCase{"Cancel", DialogService::Answer::Cancel, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentsTest, CancelInCloseAllLeavesTheDocumentsNotYetReachedOpen) {
  for (int k = 0; k < 3; ++k) {
    if (k > 0) Files().NewDocument();
    Type("a{}");
  }
  dialogs.answers = {DialogService::Answer::No, DialogService::Answer::Cancel};
  EXPECT_FALSE(Files().CloseAllDocuments());
  EXPECT_EQ(dialogs.questions, (QStringList{"Save changes in Noname?", "Save changes in Noname?"}));
  // noname3 was asked about first and closed with No, and the Cancel came on noname2. So closing
  // all works from the last tab, and the tabs it did not reach stay open.
  EXPECT_EQ(TabCaptions(), (QStringList{"noname1", "noname2"}));
  EXPECT_TRUE(window->Documents().Document(1).Modified());

  dialogs.answers = {DialogService::Answer::Cancel};
  EXPECT_FALSE(Files().QueryClose());
  dialogs.answers = {DialogService::Answer::No, DialogService::Answer::No};
  // Two modified documents are left, so two questions are asked, and both are answered No.
  EXPECT_TRUE(Files().QueryClose());
}

TEST_F(DocumentsTest, AFailedSaveIsToldAndKeepsTheDocumentModifiedAndOpen) {
  // A folder that cannot hold files: its parent is a plain file (root ignores read-only folders).
  const std::string blocker = File("not-a-folder", "x");
  Type("a { color: red; }");
  Files().NewDocument();
  Files().ShowDocument(0);
  // The first document has no name yet, so saving asks for a name, which comes from saveName.
  dialogs.saveName = QString::fromStdString(blocker + "/sheet.css");
  EXPECT_FALSE(Files().SaveDocument(0));
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Error);
  EXPECT_TRUE(dialogs.notices[0].second.contains(QString::fromStdString(blocker + "/sheet.css")));
  EXPECT_TRUE(Current().Modified());
  EXPECT_TRUE(Current().FileName.empty());

  dialogs.answers = {DialogService::Answer::Yes};
  // Answering Yes starts a save that fails, so neither the close nor the query may go ahead.
  EXPECT_FALSE(Files().CloseDocument(0));
  dialogs.answers = {DialogService::Answer::Yes};
  EXPECT_FALSE(Files().QueryClose());
  // Nor is a file another tab holds written over.
  const std::string other = File("other.css", "b{}");
  ASSERT_TRUE(Files().OpenDocument(other));
  Files().ShowDocument(0);
  dialogs.saveName = QString::fromStdString(other);
  // Saving as onto a file that another tab has open is refused with a warning, and the file keeps
  // its content.
  EXPECT_FALSE(Files().SaveDocumentAs(0));
  EXPECT_EQ(ReadBytes(other), "b{}");
  EXPECT_EQ(dialogs.notices.back().first, DialogService::Kind::Warning);
  ASSERT_TRUE(Files().CloseDocument(2));
  dialogs.saveName = QString::fromStdString(blocker + "/sheet.css");
  EXPECT_EQ(window->Tabs().count(), 2);
  // Close all closes the unmodified one and stops at the failing save.
  dialogs.answers = {DialogService::Answer::Yes};
  // The tabs are the modified unnamed document and the empty noname2. Going from the last tab,
  // noname2 closes without a question, and the Yes on the other one fails its save.
  EXPECT_FALSE(Files().CloseAllDocuments());
  EXPECT_EQ(window->Tabs().count(), 1);
  EXPECT_TRUE(Current().Modified());
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; }");
}

TEST_F(DocumentsTest, TextItsCodePageCannotHoldIsSavedAsUtf8OnlyWhenTheUserAgrees) {
  const std::string path = File("latin.css", "p { content: \"caf\xE9\"; }");
  ASSERT_TRUE(Files().OpenDocument(path));
  ASSERT_EQ(Current().Format, FileFormat::EightBit);
  Editor().SetCaretOffset(0);
  // The inserted character cannot be written in the file's eight-bit code page.
  Type("/* \xD0\x96 */");  // a Cyrillic letter
  dialogs.answers = {DialogService::Answer::No};
  // Answering No leaves the file as it was on disk and the document still modified.
  EXPECT_FALSE(Files().SaveDocument(0));
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QString::fromStdString(path)));
  EXPECT_TRUE(dialogs.questions[0].endsWith("Save it as UTF-8 instead?"));
  EXPECT_EQ(ReadBytes(path), "p { content: \"caf\xE9\"; }");
  EXPECT_TRUE(Current().Modified());
  dialogs.answers = {DialogService::Answer::Yes};
  EXPECT_TRUE(Files().SaveDocument(0));
  // With Yes, the whole file is rewritten as UTF-8. The byte that was already there becomes two
  // bytes, and the document's format changes to Utf8.
  EXPECT_EQ(ReadBytes(path), "/* \xD0\x96 */p { content: \"caf\xC3\xA9\"; }");
  EXPECT_EQ(Current().Format, FileFormat::Utf8);
  EXPECT_FALSE(Current().Modified());
}

TEST_F(DocumentsTest, AFileChangedOnDiskIsAskedAboutOnceAndADeletedOneToldOnce) {
  const std::string path = File("a.css", "a { color: red; }");
  ASSERT_TRUE(Files().OpenDocument(path));
  WriteBytes(path, "b { color: blue; }");
  dialogs.answers = {DialogService::Answer::No};
  window->Watcher().CheckFilesChanged();
  // The second check finds the same change again and asks nothing.
  window->Watcher().CheckFilesChanged();
  EXPECT_EQ(dialogs.questions, QStringList{QString::fromStdString(
                                   "File " + path + " is modified from another application. Do you want reload it?")});
  // Declining the reload keeps the editor's text and marks it modified, because it no longer
  // matches the disk.
  EXPECT_TRUE(Current().Modified());
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; }");

  WriteBytes(path, "c { color: green; }");
  dialogs.answers = {DialogService::Answer::Yes};
  window->Watcher().CheckFilesChanged();
  EXPECT_EQ(Editor().Utf8Text(), "c { color: green; }");
  // Reloading also refreshes the analysed source, and the document counts as unmodified.
  EXPECT_EQ(Current().Source, "c { color: green; }");
  EXPECT_FALSE(Current().Modified());

  std::filesystem::remove(path);
  window->Watcher().CheckFilesChanged();
  // The deletion is reported only once, and the document is marked modified so that its text can
  // still be saved.
  window->Watcher().CheckFilesChanged();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].second, QString::fromStdString("File " + path + " was deleted"));
  EXPECT_TRUE(Current().Modified());
}

}  // namespace
}  // namespace stylewick
