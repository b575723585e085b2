/*
 * Checks where the program looks for its data folder, given the folder the program runs from.
 */
#include "services/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(DataFolder, DataComesFromBesideTheProgramOrFromTheInstalledShareFolder) {
  TemporaryFolder temp;
  std::filesystem::create_directories(temp.Path("build/bin/data/css"));
  std::filesystem::create_directories(temp.Path("usr/bin"));
  // The program's folder is chosen when it holds data/css. Otherwise the answer is the
  // share/stylewick folder beside the bin folder's parent, whether or not that folder exists. A
  // trailing slash makes no difference.
  EXPECT_EQ(FindDataFolder(temp.Path("build/bin")), temp.Path("build/bin"));
  EXPECT_EQ(FindDataFolder(temp.Path("usr/bin")), temp.Path("usr/share/stylewick"));
  EXPECT_EQ(FindDataFolder(temp.Path("usr/bin/")), temp.Path("usr/share/stylewick"));
  EXPECT_EQ(SpecificationFolderOf(temp.Path("build/bin")), temp.Path("build/bin/data/css"));
}

}  // namespace
}  // namespace stylewick
