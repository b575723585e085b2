/*
 * Sets up the private folder that holds each channel's socket and lock files, names those files by
 * a hash of the channel name, and frames messages as a kind and a length, each four bytes
 * little-endian, followed by the text. A sender builds a frame with EncodeLocalChannelFrame and
 * reads the four-byte reply with ReadLocalChannelAnswer. A receiver feeds whatever bytes arrive to
 * LocalChannelFrameReader and takes out whole frames in order.
 */
#include "services/local_channel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace stylewick {

namespace {

uint32_t ReadLittleEndian32(std::string_view bytes) {
  uint32_t value = 0;
  // Needs at least four bytes, and byte 0 is the lowest, so 01 00 00 00 reads as 1.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  return value;
}

void AppendLittleEndian32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string ChannelFolderError(const std::string& folder, const std::string& reason) {
  return "The channel folder \"" + folder + "\" cannot be used: " + reason;
}

}  // namespace

std::string LocalChannelFolderPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // The runtime folder is used only when the variable holds an absolute path; otherwise the
  // effective user id keeps each user's folder apart under /tmp.
  if (runtime && runtime[0] == '/') return (std::filesystem::path(runtime) / "stylewick").string();
  return "/tmp/stylewick-" + std::to_string(::geteuid());
}

std::string LocalChannelFolderProblem(const std::string& folder, unsigned uid) {
  struct stat st {};
  // lstat is used instead of stat, so a symbolic link in the folder's place is reported rather
  // than followed.
  if (::lstat(folder.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  if (st.st_uid != uid) return "it belongs to another user";
  // Any group or other permission bit rejects the folder; an empty result means every check
  // passed.
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) return "other users may enter it";
  return "";
}

LocalChannelFolder PrepareLocalChannelFolder() {
  LocalChannelFolder result{LocalChannelFolderPath(), ""};
  // An existing folder is accepted here and then checked like a new one, since mkdir leaves an
  // existing folder's owner and mode as they are.
  if (::mkdir(result.path.c_str(), 0700) != 0 && errno != EEXIST) {
    result.error = ChannelFolderError(result.path, std::strerror(errno));
    return result;
  }
  if (std::string problem = LocalChannelFolderProblem(result.path, ::geteuid()); !problem.empty())
    result.error = ChannelFolderError(result.path, problem);
  return result;
}

std::string LocalChannelKey(std::string_view name) {
  // A 64-bit hash that xors in each byte and then multiplies, so the same name always gives the
  // same key, and the file names hold only hex digits, never the name's own characters.
  uint64_t hash = 14695981039346656037ULL;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string key(16, '0');
  // Digits are filled from the right, lowest four bits last, so the key is sixteen lowercase hex
  // digits, most significant first and padded with zeros.
  for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<size_t>(i)] = kDigits[hash & 0xF];
  return key;
}

std::string LocalChannelSocketPath(const std::string& folder, std::string_view name) {
  return folder + "/" + LocalChannelKey(name) + ".socket";
}

std::string LocalChannelLockPath(const std::string& folder, std::string_view name) {
  return folder + "/" + LocalChannelKey(name) + ".lock";
}

std::optional<std::string> EncodeLocalChannelFrame(uint32_t kind, std::string_view text) {
  // Text longer than the limit is refused, the same bound above which the reader marks its stream
  // broken.
  if (text.size() > kLocalChannelMaxText) return std::nullopt;
  std::string frame;
  frame.reserve(kLocalChannelHeaderSize + text.size());
  AppendLittleEndian32(frame, kind);
  AppendLittleEndian32(frame, static_cast<uint32_t>(text.size()));
  frame += text;
  return frame;
}

std::string EncodeLocalChannelAnswer(bool done) {
  std::string answer;
  AppendLittleEndian32(answer, done ? 1 : 0);
  return answer;
}

void LocalChannelFrameReader::Feed(std::string_view bytes) {
  if (broken_) return;
  // Drop what was parsed before, so a long-lived connection holds at most one
  // partial frame.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_ += bytes;
  // The kind sits in the first four bytes and the length in the next four; a frame is taken only
  // once its whole text has arrived, and otherwise the loop stops and waits for more bytes.
  while (buffer_.size() - start_ >= kLocalChannelHeaderSize) {
    std::string_view rest = std::string_view(buffer_).substr(start_);
    const uint32_t length = ReadLittleEndian32(rest.substr(4));
    // A length over the limit breaks the stream for good: the buffer is freed and every later Feed
    // returns at once, so no further frame is taken, though frames already queued can still be
    // taken.
    if (length > kLocalChannelMaxText) {
      broken_ = true;
      buffer_.clear();
      start_ = 0;
      return;
    }
    if (rest.size() - kLocalChannelHeaderSize < length) break;
    frames_.push_back({ReadLittleEndian32(rest), std::string(rest.substr(kLocalChannelHeaderSize, length))});
    start_ += kLocalChannelHeaderSize + length;
  }
}

std::optional<LocalChannelFrame> LocalChannelFrameReader::Take() {
  if (frames_.empty()) return std::nullopt;
  LocalChannelFrame frame = std::move(frames_.front());
  frames_.pop_front();
  return frame;
}

LocalChannelAnswer ReadLocalChannelAnswer(std::string_view bytes) {
  // Bytes beyond the four-byte word are ignored, and any value other than 1 or 0 counts as broken.
  if (bytes.size() < kLocalChannelAnswerSize) return LocalChannelAnswer::Incomplete;
  switch (ReadLittleEndian32(bytes)) {
    case 1: return LocalChannelAnswer::Done;
    case 0: return LocalChannelAnswer::Refused;
    default: return LocalChannelAnswer::Broken;
  }
}

}  // namespace stylewick
