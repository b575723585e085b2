// The "Fulltext search" tab and its worker inside a window with a fake page view.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <functional>

#include "helpviewer/app/fulltext_search.h"
#include "helpviewer/app/fulltext_tab.h"
#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/tests/help_window_fixture.h"

namespace stylewick {
namespace {

// The page count and the filler size keep a search running long enough for the pause cases to act
// before it ends.
constexpr int kPages = 400;

class FulltextTabTest : public HelpWindowFixture {
public:
  using HelpWindowFixture::Window;
  FulltextTabTest() {
    // Two topic folders; page k of "many" holds "css" k % 3 times, in text and in markup.
    Write(Root("help_main.dat"),
          "PAGEWICK-TREE 1\n0\t5\tLevels\t\n1\t7\tOne\tmany/p0.htm\n1\t7\tTwo\tfew/Zeta.htm\n1\t7\tAgain\tmany/p1.htm\n");
    for (int k = 0; k < kPages; ++k) {
      std::string body;
      for (int n = 0; n < k % 3; ++n) body += "<p class=\"css\">css rule</p>";
      Write(Root("many/p" + std::to_string(k) + ".htm"), "<html><body>" + body + std::string(4000, 'x') + "</body></html>");
    }
    Write(Root("few/Zeta.htm"), "<p>CSS css css css</p>");
    Write(Root("few/alpha.htm"), "<p>css</p>");
  }
  FulltextTab& Tab() { return Window().Navigation().Fulltext(); }
  int ExpectedMatches() const {
    // Zeta's four hits include the upper-case "CSS", so the default search ignores case. Each
    // repetition in a many/ page holds css twice, once in the class attribute, but counts once.
    // For 400 pages the k % 3 sum is 399, which makes 404 in all.
    int total = 4 + 1;
    for (int k = 0; k < kPages; ++k) total += k % 3;
    return total;
  }
  // Pages with a nonzero k % 3 have a row: 133 each for remainders 1 and 2 below 399, while page
  // 399 has remainder 0. With the two few/ files that is 268.
  int ExpectedFiles() const { return 2 + (kPages / 3) * 2 + (kPages % 3 == 2 ? 1 : 0); }
  void StartSearch(const QString& phrase) {
    Tab().PhraseBox().setEditText(phrase);
    QTest::mouseClick(&Tab().SearchButton(), Qt::LeftButton);
  }
  bool WaitUntilIdle() {
    QSignalSpy finished(&Tab().Searcher(), &FulltextSearch::Finished);
    // Checking the state first avoids waiting 20 seconds when the search finished before the spy
    // existed.
    return Tab().Searcher().CurrentState() == FulltextSearch::State::Idle || finished.wait(20000);
  }
  QTreeWidgetItem* Row(const QString& shown) {
    const auto rows = Tab().Results().findItems(shown, Qt::MatchExactly);
    // Null unless exactly one row shows that text, so a duplicated row also fails the test.
    return rows.size() == 1 ? rows[0] : nullptr;
  }
  QStringList Column(int column) {
    QStringList texts;
    for (int k = 0; k < Tab().Results().topLevelItemCount(); ++k) texts << Tab().Results().topLevelItem(k)->text(column);
    return texts;
  }
  void ClickHeader(int column) {
    QHeaderView* header = Tab().Results().header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }
};

TEST_F(FulltextTabTest, CountsHitsPerFileAndTellsTheTotals) {
  ShowExposed();
  Window().Navigation().ShowTab(&Tab());
  StartSearch("css");
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Tab().Results().topLevelItemCount(), ExpectedFiles());
  EXPECT_EQ(Tab().Matches(), ExpectedMatches());
  ASSERT_NE(Row("few/Zeta.htm"), nullptr);
  EXPECT_EQ(Row("few/Zeta.htm")->text(FulltextTab::MatchesColumn), "4");
  EXPECT_EQ(Row("many/p2.htm")->text(FulltextTab::MatchesColumn), "2");
  // p0 holds no hits, so a file without matches gets no row.
  EXPECT_EQ(Row("many/p0.htm"), nullptr);
  EXPECT_EQ(Window().Status().PanelText(2), "Files: " + QString::number(ExpectedFiles()) +
                                                "  Matches: " + QString::number(ExpectedMatches()));
  EXPECT_TRUE(Window().Status().PanelText(1).startsWith("File: "));
  // The phrase becomes the first of the box's earlier entries.
  EXPECT_EQ(Tab().PhraseBox().itemText(0), "css");

  // A second search clears the rows first.
  StartSearch("zeta-free phrase");
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Tab().Results().topLevelItemCount(), 0);
  EXPECT_EQ(Window().Status().PanelText(2), "Files: 0  Matches: 0");
}

TEST_F(FulltextTabTest, HeaderClicksSortAndReverse) {
  // With the tree cut to one few/ entry, the results are the three few/ files: alpha with 1 hit,
  // beta with 2 and Zeta with 4.
  Write(Root("help_main.dat"), "PAGEWICK-TREE 1\n0\t7\tTwo\tfew/Zeta.htm\n");
  Write(Root("few/beta.htm"), "<p>css css</p>");
  ShowExposed();
  Window().Navigation().ShowTab(&Tab());
  StartSearch("css");
  ASSERT_TRUE(WaitUntilIdle());
  struct Case {
    int column;
    QStringList names;
  };
  // The first click on Matches sorts by count in ascending order and a second click reverses it;
  // names sort without case, so Zeta comes after beta.
  const std::vector<Case> cases = {
      {FulltextTab::MatchesColumn, {"few/alpha.htm", "few/beta.htm", "few/Zeta.htm"}},  // by count
      {FulltextTab::MatchesColumn, {"few/Zeta.htm", "few/beta.htm", "few/alpha.htm"}},  // again: reversed
      {FulltextTab::FileColumn, {"few/alpha.htm", "few/beta.htm", "few/Zeta.htm"}},     // names without case
      {FulltextTab::FileColumn, {"few/Zeta.htm", "few/beta.htm", "few/alpha.htm"}},
  };
  for (const Case& c : cases) {
    ClickHeader(c.column);
    EXPECT_EQ(Column(FulltextTab::FileColumn), c.names) << c.column;
  }
}

TEST_F(FulltextTabTest, PauseResumeStopAndCloseWhileSearching) {
  struct Case {
    const char* name;
    std::function<void(FulltextTabTest&)> end;
    bool allFiles;  // every file counted in the end
  };
  const std::vector<Case> cases = {
      {"resumed, it ends with every file", [](FulltextTabTest& t) { t.Tab().TogglePause(); }, true},
      {"stopped while paused, it ends at once",
       [](FulltextTabTest& t) { QTest::mouseClick(&t.Tab().StopButton(), Qt::LeftButton); }, false},
      {"closing the window stops and joins it", [](FulltextTabTest& t) { t.Window().close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's window is destroyed before ShowExposed makes a new one.
    window_.reset();
    ShowExposed();
    Window().Navigation().ShowTab(&Tab());
    StartSearch("css");
    // While the search runs, the Search button and the phrase box are disabled.
    EXPECT_FALSE(Tab().SearchButton().isEnabled());
    EXPECT_FALSE(Tab().PhraseBox().isEnabled());
    QTest::mouseClick(&Tab().PauseButton(), Qt::LeftButton);
    EXPECT_EQ(Tab().PauseButton().text(), "Resume");
    EXPECT_TRUE(Tab().StopButton().isEnabled());
    // Paused: nothing more comes in.
    QTest::qWait(100);
    // The first wait lets work that is already under way arrive before the count is taken.
    const int before = Tab().Matches();
    QTest::qWait(200);
    EXPECT_EQ(Tab().Matches(), before);
    EXPECT_EQ(Tab().Searcher().CurrentState(), FulltextSearch::State::Paused);

    c.end(*this);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(Tab().SearchButton().isEnabled());
    EXPECT_TRUE(Tab().PhraseBox().isEnabled());
    EXPECT_FALSE(Tab().PauseButton().isEnabled());
    EXPECT_EQ(Tab().PauseButton().text(), "Pause");
    // The smaller total relies on the search still being unfinished when it was paused.
    if (c.allFiles) EXPECT_EQ(Tab().Matches(), ExpectedMatches());
    else EXPECT_LT(Tab().Matches(), ExpectedMatches());
  }
}

TEST_F(FulltextTabTest, DoubleClickShowsTheFileAndMarksThePhrase) {
  ShowExposed();
  Window().Navigation().ShowTab(&Tab());
  QTest::mouseClick(&Tab().MoreButton(), Qt::LeftButton);
  EXPECT_TRUE(Tab().OptionsGroup().isVisible());
  EXPECT_EQ(Tab().MoreButton().text(), "Less");
  Tab().CaseSensitive().setChecked(true);
  StartSearch("CSS");
  ASSERT_TRUE(WaitUntilIdle());
  // With case sensitivity on, only Zeta holds "CSS", so a single row remains.
  ASSERT_EQ(Tab().Results().topLevelItemCount(), 1);
  QTreeWidget& results = Tab().Results();
  const QPoint at = results.visualItemRect(results.topLevelItem(0)).center();
  // The click selects the row, and the double click at the same point then opens it.
  QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(results.viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(Shown(), FileUrl(Root("few/Zeta.htm")));
  ASSERT_FALSE(view_->Scripts().empty());
  // The marking script carries the phrase, true for the case-sensitive option, two further false
  // flags and the highlight style.
  EXPECT_TRUE(view_->Scripts().back().contains(R"(["CSS",true,false,false,"background-color: Lime; font-weight: bolder;"])"));
  // Another page loads without marks.
  const size_t scripts = view_->Scripts().size();
  Window().ShowAddress("a.htm");
  // An unchanged script count shows that a page opened another way gets no marks.
  EXPECT_EQ(view_->Scripts().size(), scripts);

  QTest::mouseClick(&Tab().MoreButton(), Qt::LeftButton);
  EXPECT_FALSE(Tab().OptionsGroup().isVisible());
  // The options and phrase are kept in help.cfg.
  Window().close();
  window_.reset();
  EXPECT_EQ(Tab().PhraseBox().currentText(), "CSS");
  EXPECT_TRUE(Tab().CaseSensitive().isChecked());
}

}  // namespace
}  // namespace stylewick
