/*
 * Checks how icons are found for the window's actions. The shipped icon theme in the source tree
 * fills in any icon the desktop theme lacks, while the desktop theme still wins for icons it has.
 * Installing the fallback twice adds its folders once, and every shipped file is listed in the
 * theme's index, square and visibly drawn. The fixture points the global QIcon theme settings at a
 * private temporary folder for each test and puts the saved settings back in TearDown.
 * Parameterised suites run over three desktop setups, a list of action names, and every shipped
 * file found by walking the theme folder.
 */
#include "editor/app/theme_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include "editor/app/main_actions.h"

namespace stylewick {
namespace {

const QString kSourceFolder = QStringLiteral(STYLEWICK_SOURCE_DIR);
// The shipped theme's own folder: kShippedIconTheme inside the shipped icon folder of the source
// tree.
const QString kShippedTheme = QDir(ShippedIconFolder(kSourceFolder)).filePath(kShippedIconTheme);

// Every icon file of the shipped theme, relative to its folder.
std::vector<std::string> ShippedIconFiles() {
  std::vector<std::string> files;
  // Walks the folder and its subfolders for SVG and PNG files, keeping each path relative to the
  // theme folder.
  QDirIterator it(kShippedTheme, {"*.svg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.push_back(QDir(kShippedTheme).relativeFilePath(it.next()).toStdString());
  // Sorted so the parameter list, and the test names built from it, come out in the same order on
  // every run.
  std::sort(files.begin(), files.end());
  return files;
}

// Full path of the first shipped file whose name before its last dot equals iconName, for example
// "edit-copy.svg" for "edit-copy"; empty when nothing matches. The folder is scanned again on
// every call.
QString ShippedFileOf(const QString& iconName) {
  for (const std::string& file : ShippedIconFiles())
    if (QFileInfo(QString::fromStdString(file)).completeBaseName() == iconName)
      return QDir(kShippedTheme).filePath(QString::fromStdString(file));
  return {};
}

// Share of the pixels that are more opaque than not: a blank or nearly
// blank picture is no icon.
double CoveredShare(const QImage& image) {
  // A null image counts as fully blank.
  if (image.isNull()) return 0;
  // Converted so that qAlpha reads a real alpha channel whatever the source format.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int covered = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) covered += qAlpha(argb.pixel(x, y)) >= 128;
  // For a 16 by 16 image of 256 pixels, the 0.1 limit needs at least 26 covered pixels.
  return double(covered) / (argb.width() * argb.height());
}

constexpr double kMinCoveredShare = 0.1;
// 16 is the files' own size; 22 makes each icon scale.
const int kSizes[] = {16, 22};

// Writes a desktop theme into folder: Inherits=hicolor, as the common themes
// do, and a single icon, edit-copy, painted in one colour.
void WriteDesktopTheme(const QString& folder, const QString& name, QColor copyColor) {
  // The index declares one fixed 16-pixel folder, and the solid colour lets a test tell this
  // file's pixels from a shipped icon's.
  QDir(folder).mkpath(name + "/16x16/actions");
  QFile index(QDir(folder).filePath(name + "/index.theme"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=Desktop\nInherits=hicolor\nDirectories=16x16/actions\n\n"
              "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
  QImage copy(16, 16, QImage::Format_ARGB32);
  copy.fill(copyColor);
  ASSERT_TRUE(copy.save(QDir(folder).filePath(name + "/16x16/actions/edit-copy.png")));
}

// The icon settings are global: each test starts with a desktop whose theme
// search path is a folder of its own (empty unless the test fills it) and
// puts the settings back afterwards.
class ThemeIconsTest : public ::testing::Test {
protected:
  // Only the test's own empty folder is searched for themes, and the fallback paths and names are
  // cleared, so themes installed on the machine cannot answer.
  void SetUp() override {
    ASSERT_TRUE(desktop.isValid());
    QIcon::setThemeSearchPaths({desktop.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setFallbackThemeName({});
    QIcon::setThemeName({});
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(savedThemePaths);
    QIcon::setFallbackSearchPaths(savedFallbackPaths);
    QIcon::setFallbackThemeName(savedFallbackTheme);
    QIcon::setThemeName(savedTheme);
  }

  QTemporaryDir desktop;
  QMainWindow window;
  // MainActions is built on the window so the tests see the real action list.
  MainActions actions{&window};

private:
  // These members are set when the fixture is constructed, before SetUp changes the global
  // settings, so they hold the values TearDown puts back.
  const QStringList savedThemePaths = QIcon::themeSearchPaths();
  const QStringList savedFallbackPaths = QIcon::fallbackSearchPaths();
  const QString savedFallbackTheme = QIcon::fallbackThemeName();
  const QString savedTheme = QIcon::themeName();
};

// How the desktop looks when the shipped set has to answer.
struct DesktopCase {
  const char* Label;
  const char* ThemeName;  // empty: no desktop theme at all
  bool ThemeInstalled;    // the theme's folder exists (with edit-copy only)
};

// Lets gtest print a case by its label in failure messages instead of its raw bytes.
void PrintTo(const DesktopCase& desktopCase, std::ostream* out) { *out << desktopCase.Label; }

class ThemeIconsFallbackTest : public ThemeIconsTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(ThemeIconsFallbackTest, EveryMappedActionGetsTheShippedIcon) {
  const DesktopCase& desktopCase = GetParam();
  if (desktopCase.ThemeInstalled) WriteDesktopTheme(desktop.path(), desktopCase.ThemeName, Qt::magenta);
  QIcon::setThemeName(QString::fromUtf8(desktopCase.ThemeName));
  InstallFallbackIcons(kSourceFolder);

  SetActionIcons(actions.All());
  int mapped = 0;
  for (QAction* action : actions.All()) {
    const QString iconName = IconNameOfAction(action->objectName());
    // Actions without an icon name are skipped, and so is edit-copy when the desktop theme
    // provides it, because that icon must come from the desktop.
    if (iconName.isEmpty() || (desktopCase.ThemeInstalled && iconName == "edit-copy")) continue;
    ++mapped;
    SCOPED_TRACE((action->objectName() + " -> " + iconName).toStdString());
    const QString shipped = ShippedFileOf(iconName);
    ASSERT_FALSE(shipped.isEmpty()) << "no shipped icon";
    ASSERT_FALSE(action->icon().isNull());
    for (int size : kSizes) {
      SCOPED_TRACE(size);
      const QImage image = action->icon().pixmap(size, size).toImage();
      EXPECT_EQ(image.size(), QSize(size, size));
      EXPECT_GE(CoveredShare(image), kMinCoveredShare);
      // Pixel equality with the shipped file drawn at the same size shows that the icon came from
      // the shipped set.
      EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                QIcon(shipped).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
  }
  // At least 25 mapped actions must be checked, so the loop cannot pass by checking almost
  // nothing.
  EXPECT_GE(mapped, 25);
}

// Three desktops: no theme name at all, a name with no folder behind it, and a folder that holds
// only edit-copy.
INSTANTIATE_TEST_SUITE_P(Desktops, ThemeIconsFallbackTest,
                         ::testing::Values(DesktopCase{"NoTheme", "", false},
                                           DesktopCase{"ThemeNotInstalled", "desktop", false},
                                           DesktopCase{"ThemeWithoutTheIcon", "desktop", true}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST_F(ThemeIconsTest, TheDesktopThemeAnswersFirst) {
  WriteDesktopTheme(desktop.path(), "desktop", Qt::magenta);
  QIcon::setThemeName("desktop");
  InstallFallbackIcons(kSourceFolder);
  const QImage copy = QIcon::fromTheme("edit-copy").pixmap(16, 16).toImage();
  ASSERT_FALSE(copy.isNull());
  // The centre pixel is the desktop file's magenta, and installing the fallback leaves the theme
  // name as it was.
  EXPECT_EQ(copy.pixelColor(8, 8), QColor(Qt::magenta));
  EXPECT_EQ(QIcon::themeName(), "desktop");
}

TEST_F(ThemeIconsTest, InstallingTwiceAddsTheShippedFoldersOnce) {
  InstallFallbackIcons(kSourceFolder);
  InstallFallbackIcons(kSourceFolder);
  // The search paths are exactly the desktop folder and the shipped folder, each once and in that
  // order.
  EXPECT_EQ(QIcon::themeSearchPaths(), QStringList({desktop.path(), ShippedIconFolder(kSourceFolder)}));
  EXPECT_EQ(QIcon::fallbackThemeName(), kShippedIconTheme);
}

TEST_F(ThemeIconsTest, SetActionIconsLeavesActionsWithoutANameAlone) {
  InstallFallbackIcons(kSourceFolder);
  QAction unnamed("Unnamed");
  QAction own("Own");
  own.setObjectName("actNewFrom");
  const QIcon ownIcon = QIcon(ShippedFileOf("dialog-information"));
  own.setIcon(ownIcon);
  SetActionIcons({&unnamed, &own});
  // An action without an object name gets no icon.
  EXPECT_TRUE(unnamed.icon().isNull());
  // The same cache key shows that the icon set before the call was kept and not replaced.
  EXPECT_EQ(own.icon().cacheKey(), ownIcon.cacheKey());
}

// The actions of the file, edit, search and view commands a toolbar shows.
class ThemeIconsActionTest : public ThemeIconsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ThemeIconsActionTest, ActionOfTheWindowHasAStandardIcon) {
  QAction* action = actions.Action(GetParam());
  ASSERT_TRUE(action) << "no such action in the window";
  const QString iconName = IconNameOfAction(GetParam());
  // An empty name would mean that no standard icon is mapped to the action.
  EXPECT_FALSE(iconName.isEmpty());
  // Lower-case words joined by hyphens, as the naming list has them.
  EXPECT_TRUE(QRegularExpression("^[a-z]+(-[a-z]+)*$").match(iconName).hasMatch()) << iconName.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Actions, ThemeIconsActionTest,
                         ::testing::Values("actNew", "actOpen", "actOpenURL", "actSave", "actSaveAs", "actClose",
                                           "actPrint", "actPrintPreview", "actFileProperties", "actExit", "actUndo",
                                           "actRedo", "actCut", "actCopy", "actPaste", "actDelete", "actSelectAll",
                                           "actFind", "actReplace", "actGotoLine", "actAddBookmark", "actFullscreen",
                                           "actIndentBlock", "actUnindentblock", "actCheckSyntax", "actSettings"));

TEST(ThemeIconsIndexTest, IndexThemeListsTheFoldersOfEveryIcon) {
  // index.theme is read as an INI file; QSettings returns the comma-separated Directories value as
  // a list.
  QSettings index(QDir(kShippedTheme).filePath("index.theme"), QSettings::IniFormat);
  ASSERT_EQ(index.status(), QSettings::NoError);
  EXPECT_FALSE(index.value("Icon Theme/Name").toString().isEmpty());
  const QStringList folders = index.value("Icon Theme/Directories").toStringList();
  ASSERT_FALSE(folders.isEmpty());
  for (const QString& folder : folders) {
    SCOPED_TRACE(folder.toStdString());
    EXPECT_TRUE(QDir(kShippedTheme).exists(folder));
    EXPECT_GT(index.value(folder + "/Size").toInt(), 0);
    // Each listed folder must exist, have a positive size and have one of the three types the icon
    // theme format allows.
    EXPECT_TRUE(QStringList({"Fixed", "Scalable", "Threshold"}).contains(index.value(folder + "/Type").toString()));
  }
  QSet<QString> names;
  for (const std::string& file : ShippedIconFiles()) {
    const QFileInfo info(QString::fromStdString(file));
    // info.path() is the file's folder relative to the theme, and it must be one of the listed
    // Directories.
    EXPECT_TRUE(folders.contains(info.path())) << file << " lies outside the listed folders";
    // Names must be unique across folders, because ShippedFileOf returns only the first file with
    // a given name.
    EXPECT_FALSE(names.contains(info.completeBaseName())) << file << " is there twice";
    names.insert(info.completeBaseName());
  }
}

class ThemeIconsFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ThemeIconsFileTest, FileLoadsAsASquareVisibleIcon) {
  const QString path = QDir(kShippedTheme).filePath(QString::fromStdString(GetParam()));
  QImageReader reader(path);
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  // Every shipped file must be 16 by 16 at its own size, SVG files included.
  EXPECT_EQ(reader.size(), QSize(16, 16));
  const QIcon icon(path);
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_GE(CoveredShare(image), kMinCoveredShare);
  }
}

// ValuesIn runs the scan when the tests are registered, so each file found gets a test of its own.
INSTANTIATE_TEST_SUITE_P(Shipped, ThemeIconsFileTest, ::testing::ValuesIn(ShippedIconFiles()),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Test names allow only letters, digits and underscores, so every other
                           // character becomes '_'; "16x16/actions/edit-copy.svg" would become
                           // "16x16_actions_edit_copy_svg".
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace stylewick
