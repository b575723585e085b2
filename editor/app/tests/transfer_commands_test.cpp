// Rewriting a stylesheet's addresses against its URL.
#include <QAction>

#include "editor/app/main_actions.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/css_editor.h"

namespace stylewick {
namespace {

// Fixture for the link rewriting commands: one helper fires a main action by its object name, the
// other reads the editor's text back as a std::string so it compares directly with the case
// strings.
class TransferCommandsTest : public MainWindowTest {
protected:
  // Settling after the trigger lets the command's edits land before the text is read.
  void Run(const char* action) {
    window->Actions().Action(action)->trigger();
    Settle();
  }
  std::string Text() const { return std::string(EditorText(Editor())); }
};

struct RewriteCase {
  const char* action;
  const char* before;
  const char* after;
};

TEST_F(TransferCommandsTest, AddressesAreRewrittenAsOneUndoStep) {
  const RewriteCase cases[] = {
      {"actExpandLinks", "a { background: url(../img/x.png) }\nb { background: url('y.png') }\n",
       "a { background: url(\"http://h/img/x.png\") }\nb { background: url('http://h/css/y.png') }\n"},
      {"actExtractLinks", "a { background: url(http://h/img/x.png) }\nb { background: url(http://o/z.png) }\n",
       "a { background: url(../img/x.png) }\nb { background: url(http://o/z.png) }\n"},
  };
  for (const RewriteCase& c : cases) {
    Editor().SetUtf8Text(c.before);
    Settle();
    // Modified is cleared after the text is set, so the check below shows that the command itself
    // marked the document changed.
    Current().BaseURL = "http://h/css/a.css";
    Current().SetModified(false);
    Run(c.action);
    EXPECT_EQ(Text(), c.after) << c.action;
    EXPECT_TRUE(Current().Modified()) << c.action;
    Editor().setFocus();
    // A single Ctrl+Z has to bring back the text from before the command, so all of its rewrites
    // must form one undo step.
    QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Text(), c.before) << c.action;
  }
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(TransferCommandsTest, WithoutAUrlNothingChangesAndTheNoticeSaysWhereToGiveOne) {
  const char* text = "a { background: url(x.png) }\n";
  Editor().SetUtf8Text(text);
  Settle();
  // Both commands run on the same text. Each must leave it unchanged and add its own notice, hence
  // two notices, of which only the first is checked word for word.
  for (const char* action : {"actExpandLinks", "actExtractLinks"}) Run(action);
  EXPECT_EQ(Text(), text);
  ASSERT_EQ(dialogs.notices.size(), 2u);
  EXPECT_EQ(dialogs.notices[0].second,
            "Stylesheet URL unknown, remote links can't be enumerated. Use Main menu - File - Document properties to "
            "specify remote stylesheet URL");
}

}  // namespace
}  // namespace stylewick
