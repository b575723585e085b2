/*
 * Reads registry values from an INI file, which is loaded again on each read, so values written
 * meanwhile show up.
 */
#include "services/registry_access.h"

#include <exception>

#include "services/ini_file.h"

namespace stylewick {

std::string IniRegistry::ReadString(std::string_view key, std::string_view name) const {
  IniFile ini;
  try {
    ini.LoadFromFile(path_);
  } catch (const std::exception&) {
    // Any exception while loading counts as an empty registry.
    return {};  // no registry: nothing is installed
  }
  return ini.ReadString(key, name, "");
}

std::string RemoteAgentInstallPath(const RegistryAccess& registry) {
  return registry.ReadString("Software\\Brindlecot\\RemoteAgent", "InstallPath");
}

}  // namespace stylewick
