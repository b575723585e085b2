#pragma once
// Values other programs leave for the editor, such as where the remote agent
// is installed. They live in "registry.ini" in the user's config folder: one
// section per key path as written ("Software\Brindlecot\RemoteAgent"), one
// entry per value.

#include <string>
#include <string_view>

namespace stylewick {

class RegistryAccess {
public:
  virtual ~RegistryAccess() = default;
  // The string value name of key; empty when the key or the value is missing.
  virtual std::string ReadString(std::string_view key, std::string_view name) const = 0;
};

// The registry as the INI file at path; a missing or unreadable file holds no keys.
class IniRegistry : public RegistryAccess {
public:
  explicit IniRegistry(std::string path) : path_(std::move(path)) {}
  std::string ReadString(std::string_view key, std::string_view name) const override;

private:
  std::string path_;
};

// Where the remote agent's program is: key "Software\Brindlecot\RemoteAgent", value "InstallPath".
std::string RemoteAgentInstallPath(const RegistryAccess& registry);

}  // namespace stylewick
