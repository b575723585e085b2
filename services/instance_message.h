#pragma once
// The message a second start of a program forwards to the instance already
// running: the sender's working folder, the desktop's activation token and
// the command-line arguments (program path first), NUL-separated. NUL is the
// one byte no folder or argument can hold, so the list is never split again
// at blanks or commas.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stylewick {

// The local channel kind of a forwarded command line.
inline constexpr uint32_t kInstanceMessageKind = 0;

struct InstanceMessage {
  std::string folder;
  std::string activationToken;  // may be empty
  std::vector<std::string> arguments;
  bool operator==(const InstanceMessage&) const = default;
};

// Nothing when an item holds a NUL byte (it could not be told apart).
std::optional<std::string> EncodeInstanceMessage(const InstanceMessage& message);
// Nothing when fewer than three items (folder, token, program path) arrive.
std::optional<InstanceMessage> DecodeInstanceMessage(const std::string& payload);

}  // namespace stylewick
