/*
 * Checks ReadFileBytes and WriteFileAtomically in a temporary folder made for each test. Contents
 * are compared byte for byte, and replacing a file must keep its permissions and leave no other
 * file. Writing through a symbolic link replaces the link's target. Failures throw FileError with
 * the file's name and the reason, and a size limit is applied even to devices that report no size.
 */
#include "services/file_io.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace stylewick {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at the same time apart;
    // TearDown removes the folder with everything in it.
    dir_ = fs::temp_directory_path() / ("stylewick-fileio-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(FileIo, WritesAndReadsBack) {
  // The explicit length keeps the embedded NUL and the byte after it, which a plain C string would
  // cut off.
  WriteFileAtomically(Path("a.css"), std::string("p{}\0x", 5));
  EXPECT_EQ(ReadFileBytes(Path("a.css")), std::string("p{}\0x", 5));
}

TEST_F(FileIo, ReplacingKeepsPermissionsAndLeavesNoTemporaryFile) {
  WriteFileAtomically(Path("a.css"), "old");
  ::chmod(Path("a.css").c_str(), 0640);
  WriteFileAtomically(Path("a.css"), "new");
  EXPECT_EQ(ReadFileBytes(Path("a.css")), "new");
  // 0640 is owner read and write plus group read, so the mode set before the replacement must
  // survive it.
  EXPECT_EQ(fs::status(Path("a.css")).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A single entry means nothing beyond a.css is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, ALinkStaysALinkAndItsTargetIsReplaced) {
  WriteFileAtomically(Path("real.css"), "old");
  fs::create_symlink(Path("real.css"), Path("link.css"));
  // Writing through the link must leave the link in place and put the new bytes in real.css.
  WriteFileAtomically(Path("link.css"), "new");
  EXPECT_TRUE(fs::is_symlink(Path("link.css")));
  EXPECT_EQ(ReadFileBytes(Path("real.css")), "new");
}

TEST_F(FileIo, FailuresNameTheFileAndTheReason) {
  try {
    ReadFileBytes(Path("missing.css"));
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.css"), std::string::npos);
    // The reason text is matched as a substring of the message, beside the file's name.
    EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
  }
  EXPECT_THROW(WriteFileAtomically(Path("no/such/folder/a.css"), "x"), FileError);
  // The target is the test folder itself, which cannot be replaced by a file.
  EXPECT_THROW(WriteFileAtomically(dir_.string(), "x"), FileError);
  EXPECT_THROW(ReadFileBytes(dir_.string()), FileError);
}

TEST_F(FileIo, AFileOverTheLimitIsNotRead) {
  WriteFileAtomically(Path("a.css"), "0123456789");
  // The limit is inclusive: ten bytes pass a limit of 10 and fail a limit of 9.
  EXPECT_EQ(ReadFileBytes(Path("a.css"), 10), "0123456789");
  EXPECT_THROW(ReadFileBytes(Path("a.css"), 9), FileError);
  // A device reports no size: the limit holds while it is read.
  EXPECT_THROW(ReadFileBytes("/dev/zero", 100000), FileError);
}

}  // namespace
}  // namespace stylewick
