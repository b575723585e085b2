// The previews as a person meets them: the real window, its page tabs chosen
// by clicks, text typed into the editor, and the page read back from the
// browser engine.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEngineView>

#include "../main_window_fixture.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/full_preview_panel.h"
#include "editor/app/page_tabs.h"
#include "editor/app/preview_view.h"
#include "editor/app/preview_web_page.h"

namespace stylewick {
namespace {

const char* const kSheet =
    "h1 { color: navy; }\n"
    ".note { background: yellow; }\n"
    "#main { margin: 0; }\n"
    "a:hover { color: red; }\n";

class PreviewWebEngineTest : public MainWindowTest {
protected:
  PreviewView& Full() const { return window->FullPreview().View(); }

  // Waits until done() holds, running the event loop; false after the timeout.
  static bool WaitFor(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > milliseconds) return false;
      QTest::qWait(20);
    }
    return true;
  }

  QVariant Run(const QString& script) const {
    QVariant result;
    bool answered = false;
    Full().Page()->runJavaScript(script, [&](const QVariant& value) {
      result = value;
      answered = true;
    });
    EXPECT_TRUE(WaitFor([&] { return answered; })) << qPrintable(script);
    return result;
  }

  void ChoosePage(int page) {
    PageTabs& tabs = window->EditorPages();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(page).center());
    ASSERT_EQ(tabs.currentIndex(), page);
  }

  // Opens the sheet, shows it split and waits for its first page.
  void OpenSplit() {
    ASSERT_TRUE(Files().OpenDocument(File("look.css", kSheet)));
    Settle();
    ChoosePage(PageTabs::SplitVertically);
    ASSERT_TRUE(WaitFor([&] { return Full().LoadCount() > 0 && !Full().Busy(); }));
  }

  int RuleId(const std::string& selectorStart) const {
    for (const TCSSNode* node : Current().Nodes)
      if (IsExactRule(node) && node->Text.rfind(selectorStart, 0) == 0) return node->Id;
    return -1;
  }
};

TEST_F(PreviewWebEngineTest, SplitPageShowsOneParagraphPerRule) {
  OpenSplit();
  EXPECT_EQ(Run("document.querySelectorAll('p[id^=\"id_\"]').length").toInt(), 4);
  const QString text = Run("document.body.innerText").toString();
  for (const char* selector : {"h1", ".note", "#main", "a:hover"}) EXPECT_TRUE(text.contains(selector)) << selector;
  EXPECT_EQ(Run("getComputedStyle(document.querySelector('h1')).color").toString(), "rgb(0, 0, 128)");
  EXPECT_FALSE(window->grab().isNull());
}

TEST_F(PreviewWebEngineTest, RuleLinkSelectsTheRuleAndOpensNoWindow) {
  OpenSplit();
  const int id = RuleId("#main");
  ASSERT_GE(id, 0);
  const int windows = QApplication::topLevelWidgets().size();
  // A person's click: the link has target="_blank", so the engine asks for a window.
  const QVariantList box = Run(QString("(() => { const a = document.querySelector("
                                       "'a[href$=\"internal_goto_object_%1\"]'); a.scrollIntoView();"
                                       " const r = a.getBoundingClientRect(); return [r.x + 2, r.y + r.height / 2]; })()")
                                   .arg(id))
                               .toList();
  ASSERT_EQ(box.size(), 2);
  QWidget* surface = Full().View()->focusProxy();
  ASSERT_NE(surface, nullptr);
  const QPoint at(int(box[0].toDouble()), int(box[1].toDouble()));
  QTest::mouseClick(surface, Qt::LeftButton, {}, at);
  EXPECT_TRUE(WaitFor([&] { return window->Cycle().SelectedNode() == id; }));
  EXPECT_TRUE(Editor().hasFocus() || QApplication::focusWidget() == &Editor());
  Settle();
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST_F(PreviewWebEngineTest, TypedChangeShowsInThePreview) {
  OpenSplit();
  Editor().setFocus();
  // "navy" becomes "green" by real keys at the end of the value.
  Editor().setCursorPosition(0, 16);
  for (int k = 0; k < 4; ++k) QTest::keyClick(&Editor(), Qt::Key_Backspace);
  QTest::keyClicks(&Editor(), "green");
  EXPECT_TRUE(WaitFor([&] {
    return Run("getComputedStyle(document.querySelector('h1')).color").toString() == "rgb(0, 128, 0)";
  }));
}

TEST_F(PreviewWebEngineTest, SelectedRuleIsHighlighted) {
  OpenSplit();
  const int id = RuleId(".note");
  ASSERT_GE(id, 0);
  window->Cycle().JumpToNode(id);
  const QString probe = QString("document.getElementById('id_%1').style.borderLeft").arg(id);
  EXPECT_TRUE(WaitFor([&] { return Run(probe).toString().contains("blue"); }));
}

TEST_F(PreviewWebEngineTest, ScriptDialogsDoNotBlock) {
  OpenSplit();
  EXPECT_EQ(Run("alert('hello'); confirm('sure?') ? 1 : 2").toInt(), 2);
}

}  // namespace
}  // namespace stylewick
