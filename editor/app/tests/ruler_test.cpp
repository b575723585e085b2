// The column ruler as a person sees it in the main window: over the text,
// numbered with the columns under it, moved and hidden with its buttons.

#include "editor/app/column_ruler.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "editor/app/main_actions.h"
#include "editor/app/position_marker_painter.h"
#include "editor/app/tests/main_window_fixture.h"

namespace stylewick {
namespace {

using Base = QsciScintillaBase;

const char* const kSheet =
    "body { margin: 0; padding: 0; font-family: serif }\n"
    "h1, h2 { color: navy; border-bottom: 1px solid silver }\n"
    ".note { background: #ffffe0; padding: 4px 8px }\n";

class RulerTest : public MainWindowTest {
protected:
  RulerTest() {
    EditorConfiguration settings;
    settings.EditorFontName = "DejaVu Sans Mono";
    settings.EditorFontSize = 11;
    Editor().ApplyEditorSettings(settings);
    Editor().SetUtf8Text(kSheet);
    Settle();
  }

  ColumnRuler& Ruler() const { return window->Ruler(); }
  int LayoutIndex(QWidget* widget) const { return widget->parentWidget()->layout()->indexOf(widget); }
  // The left edge of column (from 1) of the first line, in the ruler's coordinates.
  int ColumnLeft(int column) const {
    const int x = int(Editor().SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, long(column - 1)));
    return Editor().viewport()->mapTo(window.get(), QPoint(x, 0)).x() - Ruler().mapTo(window.get(), QPoint()).x();
  }
  static const RulerLabel* Label(const RulerLayout& layout, const std::string& text) {
    for (const RulerLabel& label : layout.Labels)
      if (label.Text == text) return &label;
    return nullptr;
  }
};

TEST_F(RulerTest, IsShownJustAboveTheEditorWithItsViewAction) {
  ASSERT_TRUE(Ruler().isVisible());
  EXPECT_EQ(Ruler().accessibleName(), "Horizontal ruler");
  EXPECT_EQ(LayoutIndex(&Ruler()) + 1, LayoutIndex(&Editor()));
  EXPECT_EQ(Ruler().geometry().bottom() + 1, Editor().geometry().top());
  EXPECT_EQ(Ruler().width(), Editor().width());
  EXPECT_EQ(Ruler().height(), RulerLayout::kHeight);
  // View › "Horizontal ruler", checked, just before "Move lineal".
  const QList<QAction*> view = window->Actions().Menu("View")->actions();
  const qsizetype at = view.indexOf(Ruler().VisibleAction());
  ASSERT_GE(at, 0);
  EXPECT_EQ(view.value(at + 1), window->Actions().Action("actSwitchLineal"));
  EXPECT_TRUE(Ruler().VisibleAction()->isChecked());
}

TEST_F(RulerTest, NumbersTheColumnsUnderIt) {
  const RulerLayout layout = Ruler().Layout();
  const RulerLabel* zero = Label(layout, "0");
  const RulerLabel* ten = Label(layout, "10");
  const RulerLabel* twenty = Label(layout, "20");
  ASSERT_TRUE(zero && ten && twenty);
  EXPECT_EQ(zero->CentreX, ColumnLeft(1));
  EXPECT_EQ(ten->CentreX, ColumnLeft(11));
  EXPECT_NEAR(twenty->CentreX, ColumnLeft(21), 1);  // a column may be a fraction of a pixel wider
  EXPECT_EQ(layout.Ticks.front().X, ColumnLeft(1));
  EXPECT_EQ(layout.Ticks[10].X, ten->CentreX);
  EXPECT_EQ(layout.Ticks[10].Length, RulerTick::Size::Long);

  const QImage shot = Ruler().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb gutter = shot.pixel(layout.Ticks[0].X + 1, 29);  // inside column 1, under its label
  auto drawn = [&](int fromX, int toX, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y)
      for (int x = fromX; x <= toX; ++x)
        if (shot.pixel(x, y) != gutter) return true;
    return false;
  };
  EXPECT_TRUE(drawn(ten->CentreX - 3, ten->CentreX + 3, 2, 17)) << "the label 10";
  EXPECT_TRUE(drawn(ten->CentreX, ten->CentreX, 19, 29)) << "the long tick";
  EXPECT_EQ(shot.pixel(ten->CentreX, 25), qRgb(0x80, 0x80, 0x80));
  // Between two ticks, nothing.
  EXPECT_FALSE(drawn(layout.Ticks[1].X + 1, layout.Ticks[2].X - 1, 19, 30));

  if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty())
    Paint().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("ruler.png")));
}

TEST_F(RulerTest, ScrollingSidewaysMovesTheTicks) {
  Editor().SetUtf8Text(std::string(300, 'x') + " { }\n");
  Settle();  // the analysis of the new text is done with the view
  const int unit = int(Editor().SendScintilla(Base::SCI_TEXTWIDTH, Base::STYLE_DEFAULT, "T"));
  ASSERT_GT(unit, 0);
  Paint();  // the editor learns how wide its text is as it paints
  // Half a column into column 8, whose tick (numbered 7, counted from there)
  // lies over the gutter and is left out: column 9 has the first one shown.
  Editor().SendScintilla(Base::SCI_SETXOFFSET, 7 * unit + unit / 2);
  ASSERT_EQ(int(Editor().SendScintilla(Base::SCI_GETXOFFSET)), 7 * unit + unit / 2);
  const RulerLayout layout = Ruler().Layout();
  EXPECT_EQ(layout.Ticks.front().X, ColumnLeft(9));
  EXPECT_FALSE(Label(layout, "7"));
  const RulerLabel* label = Label(layout, "17");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->CentreX, ColumnLeft(18));
  Ruler().grab();
}

TEST_F(RulerTest, ItsButtonsMoveItBelowTheEditorAndHideIt) {
  QAbstractButton* move = Ruler().MoveButton();
  QAbstractButton* close = Ruler().CloseButton();
  EXPECT_EQ(move->toolTip(), "Move lineal");
  EXPECT_EQ(close->accessibleName(), "Hide ruler");
  EXPECT_EQ(close->cursor().shape(), Qt::PointingHandCursor);
  // Both over the gutter, left of the text.
  EXPECT_LT(move->geometry().right(), close->geometry().left());
  EXPECT_LE(close->geometry().right(), ColumnLeft(1));

  QTest::mouseClick(move, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(Ruler().OnBottom());
  EXPECT_TRUE(store.Window.RulerOnBottom);
  EXPECT_EQ(LayoutIndex(&Ruler()), LayoutIndex(&Editor()) + 1);
  EXPECT_EQ(Editor().geometry().bottom() + 1, Ruler().geometry().top());
  Ruler().grab();

  QTest::mouseClick(close, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(Ruler().isVisible());
  EXPECT_FALSE(store.Window.RulerVisible);
  EXPECT_FALSE(Ruler().VisibleAction()->isChecked());

  Ruler().VisibleAction()->trigger();
  EXPECT_TRUE(Ruler().isVisible());
  EXPECT_TRUE(store.Window.RulerVisible);
  window->Actions().Action("actSwitchLineal")->trigger();
  EXPECT_FALSE(Ruler().OnBottom());
  EXPECT_FALSE(store.Window.RulerOnBottom);

  // The settings read at the start win.
  store.Window.RulerOnBottom = true;
  store.Window.RulerVisible = false;
  Ruler().ApplySettings();
  EXPECT_TRUE(Ruler().OnBottom());
  EXPECT_FALSE(Ruler().isVisible());
  EXPECT_FALSE(Ruler().VisibleAction()->isChecked());
}

TEST_F(RulerTest, PointsAtTheMarkedColumn) {
  const int offset = 12;
  Editor().MarkPosition(offset, true);
  Settle();
  const int x = ColumnLeft(offset + 1);
  auto reddish = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; };
  auto arrowNear = [&](const QImage& shot, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y)
      for (int dx = -7; dx <= 7; ++dx)
        if (reddish(shot.pixel(x + dx, y))) return true;
    return false;
  };
  QImage shot = Ruler().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(arrowNear(shot, 14, 28));
  Ruler().SetOnBottom(true);
  shot = Ruler().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(arrowNear(shot, 1, 15));
  Editor().ClearMark();
  shot = Ruler().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_FALSE(arrowNear(shot, 0, RulerLayout::kHeight - 1));
}

}  // namespace
}  // namespace stylewick
