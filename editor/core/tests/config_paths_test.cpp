/*
 * Tests how folders are chosen: the user config folder from environment variables, specification
 * files under the data folder, and which copy of a config file is read versus written.
 */
#include "editor/core/config/config_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "config_test_fixture.h"
#include "services/tests/scoped_environment.h"
#include "services/user_folders.h"

namespace stylewick {
namespace {

TEST(ConfigPaths, TheUserConfigFolderFollowsTheEnvironment) {
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    const char* folder;
  };
  // STYLEWICK_CONFIG_DIR wins when it is not empty. An empty one falls through to XDG_CONFIG_HOME
  // plus "/stylewick". A relative XDG_CONFIG_HOME is ignored in favour of HOME plus
  // "/.config/stylewick".
  const Case cases[] = {
      {"/tmp/own", "/x", "/h", "/tmp/own"},
      {"", "/x", "/h", "/x/stylewick"},
      {nullptr, "relative", "/h", "/h/.config/stylewick"},
      {nullptr, nullptr, "/h", "/h/.config/stylewick"},
  };
  for (const Case& c : cases) {
    // Each ScopedEnvironment holds its variable only for one loop pass.
    ScopedEnvironment own("STYLEWICK_CONFIG_DIR", c.own);
    ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(UserConfigFolder(), c.folder);
  }
}

TEST(ConfigPaths, SpecificationFilesComeFromTheDataFolder) {
  TemporaryFolder temp;
  ConfigPaths paths("/c", temp.Path("build/bin"));
  // Specification files sit under "data/css" inside the data folder.
  EXPECT_EQ(paths.SpecificationFile("CSS Level 3.lex"), temp.Path("build/bin/data/css/CSS Level 3.lex"));
}

TEST(ConfigPaths, ReadingPrefersTheUsersCopyToTheShippedOne) {
  TemporaryFolder temp;
  ConfigPaths paths(temp.Path("config"), temp.Path("data"));
  // With neither copy present, the user's path is still returned.
  EXPECT_EQ(paths.ReadableFile("config.ks"), temp.Path("config/config.ks"));
  std::filesystem::create_directories(temp.Path("data/data"));
  // A shipped copy in the data folder's "data" subfolder is read when the user has none.
  WriteFileAtomically(temp.Path("data/data/config.ks"), "");  // shipped beside data/css/
  EXPECT_EQ(paths.ReadableFile("config.ks"), temp.Path("data/data/config.ks"));
  std::filesystem::create_directories(temp.Path("config"));
  WriteFileAtomically(temp.Path("config/config.ks"), "");
  // Once the user has a copy, it wins over the shipped one.
  EXPECT_EQ(paths.ReadableFile("config.ks"), temp.Path("config/config.ks"));
  // Writes always go to the user's folder, whatever exists.
  EXPECT_EQ(paths.ConfigFile("config.ks"), temp.Path("config/config.ks"));
}

}  // namespace
}  // namespace stylewick
