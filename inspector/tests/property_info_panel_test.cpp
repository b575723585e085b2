/*
 * Checks the panel that shows one PropertyInfo, as built by DescribeProperty from a loaded
 * dictionary and a browser table. The fixture loads the test dictionary and a three-browser table,
 * then shows a 400×300 panel before each test. Tests compare the grabbed picture with the cells
 * PropertyInfoPage lays out, and check the accessible description, the drawing of an unknown name,
 * the ways to ask for more information, and focus and wheel scrolling. The last test uses the
 * shipped level and table, and can save pictures to a folder.
 */
#include "inspector/property_info_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "engine/document.h"
#include "engine/spec_file.h"
#include "inspector/property_info_page.h"

namespace stylewick {
namespace {

// One browser per support mark, so each column holds one mark.
constexpr const char* kTable = R"(
@browsers { chrome: Chrome; firefox: Firefox for Android; safari: Safari; }
margin { browser-support-full: chrome; browser-support-partial: firefox; baseline: low; baseline-low-date: 2024-03-05; }
)";

using Panel = ::stylewick::PropertyInfoPanel;

// Named as the widget, so the suite is "PropertyInfoPanel".
class PropertyInfoPanel : public ::testing::Test {
protected:
  PropertyInfoPanel() {
    LoadDictionary(document, STYLEWICK_TEST_DATA "/inspector.lex");
    browsers.LoadFromText(kTable);
    panel.resize(400, 300);
    panel.show();
    // Grabbing is only meaningful once the window is exposed, so each test starts after that.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }

  PropertyInfo Describe(const char* name) const {
    // "Fixture Level" is the level name that the description of an unknown name cites.
    return DescribeProperty(name, &document.Dictionary().Dictionary(), browsers, "Fixture Level");
  }

  // The picture as the screen shows it, in logical pixels.
  QImage Grabbed() {
    QImage image = panel.widget()->grab().toImage();
    // Scaling to the device-independent size lets PropertyInfoPage's logical rectangles index the
    // image directly at any pixel ratio.
    return image.scaled(image.deviceIndependentSize().toSize());
  }

  TCssRoot document;
  TBrowserList browsers;
  Panel panel;
};

// Whether a cell holds more than its background (its mark), its edges aside.
bool HoldsAMark(const QImage& image, const QRect& cell) {
  // The three-pixel inset skips the cell's border; any pixel that differs from the inset's
  // top-left corner counts as a mark.
  const QRect inside = cell.adjusted(3, 3, -3, -3);
  const QRgb background = image.pixel(inside.topLeft());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (image.pixel(x, y) != background) return true;
  return false;
}

TEST_F(PropertyInfoPanel, MarksEachBrowsersSupportInItsColumn) {
  const PropertyInfo info = Describe("margin");
  panel.ShowProperty(info);
  EXPECT_EQ(panel.Picture().deviceIndependentSize().width(), PropertyInfoPage::kWidth);
  EXPECT_GE(panel.Picture().deviceIndependentSize().height(), PropertyInfoPage::kMinimumHeight);
  // The picture is drawn at the panel's own pixel ratio, so it is not scaled on screen.
  EXPECT_DOUBLE_EQ(panel.Picture().devicePixelRatio(), panel.devicePixelRatioF());

  const QImage image = Grabbed();
  ASSERT_EQ(image.width(), PropertyInfoPage::kWidth);
  const PropertyInfoPage page(info);
  // The columns for Full, Partial and None have green, yellow and red tints; each browser row must
  // have a mark only in the column of its own support, so here Chrome's row marks Full, Firefox
  // for Android's Partial and Safari's None.
  const BrowserSupport columns[] = {BrowserSupport::Full, BrowserSupport::Partial, BrowserSupport::None};
  const QRgb backgrounds[] = {qRgb(0xE6, 0xFF, 0xE6), qRgb(0xFF, 0xFF, 0xDC), qRgb(0xFF, 0xE6, 0xE6)};
  ASSERT_EQ(info.Browsers.size(), 3u);
  for (size_t row = 0; row < info.Browsers.size(); ++row) {
    for (int c = 0; c < 3; ++c) {
      const QRect cell = page.MarkCell(row, columns[c]);
      ASSERT_TRUE(image.rect().contains(cell));
      // Two pixels inside the cell's corner is the background, clear of the border.
      EXPECT_EQ(image.pixel(cell.topLeft() + QPoint(2, 2)), backgrounds[c]) << "row " << row << " column " << c;
      EXPECT_EQ(HoldsAMark(image, cell), info.Browsers[row].Support == columns[c]) << "row " << row << " column " << c;
    }
  }
}

TEST_F(PropertyInfoPanel, AccessibleDescriptionSaysTheSupport) {
  panel.ShowProperty(Describe("margin"));
  EXPECT_EQ(panel.objectName(), "PropertyInfoPanel");
  EXPECT_EQ(panel.accessibleName(), "Property information");
  const QString said = panel.accessibleDescription();
  EXPECT_TRUE(said.contains("Space outside the border")) << said.toStdString();
  EXPECT_TRUE(said.contains("Chrome: full support")) << said.toStdString();
  EXPECT_TRUE(said.contains("Firefox for Android: partial support")) << said.toStdString();
  EXPECT_TRUE(said.contains("Safari: no support")) << said.toStdString();
  EXPECT_TRUE(said.contains("Baseline: newly available since 2024-03-05")) << said.toStdString();

  // "colr" is not in the dictionary, so the description names the level that lacks it.
  panel.ShowProperty(Describe("colr"));
  EXPECT_TRUE(panel.accessibleDescription().contains("not supported by Fixture Level"));
}

TEST_F(PropertyInfoPanel, UnknownNameIsDrawnWithoutATable) {
  panel.ShowProperty(Describe("colr"));
  const QImage image = Grabbed();
  // With no table, MarkCell gives an empty rectangle.
  EXPECT_EQ(PropertyInfoPage(panel.Shown()).MarkCell(0, BrowserSupport::Full), QRect());
  // The question picture's disc at (8, 8) and some red writing below the heading.
  EXPECT_NE(image.pixel(11, 16), qRgb(255, 255, 255));
  bool red = false;
  // The scan stops at the first clearly red pixel in the area below the heading.
  for (int y = 30; y < 80 && !red; ++y)
    for (int x = 8; x < 200 && !red; ++x) {
      const QColor colour = image.pixelColor(x, y);
      red = colour.red() > 150 && colour.green() < 80 && colour.blue() < 80;
    }
  EXPECT_TRUE(red);
}

TEST_F(PropertyInfoPanel, DoubleClickAndMenuAskForMoreInfo) {
  panel.ShowProperty(Describe("margin"));
  QSignalSpy asked(&panel, &Panel::moreInfoRequested);
  QTest::mouseDClick(panel.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(asked.count(), 1);

  // The zero timer runs from the event loop while the menu is up, triggers "More info" and closes
  // the menu, so sendEvent can return and the count can be checked.
  QTimer::singleShot(0, [] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        if (action->text() == "More info") action->trigger();
      menu->close();
    }
  });
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(50, 50), panel.viewport()->mapToGlobal(QPoint(50, 50)));
  QApplication::sendEvent(panel.viewport(), &menuEvent);
  EXPECT_EQ(asked.count(), 2);
}

TEST_F(PropertyInfoPanel, ClickTakesFocusAndWheelScrollsFivePixelsANotch) {
  panel.ShowProperty(Describe("margin"));
  QTest::mouseClick(panel.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(panel.window()->focusWidget(), &panel);

  QScrollBar* bar = panel.verticalScrollBar();
  // The content must scroll more than 20 pixels for every step below to fit.
  ASSERT_GT(bar->maximum(), 20);
  auto wheel = [&](int angle) {
    const QPointF at(50, 50);
    QWheelEvent event(at, panel.viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel.viewport(), &event);
  };
  // Each notch of 120 scrolls 5 pixels: 0 → 5, then two notches → 15, two half notches → 20, and
  // one notch up → 15.
  wheel(-120);
  EXPECT_EQ(bar->value(), 5);
  wheel(-240);
  EXPECT_EQ(bar->value(), 15);
  wheel(-60);  // half a notch waits for the other half
  EXPECT_EQ(bar->value(), 15);
  wheel(-60);
  EXPECT_EQ(bar->value(), 20);
  wheel(120);
  EXPECT_EQ(bar->value(), 15);
}

// The shipped level and table; with STYLEWICK_SHOTS naming a folder the
// pictures are written there to be looked at.
TEST_F(PropertyInfoPanel, ShippedDisplayProperty) {
  TCssRoot shipped;
  LoadDictionary(shipped, STYLEWICK_SOURCE_DIR "/data/css/CSS Level 3.lex");
  TBrowserList table;
  ASSERT_TRUE(table.Load(STYLEWICK_SOURCE_DIR "/data/css/browsers.all"));
  const TAttributesList& level = shipped.Dictionary().Dictionary();

  const PropertyInfo display = DescribeProperty("display", &level, table, "CSS Level 3");
  panel.ShowProperty(display);
  ASSERT_TRUE(display.HasRecord);
  EXPECT_TRUE(panel.accessibleDescription().contains("Safari on iOS: full support"));
  const QImage image = Grabbed();
  // The last browser row of the shipped table is expected to hold a full-support mark for display.
  const QRect lastRow = PropertyInfoPage(display).MarkCell(display.Browsers.size() - 1, BrowserSupport::Full);
  ASSERT_TRUE(image.rect().contains(lastRow));
  EXPECT_TRUE(HoldsAMark(image, lastRow));

  const QString shots = qEnvironmentVariable("STYLEWICK_SHOTS");
  // Without STYLEWICK_SHOTS, the test ends after the checks.
  if (shots.isEmpty()) return;
  QDir().mkpath(shots);
  EXPECT_TRUE(image.save(shots + "/property-info.png"));
  panel.ShowProperty(DescribeProperty("colr", &level, table, "CSS Level 3"));
  EXPECT_TRUE(Grabbed().save(shots + "/property-info-unknown.png"));
  // Every mark, at twice the pixel ratio, to judge the drawings.
  EXPECT_TRUE(PropertyInfoPage(Describe("margin")).Render(2).save(shots + "/property-info-marks@2x.png"));
}

}  // namespace
}  // namespace stylewick
