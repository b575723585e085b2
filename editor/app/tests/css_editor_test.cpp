/*
 * Tests a CssEditor widget built on QScintilla, which is shown in a real window for each test. The
 * fixture counts contentChanged signals after flushing the event queue. It sends key presses
 * straight to the editor and talks to Scintilla through SendScintilla, so the tests can read
 * indicators and styles byte by byte. The tests check that offsets are UTF-8 byte offsets, that
 * setting the text differs from editing it, how change and caret signals are sent, and how marks,
 * bookmarks and the loaded highlighter follow edits.
 */
#include "editor/app/css_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <string>

#include "editor/app/hgl_lexer.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

// STYLEWICK_SOURCE_DIR comes from the build. The trailing slash lets file names be appended
// directly.
const std::string kDataFolder = std::string(STYLEWICK_SOURCE_DIR) + "/data/css/";

class CssEditorTest : public ::testing::Test {
public:
  CssEditorTest() {
    QObject::connect(&editor, &CssEditor::contentChanged, [this] { ++changes; });
    editor.resize(600, 400);
    editor.show();
    // The test waits until the window is on screen, so that layout and painting take place as they
    // would for a user.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
  }
  // Whatever a test left in the editor is painted, so faults at paint time fail it.
  ~CssEditorTest() override { editor.grab(); }

  // Delivers the queued change signals.
  int Changes() {
    QCoreApplication::processEvents();
    return changes;
  }

  void Type(const QString& text) {
    for (QChar c : text) {
      // Only a press is sent, with no release. The key code is the upper-case code of the
      // character, while the event text carries the character as typed. sendEvent delivers the
      // event synchronously.
      QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(&editor, &press);
    }
  }

  // Raw Scintilla messages are passed through here: w is the wParam and l is the lParam.
  long Send(unsigned int message, unsigned long w = 0, long l = 0) { return editor.SendScintilla(message, w, l); }
  // This returns the indicator's value at a byte offset. It is 0 where the indicator is not set,
  // and the tests expect 1 inside a marked range.
  int IndicatorAt(int indicator, int offset) { return int(Send(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, offset)); }

  // The description of the style at offset, after styling the whole text.
  QString StyleAt(int offset) {
    // COLOURISE from 0 to -1 styles the whole document, so the style read below is correct even
    // for text that has not been painted. This needs a loaded lexer, because lexer() would
    // otherwise be null.
    Send(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    return editor.lexer()->description(int(Send(QsciScintillaBase::SCI_GETSTYLEAT, offset)));
  }

  CssEditor editor;
  int changes = 0;
};

// Every offset in this test counts UTF-8 bytes. The string mixes characters of two, three and four
// bytes, so byte offsets and character offsets differ.
TEST_F(CssEditorTest, OffsetsAreByteOffsetsIntoUtf8Text) {
  const std::string text = "p::before { content: \"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"; }";
  editor.SetUtf8Text(text);
  EXPECT_EQ(editor.Utf8Text(), text);
  EXPECT_EQ(editor.TextLength(), int(text.size()));

  const int euro = int(text.find("\xE2\x82\xAC"));
  editor.SetCaretOffset(euro);
  EXPECT_EQ(editor.CaretOffset(), euro);
  // Offsets that fall inside a multibyte character snap back to its first byte.
  editor.SetCaretOffset(euro + 2);  // inside the euro sign: back to its start
  EXPECT_EQ(editor.CaretOffset(), euro);
  // Offsets outside the text are clamped: 100000 becomes the text length and -5 becomes 0.
  editor.SetCaretOffset(100000);
  EXPECT_EQ(editor.CaretOffset(), int(text.size()));
  editor.SetCaretOffset(-5);
  EXPECT_EQ(editor.CaretOffset(), 0);

  // The selection covers the 3 bytes at euro and the 4 bytes after them. The caret sits at the end
  // of the range.
  editor.SelectRange(euro, euro + 7);
  EXPECT_EQ(editor.selectedText(), QString::fromUtf8("\xE2\x82\xAC\xF0\x9F\x98\x80"));
  EXPECT_EQ(editor.CaretOffset(), euro + 7);

  // Only the 3 bytes at euro are replaced, and the bytes around them stay unchanged.
  editor.ReplaceRange(euro, euro + 3, "$");
  EXPECT_EQ(editor.Utf8Text(), "p::before { content: \"\xC3\xA9$\xF0\x9F\x98\x80\"; }");
}

TEST_F(CssEditorTest, SettingTheTextIsNoEditToUndo) {
  editor.SetUtf8Text("a { color: red; }\nb { }\n");
  editor.SetCaretOffset(20);
  // The typed key creates history that can be undone, and the next line's SetUtf8Text must then
  // wipe that history.
  Type("x");
  EXPECT_TRUE(editor.isUndoAvailable());
  editor.SetUtf8Text("i { }");
  EXPECT_FALSE(editor.isUndoAvailable());
  EXPECT_FALSE(editor.isModified());
  // The caret was at 20 and is clamped to 5, which is the length of "i { }".
  EXPECT_EQ(editor.CaretOffset(), 5);  // kept as far as the new text reaches
  editor.undo();
  EXPECT_EQ(editor.Utf8Text(), "i { }");
}

TEST_F(CssEditorTest, ReplaceRangeIsOneUndoStep) {
  editor.SetUtf8Text("a { color: red; }");
  // Bytes 11 to 14 are "red", so each call replaces just one word and records one undo step.
  editor.ReplaceRange(11, 14, "blue");
  editor.ReplaceRange(0, 1, "div");
  EXPECT_EQ(editor.Utf8Text(), "div { color: blue; }");
  editor.undo();
  EXPECT_EQ(editor.Utf8Text(), "a { color: blue; }");
  editor.undo();
  EXPECT_EQ(editor.Utf8Text(), "a { color: red; }");
  // After two undos the history is empty. A single redo brings back only the first replacement.
  EXPECT_FALSE(editor.isUndoAvailable());
  editor.redo();
  EXPECT_EQ(editor.Utf8Text(), "a { color: blue; }");
}

struct ChangeCase {
  const char* name;
  std::function<void(CssEditorTest&, CssEditor&)> change;
  std::string expected;
  // Most ways of changing the text emit one signal. Moving the caret overrides this default with
  // 0.
  int expectedSignals = 1;
};

class ContentChanged : public CssEditorTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ContentChanged, IsSentOnceAfterEachWayOfChangingTheText) {
  editor.SetUtf8Text("a { }");
  editor.SetCaretOffset(4);
  // Setting the text emits its own queued signal. The test delivers that signal and then resets
  // the counter, so that only the change under test is counted.
  Changes();  // the signal of setting the text
  changes = 0;
  GetParam().change(*this, editor);
  EXPECT_EQ(editor.Utf8Text(), GetParam().expected);
  EXPECT_EQ(Changes(), GetParam().expectedSignals);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContentChanged,
    ::testing::Values(
        ChangeCase{"typing", [](CssEditorTest& t, CssEditor&) { t.Type("x"); },
                   "a { x}"},
        ChangeCase{"paste",
                   [](CssEditorTest&, CssEditor& e) {
                     QApplication::clipboard()->setText("top: 0; ");
                     e.paste();
                   },
                   "a { top: 0; }"},
        ChangeCase{"undo",
                   [](CssEditorTest& t, CssEditor& e) {
                     e.ReplaceRange(0, 1, "b");
                     // The replacement's signal is delivered here and the count is cleared, so
                     // only the signal from the undo is checked.
                     QCoreApplication::processEvents();
                     t.changes = 0;
                     e.undo();
                   },
                   "a { }"},
        ChangeCase{"replace", [](CssEditorTest&, CssEditor& e) { e.ReplaceRange(0, 1, "div"); }, "div { }"},
        ChangeCase{"set text", [](CssEditorTest&, CssEditor& e) { e.SetUtf8Text("b { }"); }, "b { }"},
        ChangeCase{"caret", [](CssEditorTest&, CssEditor& e) { e.SetCaretOffset(1); }, "a { }", 0}),
    [](const auto& info) {
      // Test names from gtest may not contain spaces, so "set text" becomes "set_text".
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(CssEditorTest, CaretMovesAreAnnounced) {
  editor.SetUtf8Text("a { }");
  std::vector<int> moves;
  QObject::connect(&editor, &CssEditor::caretMoved, [&](int offset) { moves.push_back(offset); });
  // Setting the same offset a second time moves nothing, so no signal is sent for it.
  editor.SetCaretOffset(2);
  editor.SetCaretOffset(2);
  // A range selection announces its end, which is 4, because the caret is left there.
  editor.SelectRange(0, 4);
  EXPECT_EQ(moves, (std::vector<int>{2, 4}));
}

TEST_F(CssEditorTest, BadWordsAreUnderlinedAtTheirRanges) {
  //                  0123456789012345678901234567
  editor.SetUtf8Text("a { colr: red; color: bluu; }");
  // The first value of each entry picks the indicator: 0 picks the bad-name indicator and 1 picks
  // the bad-value indicator. The range from 500 to 900 lies beyond the text, and the range from 12
  // to 10 is reversed. Because the loop checks every byte, neither of them may mark anything.
  editor.ShowBadWords({{0, 4, 8}, {1, 22, 26}, {1, 500, 900}, {1, 12, 10}});
  for (int offset = 0; offset < editor.TextLength(); ++offset) {
    EXPECT_EQ(IndicatorAt(CssEditor::kBadNameIndicator, offset), offset >= 4 && offset < 8) << offset;
    EXPECT_EQ(IndicatorAt(CssEditor::kBadValueIndicator, offset), offset >= 22 && offset < 26) << offset;
  }
  // Turning spelling off hides both indicators. Turning it back on restores the same ranges
  // without calling ShowBadWords again.
  editor.SetSpellingEnabled(false);
  EXPECT_EQ(IndicatorAt(CssEditor::kBadNameIndicator, 5), 0);
  EXPECT_EQ(IndicatorAt(CssEditor::kBadValueIndicator, 23), 0);
  editor.SetSpellingEnabled(true);
  EXPECT_EQ(IndicatorAt(CssEditor::kBadNameIndicator, 5), 1);
  EXPECT_EQ(IndicatorAt(CssEditor::kBadValueIndicator, 23), 1);
  editor.ShowBadWords({});
  EXPECT_EQ(IndicatorAt(CssEditor::kBadValueIndicator, 23), 0);
}

TEST_F(CssEditorTest, TheMarkedPositionStaysOnItsCharacterWhileTheTextIsEdited) {
  editor.SetUtf8Text("a { }\nb { \xC3\xA9 }\n");
  // Bytes 0 to 9 are "a { }\n" and "b { ", so the two-byte letter occupies offsets 10 and 11.
  const int e = 10;  // the two bytes of the accented letter
  editor.MarkPosition(e + 1, true);  // inside the letter: moved to its start
  EXPECT_EQ(editor.MarkedPosition(), e);
  EXPECT_TRUE(editor.MarkIsError());

  editor.ReplaceRange(0, 0, "/* x */");
  // The 7 bytes inserted in front move the mark from 10 to 17.
  EXPECT_EQ(editor.MarkedPosition(), e + 7);
  // Offset 20 lies after the mark at 17, so an insertion there leaves the mark in place.
  editor.ReplaceRange(e + 10, e + 10, "zz");  // after the mark: no move
  EXPECT_EQ(editor.MarkedPosition(), e + 7);
  // Deleting bytes 5 to 19 removes the marked letter at 17, and the mark falls back to 5, where
  // the cut starts.
  editor.ReplaceRange(5, e + 9, "");  // the marked letter deleted: the mark stays at the cut
  EXPECT_EQ(editor.MarkedPosition(), 5);

  editor.MarkPosition(0, false);
  EXPECT_FALSE(editor.MarkIsError());
  editor.ClearMark();
  EXPECT_EQ(editor.MarkedPosition(), -1);
  editor.MarkPosition(editor.TextLength() + 10, true);  // clamped to the end
  EXPECT_EQ(editor.MarkedPosition(), editor.TextLength());
  editor.SetUtf8Text("c { }");  // a new text has no mark
  EXPECT_EQ(editor.MarkedPosition(), -1);
}

TEST_F(CssEditorTest, BookmarksMoveWithTheText) {
  editor.SetUtf8Text("a { }\nb { }\nc { }\n");
  // SetBookmark takes a slot, a line and a column. Setting slot 3 again moves it instead of adding
  // a second bookmark.
  editor.SetBookmark(3, 1, 2);
  editor.SetBookmark(7, 2, 0);
  editor.SetBookmark(3, 2, 4);  // a slot is one place
  EXPECT_EQ(editor.markersAtLine(1), 0u);
  EXPECT_EQ(editor.markersAtLine(2), (1u << 3) | (1u << 7));

  editor.ReplaceRange(0, 0, "/* new line */\n");
  const CssEditor::Bookmark moved = editor.BookmarkAt(3);
  EXPECT_TRUE(moved.Set);
  EXPECT_EQ(moved.Line, 3);
  EXPECT_EQ(moved.Column, 4);
  ASSERT_TRUE(editor.GotoBookmark(3));
  // The caret lands at 31. That is the 15 bytes of the inserted line, plus the two 6-byte lines "a
  // { }\n" and "b { }\n", plus column 4.
  EXPECT_EQ(editor.CaretOffset(), 15 + 12 + 4);

  editor.ClearBookmark(3);
  EXPECT_FALSE(editor.BookmarkAt(3).Set);
  EXPECT_FALSE(editor.GotoBookmark(3));
  EXPECT_TRUE(editor.BookmarkAt(7).Set);
  // A new text removes the bookmarks that are left.
  editor.SetUtf8Text("new text");
  EXPECT_FALSE(editor.BookmarkAt(7).Set);
}

// The styler's own cases are in editor/core/tests/hgl_styler_test.cpp; here
// the editor shows its styles under the names of the loaded definition.
TEST_F(CssEditorTest, HighlightsWithTheLoadedDefinition) {
  ASSERT_TRUE(editor.LoadHighlighter(QString::fromStdString(kDataFolder + "CSS Level 3.hgl")))
      << editor.HighlighterError().toStdString();
  editor.SetUtf8Text("a { color: #a0b0c0; }");
  // Bytes 4 to 8 are "color", and bytes 11 to 17 are "#a0b0c0".
  for (int i = 4; i < 9; ++i) EXPECT_EQ(StyleAt(i).toStdString(), "Properties") << "byte " << i;
  for (int i = 11; i < 18; ++i) EXPECT_EQ(StyleAt(i).toStdString(), "Colours") << "byte " << i;
}

TEST_F(CssEditorTest, RestylingAfterAnEditMatchesStylingFromTheTop) {
  ASSERT_TRUE(editor.LoadHighlighter(QString::fromStdString(kDataFolder + "CSS Level 3.hgl")));
  const std::string sheet = ReadFileBytes(std::string(STYLEWICK_SOURCE_DIR) + "/engine/tests/data/real/bootstrap.css");
  // Only the first 20000 bytes are loaded, and every edit below goes in at byte 5000 inside that
  // text.
  editor.SetUtf8Text(sheet.substr(0, 20000));
  Send(QsciScintillaBase::SCI_COLOURISE, 0, -1);
  const auto* lexer = static_cast<const HglLexer*>(editor.lexer());

  // Each edit changes the state at the end of its line for the lines below.
  for (const std::string insert : {"/* open", "*/", "{", "}", "\"", "@media print {"}) {
    editor.ReplaceRange(5000, 5000, insert);
    Send(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    const std::string text = editor.Utf8Text();
    // The expected styles come from styling the current text from byte 0 in a single pass. The
    // editor's styles after an edit must match them byte for byte.
    const std::vector<uint8_t> expected = lexer->Styler().StyleAll(text);
    int mismatches = 0;
    for (size_t i = 0; i < text.size(); ++i)
      mismatches += int(Send(QsciScintillaBase::SCI_GETSTYLEAT, i)) != expected[i];
    EXPECT_EQ(mismatches, 0) << "after inserting " << insert;
  }
}

TEST_F(CssEditorTest, AHighlighterThatCannotBeLoadedChangesNothing) {
  ASSERT_TRUE(editor.LoadHighlighter(QString::fromStdString(kDataFolder + "CSS Level 2.hgl")));
  // The failed load must keep the level 2 definition that is already loaded. The error names the
  // file that could not be read.
  EXPECT_FALSE(editor.LoadHighlighter(QString::fromStdString(kDataFolder + "missing.hgl")));
  EXPECT_TRUE(editor.HighlighterError().contains("missing.hgl"));
  ASSERT_NE(editor.Highlighter(), nullptr);
  EXPECT_EQ(editor.Highlighter()->Info.Name, "CSS Level 2");
  editor.ClearHighlighter();
  EXPECT_EQ(editor.Highlighter(), nullptr);
  // Clearing the highlighter also removes the editor's lexer, so StyleAt could no longer be used.
  EXPECT_EQ(editor.lexer(), nullptr);
}

TEST_F(CssEditorTest, AppliesTheEditorSettings) {
  EditorConfiguration settings;
  settings.EditorFontName = "DejaVu Sans Mono";
  settings.EditorFontSize = 13;
  settings.TabWidth = 4;
  settings.EditorWordWrap = true;
  // If tabs are not turned into spaces, indentation uses tab characters. Showing special
  // characters also makes the line ends visible.
  settings.Options.oTabsToSpaces = false;
  settings.Options.oShowSpecialChars = true;
  editor.ApplyEditorSettings(settings);
  EXPECT_EQ(editor.EditorFont().family(), "DejaVu Sans Mono");
  EXPECT_EQ(editor.EditorFont().pointSize(), 13);
  EXPECT_EQ(editor.tabWidth(), 4);
  EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapWord);
  EXPECT_TRUE(editor.indentationsUseTabs());
  EXPECT_TRUE(editor.eolVisibility());

  // Margin 0 holds the line numbers. It has some width by default and a width of 0 once it is
  // hidden.
  EXPECT_GT(editor.marginWidth(0), 0);
  editor.SetLineNumbersVisible(false);
  EXPECT_EQ(editor.marginWidth(0), 0);
}

}  // namespace
}  // namespace stylewick
