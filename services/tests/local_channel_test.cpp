/*
 * Tests the local channel pieces: the name key and the socket and lock paths built from it, the
 * choice and checks of the per-user folder, and the framing used on the socket. A frame is an
 * eight-byte header of kind and length, both little-endian 32-bit values, followed by the text.
 * LocalChannelFrameReader buffers the bytes it is fed and hands out whole frames through Take. It
 * turns Broken for good once a header announces more than 65536 bytes. An answer is a separate
 * four-byte value.
 */
#include "services/local_channel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "services/tests/scoped_environment.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

using Frames = std::vector<LocalChannelFrame>;

std::string Frame(uint32_t kind, std::string_view text) { return EncodeLocalChannelFrame(kind, text).value(); }

// A header announcing length bytes of text, without the text.
std::string Header(uint32_t kind, uint32_t length) {
  std::string header;
  // Each value goes out least significant byte first, so a length of 65537 becomes 01 00 01 00.
  for (uint32_t value : {kind, length})
    for (int i = 0; i < 4; ++i) header += static_cast<char>((value >> (8 * i)) & 0xFF);
  return header;
}

// Take yields nothing once no whole frame is buffered, so this drains every complete frame and
// leaves a partial one pending.
Frames TakeAll(LocalChannelFrameReader& reader) {
  Frames frames;
  while (auto frame = reader.Take()) frames.push_back(*frame);
  return frames;
}

// Each key is sixteen lowercase hex digits, and the socket and lock paths are the folder, the key
// and a fixed suffix.
TEST(LocalChannelKey, IsTheFnv1aHashOfTheUtf8Bytes) {
  struct Case {
    const char* name;
    const char* key;
  };
  const Case cases[] = {
      {"", "cbf29ce484222325"},
      {"a", "af63dc4c8601ec8c"},
      {"foobar", "85944171f73967e8"},
      {"Tessaly Open Help", "6db9ebe947bea09f"},
      {"Tessaly Remote Agent", "979d9706371a9a43"},
      {"\xC3\x9Cn\xC3\xAF" "code \xE2\x80\x93 \xC3\xB1" "ame", "301a9bada1e1231d"},  // "Ünïcode – ñame"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalChannelKey(c.name), c.key);
    EXPECT_EQ(LocalChannelSocketPath("/run/f", c.name), std::string("/run/f/") + c.key + ".socket");
    EXPECT_EQ(LocalChannelLockPath("/run/f", c.name), std::string("/run/f/") + c.key + ".lock");
  }
}

TEST(LocalChannelFolder, FollowsTheRuntimeFolderElseATmpFolderOfTheUser) {
  const std::string ownTmp = "/tmp/stylewick-" + std::to_string(::geteuid());
  struct Case {
    const char* runtime;
    std::string folder;
  };
  // A trailing slash is dropped. An unset, empty or relative XDG_RUNTIME_DIR falls back to a
  // folder under /tmp named with the effective user id.
  const Case cases[] = {
      {"/run/user/7", "/run/user/7/stylewick"},
      {"/run/user/7/", "/run/user/7/stylewick"},
      {nullptr, ownTmp},
      {"", ownTmp},
      {"relative/dir", ownTmp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runtime ? c.runtime : "(unset)");
    // A null value unsets the variable, and the old value returns when the case ends.
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(LocalChannelFolderPath(), c.folder);
  }
}

// The folder rules, on a temporary XDG_RUNTIME_DIR.
class LocalChannelFolderRules : public ::testing::Test {
protected:
  std::string Folder() const { return runtime_.Path("stylewick"); }
  // create_directory applies the umask, so chmod is needed to set the exact mode under test.
  void MakeFolder(mode_t mode) const {
    fs::create_directory(Folder());
    ::chmod(Folder().c_str(), mode);
  }

  TemporaryFolder runtime_;
  // Declared after runtime_, so the folder exists before XDG_RUNTIME_DIR points at it, and the
  // variable is restored before the folder is removed.
  ScopedEnvironment environment_{"XDG_RUNTIME_DIR", runtime_.Path().c_str()};
};

TEST_F(LocalChannelFolderRules, AMissingFolderIsMadeForTheUserAlone) {
  const LocalChannelFolder folder = PrepareLocalChannelFolder();
  EXPECT_EQ(folder.error, "");
  EXPECT_EQ(folder.path, Folder());
  struct stat st {};
  ASSERT_EQ(::lstat(Folder().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A second call on the folder it just made must succeed.
  EXPECT_EQ(PrepareLocalChannelFolder().error, "") << "an existing good folder is used again";
}

TEST_F(LocalChannelFolderRules, AFolderOthersMayEnterIsRefusedAndLeftAsItIs) {
  // Each mode gives the group or others at least one bit. The error must name the folder, and the
  // mode must stay as it was.
  for (mode_t mode : {0750, 0710, 0701, 0707, 0777}) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    MakeFolder(mode);
    const LocalChannelFolder folder = PrepareLocalChannelFolder();
    EXPECT_NE(folder.error.find(Folder()), std::string::npos) << folder.error;
    EXPECT_NE(folder.error.find("other users may enter it"), std::string::npos) << folder.error;
    struct stat st {};
    ::lstat(Folder().c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, mode);
    // Removed so that each mode starts from a freshly made folder.
    fs::remove(Folder());
  }
}

TEST_F(LocalChannelFolderRules, ASymlinkOrAFileInItsPlaceIsRefused) {
  fs::create_directory(runtime_.Path("elsewhere"));
  ::chmod(runtime_.Path("elsewhere").c_str(), 0700);
  // The link's target is itself 0700, so only a check of the link itself, not of what it leads to,
  // can refuse it.
  fs::create_directory_symlink(runtime_.Path("elsewhere"), Folder());
  EXPECT_NE(PrepareLocalChannelFolder().error.find("symbolic link"), std::string::npos);
  fs::remove(Folder());

  { std::ofstream(Folder()) << "x"; }
  // A regular file now stands in the folder's place.
  EXPECT_NE(PrepareLocalChannelFolder().error.find("not a folder"), std::string::npos);
}

TEST_F(LocalChannelFolderRules, AFolderOfAnotherUserIsRefused) {
  MakeFolder(0700);
  // The owner check takes the expected user id, so a foreign owner can be tested without root by
  // passing a different id.
  EXPECT_EQ(LocalChannelFolderProblem(Folder(), ::geteuid()), "");
  EXPECT_EQ(LocalChannelFolderProblem(Folder(), ::geteuid() + 1), "it belongs to another user");
  if (::geteuid() != 0) GTEST_SKIP() << "handing the folder to another user needs root";
  ASSERT_EQ(::chown(Folder().c_str(), 65534, 65534), 0);
  EXPECT_NE(PrepareLocalChannelFolder().error.find("another user"), std::string::npos);
}

TEST_F(LocalChannelFolderRules, AMissingRuntimeFolderIsAnErrorNotACrash) {
  // This inner override replaces the fixture's value until the test ends. The runtime folder is
  // absent, and preparing must report the full path without creating any parent.
  ScopedEnvironment missing("XDG_RUNTIME_DIR", runtime_.Path("gone").c_str());
  const LocalChannelFolder folder = PrepareLocalChannelFolder();
  EXPECT_NE(folder.error.find(runtime_.Path("gone/stylewick")), std::string::npos) << folder.error;
  EXPECT_FALSE(fs::exists(runtime_.Path("gone")));
}

TEST(LocalChannelFrame, IsKindLengthAndTextInLittleEndian) {
  // Kind 0x01020304 becomes 04 03 02 01 and length 2 becomes 02 00 00 00, followed by the two text
  // bytes: ten bytes in all.
  EXPECT_EQ(Frame(0x01020304, "ab"), std::string("\x04\x03\x02\x01\x02\x00\x00\x00" "ab", 10));
  EXPECT_EQ(Frame(0, ""), std::string(8, '\0'));
  // An answer is four little-endian bytes: 1 for true and 0 for false.
  EXPECT_EQ(EncodeLocalChannelAnswer(true), std::string("\x01\x00\x00\x00", 4));
  EXPECT_EQ(EncodeLocalChannelAnswer(false), std::string(4, '\0'));
}

TEST(LocalChannelFrame, TheTextLimitIs64KiB) {
  struct Case {
    uint32_t length;
    bool broken;
  };
  // 65536 is the largest accepted length. 65537 and above break the reader, and this is checked on
  // the header alone.
  for (const Case& c : {Case{0, false}, Case{65535, false}, Case{65536, false}, Case{65537, true},
                        Case{0x80000000u, true}, Case{0xFFFFFFFFu, true}}) {
    SCOPED_TRACE(c.length);
    // Broken as soon as the header is in: a peer cannot make us wait for (or
    // hold) more than the limit.
    LocalChannelFrameReader header;
    header.Feed(Header(7, c.length));
    EXPECT_EQ(header.Broken(), c.broken);
    // Lengths past 65537 skip building the text, which could run to gigabytes.
    if (c.length > 65537) continue;
    const std::string text(c.length, 'x');
    EXPECT_EQ(EncodeLocalChannelFrame(7, text).has_value(), !c.broken);
    LocalChannelFrameReader reader;
    reader.Feed(Header(7, c.length) + text);
    EXPECT_EQ(reader.Broken(), c.broken);
    // A broken reader gives out no frame and keeps no bytes pending, even after the whole text is
    // fed.
    EXPECT_EQ(TakeAll(reader), (c.broken ? Frames{} : Frames{{7, text}}));
    EXPECT_EQ(reader.Pending(), 0u);
  }
}

// Frames of every shape, some of which hold NUL bytes and bytes that are not UTF-8.
const Frames kStream = {{0, "/home/a/page.html#top"}, {3, ""}, {0xFFFFFFFFu, std::string("a\0b\xFF", 4)},
                        {1, "x"}, {4, "\xC3\xA9t\xC3\xA9"}};

std::string Encoded(const Frames& frames) {
  std::string bytes;
  for (const LocalChannelFrame& f : frames) bytes += Frame(f.kind, f.text);
  return bytes;
}

TEST(LocalChannelFrameReader, ReadsSeveralFramesFromOneReadInOrder) {
  LocalChannelFrameReader reader;
  reader.Feed(Encoded(kStream));
  EXPECT_EQ(TakeAll(reader), kStream);
  EXPECT_FALSE(reader.Broken());
  EXPECT_EQ(reader.Pending(), 0u);
}

TEST(LocalChannelFrameReader, ReadsTheSameFramesWhereverTheBytesAreSplit) {
  const std::string bytes = Encoded(kStream);
  // Every split must give the same frames, from all bytes in the second feed to all bytes in the
  // first, including splits inside a header.
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    LocalChannelFrameReader reader;
    Frames frames;
    reader.Feed(std::string_view(bytes).substr(0, cut));
    for (auto f = reader.Take(); f; f = reader.Take()) frames.push_back(*f);
    reader.Feed(std::string_view(bytes).substr(cut));
    for (auto f = reader.Take(); f; f = reader.Take()) frames.push_back(*f);
    EXPECT_EQ(frames, kStream);
    EXPECT_EQ(reader.Pending(), 0u);
  }
  LocalChannelFrameReader byteByByte;
  for (char c : bytes) byteByByte.Feed(std::string_view(&c, 1));
  EXPECT_EQ(TakeAll(byteByByte), kStream);
}

TEST(LocalChannelFrameReader, ATruncatedFrameIsPendingNeitherAFrameNorBroken) {
  const std::string bytes = Frame(2, "hello");
  // Every prefix short of the whole frame is tried, header-only ones included; Pending counts
  // exactly the bytes held for it.
  for (size_t length = 1; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    LocalChannelFrameReader reader;
    reader.Feed(Frame(1, "first") + bytes.substr(0, length));
    EXPECT_EQ(TakeAll(reader), (Frames{{1, "first"}}));
    EXPECT_FALSE(reader.Broken());
    EXPECT_EQ(reader.Pending(), length);
  }
}

TEST(LocalChannelFrameReader, FramesBeforeTheBreakStayAndNothingAfterIsRead) {
  LocalChannelFrameReader reader;
  reader.Feed(Frame(1, "kept") + Header(2, 65537));
  // Fed after the break, so it must be dropped rather than read as a frame.
  reader.Feed(Frame(3, "ignored"));
  EXPECT_TRUE(reader.Broken());
  EXPECT_EQ(TakeAll(reader), (Frames{{1, "kept"}}));
  EXPECT_EQ(reader.Pending(), 0u);
}

TEST(LocalChannelAnswer, IsTheFirstFourBytesLittleEndian) {
  struct Case {
    std::string bytes;
    LocalChannelAnswer answer;
  };
  // Fewer than four bytes wait for more. Exactly 1 is Done, 0 is Refused, and any other value is
  // Broken.
  const Case cases[] = {
      {"", LocalChannelAnswer::Incomplete},
      {std::string("\x01\x00\x00", 3), LocalChannelAnswer::Incomplete},
      {std::string("\x01\x00\x00\x00", 4), LocalChannelAnswer::Done},
      {std::string("\x00\x00\x00\x00", 4), LocalChannelAnswer::Refused},
      {std::string("\x00\x00\x00\x01", 4), LocalChannelAnswer::Broken},  // 1 in the wrong byte order
      {std::string("\x02\x00\x00\x00", 4), LocalChannelAnswer::Broken},
      {std::string("\xFF\xFF\xFF\xFF", 4), LocalChannelAnswer::Broken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    EXPECT_EQ(ReadLocalChannelAnswer(c.bytes), c.answer);
  }
}

}  // namespace
}  // namespace stylewick
