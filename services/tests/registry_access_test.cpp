/*
 * Checks that RemoteAgentInstallPath reads InstallPath from the agent's section through
 * IniRegistry. It must give an empty path for no file, an empty file, another key or only the
 * parent section.
 */
#include "services/registry_access.h"

#include <gtest/gtest.h>

#include "services/file_io.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(RegistryAccess, TheAgentsPathIsReadFromItsKeyAndIsEmptyWithoutIt) {
  TemporaryFolder folder;
  const std::string path = folder.Path("registry.ini");
  struct Case {
    const char* text;  // the file; null: no file
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, ""},
      {"", ""},
      {"[Software\\Brindlecot\\RemoteAgent]\nInstallPath=/opt/agent/agent\n", "/opt/agent/agent"},
      {"[software\\brindlecot\\remoteagent]\r\ninstallpath=/opt/a b/agent\r\n", "/opt/a b/agent"},
      {"[Software\\Brindlecot\\RemoteAgent]\nOther=x\n", ""},
      {"[Software\\Brindlecot]\nInstallPath=/opt/agent/agent\n", ""},
  };
  for (const Case& c : cases) {
    // The lowercase case shows that section and key match regardless of letter case, that CRLF
    // endings are accepted and that the value keeps its spaces.
    if (c.text)
      WriteFileAtomically(path, c.text);
    else
      std::filesystem::remove(path);
    EXPECT_EQ(RemoteAgentInstallPath(IniRegistry(path)), c.expected) << (c.text ? c.text : "(no file)");
  }
}

}  // namespace
}  // namespace stylewick
