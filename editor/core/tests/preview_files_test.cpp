/*
 * Tests PreviewFiles, which writes preview pages for documents keyed by an opaque pointer and
 * removes them again. A page asked to lie beside its document goes into the given folder under a
 * name with a six-character suffix. Other pages go into a private folder under the runtime folder,
 * with modes 0700 and 0600. Each document and page kind maps to one file that later writes reuse;
 * Forget removes a document's files, RemoveAll and destruction remove the rest, and files no
 * longer its own are left alone.
 */
#include "editor/core/preview_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <set>

#include "services/file_io.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Every path below folder, folders included.
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> paths;
  // Recursive, so the listing includes files inside the private folder and catches any leftover.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.insert(entry.path().string());
  return paths;
}

int ModeOf(const std::string& path) {
  struct stat st {};
  // Keeps only the permission and special bits (07777), so the file-type bits do not affect
  // comparisons; -1 when stat fails.
  return ::stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class PreviewFilesTest : public ::testing::Test {
protected:
  // The beside folder is made in the constructor and the runtime folder in SetUp; both exist
  // before each test body runs.
  PreviewFilesTest() { fs::create_directory(Beside()); }
  std::string Runtime() const { return temp_.Path("run"); }
  std::string Beside() const { return temp_.Path("docs"); }
  void SetUp() override { fs::create_directory(Runtime()); }

  TemporaryFolder temp_;
  // Only the two distinct addresses matter, as keys for two documents; the values are never read.
  const int documentA_ = 0, documentB_ = 0;
  const void* a_ = &documentA_;
  const void* b_ = &documentB_;
};

// A user's file with the plain preview name must stay untouched. The preview gets a suffixed name
// beside it, and the listing after Forget and after destruction matches the one taken before.
TEST_F(PreviewFilesTest, AUsersFileOfTheSameNameIsNeverTouched) {
  const std::string users = Beside() + "/full_dynamic_preview.html";
  WriteFileAtomically(users, "mine");
  const std::set<std::string> before = Listing(temp_.Path(""));
  {
    PreviewFiles files(Runtime());
    std::string path = files.Write(a_, PreviewPageKind::Generated, Beside(), true, "page");
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(Beside()));
    EXPECT_TRUE(std::regex_match(fs::path(path).filename().string(),
                                 std::regex("full_dynamic_preview-[a-z0-9]{6}\\.html")))
        << path;
    EXPECT_EQ(ReadFileBytes(path), "page");
    EXPECT_EQ(ReadFileBytes(users), "mine");
    files.Forget(a_);
    EXPECT_EQ(Listing(temp_.Path("")), before);
    // Written again just before the scope ends, so destruction alone must remove it.
    files.Write(a_, PreviewPageKind::Generated, Beside(), true, "again");
  }
  EXPECT_EQ(Listing(temp_.Path("")), before);
  EXPECT_EQ(ReadFileBytes(users), "mine");
}

// The same document and kind rewrite one file, while another document or another kind gets its
// own, and OriginalHtml pages end in ".htm". That makes three files, and one after a_ is
// forgotten.
TEST_F(PreviewFilesTest, EachDocumentRewritesItsOwnFiles) {
  const std::set<std::string> before = Listing(temp_.Path(""));
  {
    PreviewFiles files(Runtime());
    std::string a = files.Write(a_, PreviewPageKind::Selector, Beside(), false, "a1");
    std::string b = files.Write(b_, PreviewPageKind::Selector, Beside(), false, "b1");
    std::string a2 = files.Write(a_, PreviewPageKind::Selector, Beside(), false, "a2");
    std::string aOther = files.Write(a_, PreviewPageKind::OriginalHtml, Beside(), false, "o");
    EXPECT_NE(a, b);
    EXPECT_EQ(a2, a);
    EXPECT_NE(aOther, a);
    EXPECT_TRUE(fs::path(aOther).filename().string().ends_with(".htm")) << aOther;
    EXPECT_EQ(ReadFileBytes(a), "a2");
    EXPECT_EQ(ReadFileBytes(b), "b1");
    EXPECT_EQ(files.FileCount(), 3);

    // Internal pages live in the private folder, whatever folder was given.
    const std::string folder = files.PrivateFolder();
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(Runtime()));
    EXPECT_EQ(fs::path(a).parent_path(), fs::path(folder));
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(a), 0600);

    files.Forget(a_);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(aOther));
    EXPECT_EQ(ReadFileBytes(b), "b1");
    EXPECT_EQ(files.FileCount(), 1);
  }
  EXPECT_EQ(Listing(temp_.Path("")), before);
}

// Each time the remembered file is deleted, replaced by a symlink, or replaced by a user's file,
// the next Write picks a new name. RemoveAll then deletes only the fourth file and leaves the
// symlink and the user's file.
TEST_F(PreviewFilesTest, AFileThatIsNoLongerOursGetsANewName) {
  const std::string users = Beside() + "/notes.txt";
  WriteFileAtomically(users, "notes");
  PreviewFiles files(Runtime());
  std::string first = files.Write(a_, PreviewPageKind::Generated, Beside(), true, "1");
  fs::remove(first);
  std::string second = files.Write(a_, PreviewPageKind::Generated, Beside(), true, "2");
  ASSERT_EQ(ReadFileBytes(second), "2");
  // Replaced by a link to a user's file, or by a file of the user's.
  fs::remove(second);
  fs::create_symlink(users, second);
  std::string third = files.Write(a_, PreviewPageKind::Generated, Beside(), true, "3");
  EXPECT_NE(third, second);
  EXPECT_EQ(ReadFileBytes(users), "notes");
  fs::remove(third);
  WriteFileAtomically(third, "user's own");
  std::string fourth = files.Write(a_, PreviewPageKind::Generated, Beside(), true, "4");
  EXPECT_NE(fourth, third);
  files.RemoveAll();
  EXPECT_TRUE(fs::is_symlink(second));
  EXPECT_EQ(ReadFileBytes(third), "user's own");
  EXPECT_FALSE(fs::exists(fourth));
}

// A missing folder is not created; the external page falls back to the private folder.
TEST_F(PreviewFilesTest, ExternalPagesGoToThePrivateFolderWhenTheDocumentsFolderIsNotThere) {
  PreviewFiles files(Runtime());
  std::string path = files.Write(a_, PreviewPageKind::PreviewFile, temp_.Path("missing"), true, "x");
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(files.PrivateFolder()));
  EXPECT_FALSE(fs::exists(temp_.Path("missing")));
}

// RemoveAll deletes its own file but keeps the private folder while a foreign file sits in it.
// PrivateFolder then reports an empty path.
TEST_F(PreviewFilesTest, ThePrivateFolderStaysWhenSomeoneElsePutAFileInIt) {
  PreviewFiles files(Runtime());
  // An empty folder and false send the page to the private folder, creating it.
  files.Write(a_, PreviewPageKind::Generated, "", false, "x");
  const std::string folder = files.PrivateFolder();
  WriteFileAtomically(folder + "/other", "other");
  files.RemoveAll();
  EXPECT_EQ(Listing(folder), std::set<std::string>{folder + "/other"});
  EXPECT_TRUE(files.PrivateFolder().empty());
}

}  // namespace
}  // namespace stylewick
