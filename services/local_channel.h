#pragma once
// The local channel between this project's programs (the editor, its help
// viewer, the remote agent): where a name's socket lives and how messages
// travel on it. A message is a frame: kind (32-bit little-endian), byte count
// (32-bit little-endian), then that many bytes of UTF-8 text. The server
// answers every frame with a 32-bit little-endian 1 (done) or 0 (refused).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace stylewick {

// The longest text a frame may carry; a longer one breaks the connection.
inline constexpr uint32_t kLocalChannelMaxText = 65536;
inline constexpr size_t kLocalChannelHeaderSize = 8;
inline constexpr size_t kLocalChannelAnswerSize = 4;

// The folder every channel of this user lives in: $XDG_RUNTIME_DIR/stylewick
// when XDG_RUNTIME_DIR names an absolute folder, else /tmp/stylewick-<uid>.
std::string LocalChannelFolderPath();

// Why folder may not hold user uid's channels, or "" when it may. Others
// could listen in place of our programs (or read what they are sent) unless
// it is a real folder (no symlink), owned by uid and closed to group and others.
std::string LocalChannelFolderProblem(const std::string& folder, unsigned uid);

// The channel folder, made with mode 0700 when missing. error is set (and
// names the folder and the reason) when it cannot be made or may not be used.
struct LocalChannelFolder {
  std::string path;
  std::string error;
};
LocalChannelFolder PrepareLocalChannelFolder();

// 64-bit FNV-1a of the name's UTF-8 bytes, as 16 lower-case hex digits.
std::string LocalChannelKey(std::string_view name);
// <folder>/<key>.socket: where the name's server listens.
std::string LocalChannelSocketPath(const std::string& folder, std::string_view name);
// <folder>/<key>.lock: the name's single-instance lock.
std::string LocalChannelLockPath(const std::string& folder, std::string_view name);

struct LocalChannelFrame {
  uint32_t kind = 0;
  std::string text;  // the bytes as sent; not checked to be UTF-8 (file names may not be)
  bool operator==(const LocalChannelFrame&) const = default;
};

// The frame's bytes, or nothing when the text is longer than kLocalChannelMaxText.
std::optional<std::string> EncodeLocalChannelFrame(uint32_t kind, std::string_view text);
std::string EncodeLocalChannelAnswer(bool done);

// Frames out of a byte stream that arrives in pieces of any size.
class LocalChannelFrameReader {
public:
  // Takes the bytes that arrived. Once broken, everything fed is ignored.
  void Feed(std::string_view bytes);
  // The oldest complete frame not yet taken. Frames completed before the
  // stream broke can still be taken.
  std::optional<LocalChannelFrame> Take();
  // A frame announced more than kLocalChannelMaxText bytes: the connection is
  // to be closed.
  bool Broken() const { return broken_; }
  // Bytes of a frame that has not fully arrived (non-zero when the stream ends
  // in the middle of a frame).
  size_t Pending() const { return buffer_.size() - start_; }

private:
  std::string buffer_;
  size_t start_ = 0;  // where the unparsed bytes begin in buffer_
  std::deque<LocalChannelFrame> frames_;
  bool broken_ = false;
};

enum class LocalChannelAnswer { Incomplete, Done, Refused, Broken };
// The answer in the first four bytes received: fewer are Incomplete, a value
// other than 1 or 0 is Broken.
LocalChannelAnswer ReadLocalChannelAnswer(std::string_view bytes);

}  // namespace stylewick
