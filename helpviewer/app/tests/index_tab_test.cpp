// The "Index" tab inside a window with a fake page view.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "helpviewer/app/index_tab.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/tests/help_window_fixture.h"

namespace stylewick {
namespace {

// Adds a keyword list and replaces the fixture's index with one more entry, c.htm#part for "word",
// so a search with a single hit can show a page with its anchor.
class IndexTabTest : public HelpWindowFixture {
public:
  IndexTabTest() {
    Write(Root("keywords.txt"), "alpha\nbeta\nbeta two\nword\n");
    Write(Root("index.txt"), "a.htm=\"alpha\",\"beta\"\nb.htm=\"beta two\"\nc.htm#part=\"word\"\n");
  }
  IndexTab& Tab() { return Window().Navigation().Index(); }
  // Clears the box and types key by key, so the tab reacts as it would to typing rather than to
  // text set directly.
  void Type(const QString& text) {
    Tab().SearchBox().setFocus();
    Tab().SearchBox().lineEdit()->clear();
    QTest::keyClicks(Tab().SearchBox().lineEdit(), text);
  }
  // Clicks the one item that matches the keyword exactly; when twice is set, a double click
  // follows at the same point.
  void Click(const QString& keyword, bool twice) {
    QListWidget& list = Tab().Keywords();
    const auto found = list.findItems(keyword, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QPoint at = list.visualItemRect(found[0]).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  }
};

// Typing selects the first keyword that begins with the text regardless of case, so "BE" selects
// beta. A search with one hit shows that page and keeps its anchor. More hits show the runtime
// results page, and so does whole words with "ord", which is not a whole word of "word".
TEST_F(IndexTabTest, SearchesWhatTheBoxHolds) {
  struct Case {
    const char* name;
    std::function<void(IndexTabTest&)> act;
    QString boxText;
    QString selectedKeyword;  // empty: no selection asked
    QUrl shown;               // empty: nothing shown
  };
  const QUrl results = FileUrl(folder_.Path("runtime/results.htm"));
  const std::vector<Case> cases = {
      {"typing selects the first keyword it begins", [](IndexTabTest& t) { t.Type("BE"); }, "BE", "beta", {}},
      {"typing nothing known keeps the selection", [](IndexTabTest& t) { t.Type("zz"); }, "zz", "", {}},
      {"a click copies the keyword", [](IndexTabTest& t) { t.Click("beta two", false); }, "beta two", "beta two", {}},
      {"a double click also searches", [](IndexTabTest& t) { t.Click("alpha", true); }, "alpha", "alpha",
       FileUrl(Root("a.htm"))},
      {"one hit is shown directly, anchor kept",
       [](IndexTabTest& t) {
         t.Type("word");
         t.Tab().Go();
       },
       "word", "word", [&] { QUrl u = FileUrl(Root("c.htm")); u.setFragment("part"); return u; }()},
      {"several hits show the results page",
       [](IndexTabTest& t) {
         t.Type("beta");
         QTest::mouseClick(&t.Tab().GoButton(), Qt::LeftButton);
       },
       "beta", "beta", results},
      {"whole words checks both sides",
       [](IndexTabTest& t) {
         t.Tab().WholeWords().setChecked(true);
         t.Type("ord");
         t.Tab().Go();
       },
       "ord", "", results},
      {"case sensitive misses other cases",
       [](IndexTabTest& t) {
         t.Tab().CaseSensitive().setChecked(true);
         t.Type("ALPHA");
         t.Tab().Go();
       },
       "ALPHA", "alpha", results},
      {"the web source asks the search engine",
       [](IndexTabTest& t) {
         t.Tab().SourceBox().setCurrentIndex(IndexTab::Web);
         t.Type("grid");
         t.Tab().Go();
       },
       "grid", "", QUrl("https://www.google.com/search?q=%22grid%22")},
      {"an empty box searches nothing", [](IndexTabTest& t) { t.Tab().Go(); }, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a fresh window, so check boxes, the source and the box text never carry
    // over.
    window_.reset();
    ShowExposed();
    Window().Navigation().ShowTab(&Tab());
    c.act(*this);
    EXPECT_EQ(Tab().SearchBox().currentText(), c.boxText);
    if (!c.selectedKeyword.isEmpty()) {
      ASSERT_NE(Tab().Keywords().currentItem(), nullptr);
      EXPECT_EQ(Tab().Keywords().currentItem()->text(), c.selectedKeyword);
    }
    // An empty expected address means the fake view saw no navigation at all.
    if (c.shown.isEmpty()) EXPECT_TRUE(view_->Navigations().empty());
    else EXPECT_EQ(Shown().toString(), c.shown.toString());
  }
}

// Choosing the web source hides the keyword list, and choosing local shows it again. The search
// box keeps its entries newest first without repeats, so alpha, beta, alpha and then a "-s word"
// request give word, alpha, beta.
TEST_F(IndexTabTest, WebSourceHidesTheKeywordsAndSearchesKeepTheirEntries) {
  ShowExposed();
  Window().Navigation().ShowTab(&Tab());
  EXPECT_TRUE(Tab().Keywords().isVisible());
  Tab().SourceBox().setCurrentIndex(IndexTab::Web);
  EXPECT_FALSE(Tab().Keywords().isVisible());
  Tab().SourceBox().setCurrentIndex(IndexTab::Local);
  EXPECT_TRUE(Tab().Keywords().isVisible());

  for (const char* query : {"alpha", "beta", "alpha"}) {
    Type(query);
    Tab().Go();
  }
  Window().ActOnArguments({"-s", "word"});
  QStringList entries;
  for (int row = 0; row < Tab().SearchBox().count(); ++row) entries << Tab().SearchBox().itemText(row);
  EXPECT_EQ(entries, QStringList({"word", "alpha", "beta"}));
  // Kept between runs.
  Window().close();
  // After this reset, the next Tab() builds a new window, which must read the same entries back.
  window_.reset();
  QStringList again;
  for (int row = 0; row < Tab().SearchBox().count(); ++row) again << Tab().SearchBox().itemText(row);
  EXPECT_EQ(again, entries);
}

}  // namespace
}  // namespace stylewick
