/*
 * Checks which arguments of a message from another instance are opened as stylesheets. Relative
 * paths resolve against the sender's folder, and only existing files ending in .css, in any letter
 * case, are kept, in argument order.
 */
#include "editor/core/forwarded_stylesheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(ForwardedStylesheets, OnlyExistingCssFilesAgainstTheSendersFolder) {
  TemporaryFolder folder;
  std::string base = folder.Path();
  while (base.ends_with('/')) base.pop_back();
  std::filesystem::create_directories(base + "/sub");
  for (const char* name : {"/a.css", "/B.CSS", "/sub/c.css", "/page.html", "/noext"}) std::ofstream(base + name) << "x{}";
  // A folder named like a stylesheet checks that only files count.
  std::filesystem::create_directories(base + "/folder.css");
  const InstanceMessage message{base + "/sub", "", {"/usr/bin/stylewick", "../a.css", "./../B.CSS", "c.css",
                                                    base + "/sub/../page.html", "missing.css", "../noext",
                                                    "../folder.css", "", base + "/a.css"}};
  // The absolute a.css, given twice, appears twice, so duplicates are not merged. The page, the
  // missing file, the file without an extension, the folder and the empty argument are all left
  // out.
  EXPECT_EQ(ForwardedStylesheets(message),
            (std::vector<std::string>{base + "/a.css", base + "/B.CSS", base + "/sub/c.css", base + "/a.css"}));
}

}  // namespace
}  // namespace stylewick
