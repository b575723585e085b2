// pagewick-content HELP_ROOT: rebuilds the generated content files of a
// help root ("help_main.dat" level sections, "keywords.txt", "index.txt").

#include <filesystem>
#include <iostream>

#include "helpviewer/core/content_builder.h"

// Exits with 2 for wrong usage, 1 for a missing folder or any exception from the rebuild, and 0
// after printing the counts.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pagewick-content HELP_ROOT\n";
    return 2;
  }
  const std::string root = argv[1];
  if (!std::filesystem::is_directory(root)) {
    std::cerr << "pagewick-content: \"" << root << "\" is not a folder\n";
    return 1;
  }
  try {
    // The rebuild's four counts are the only output on success; errors go to standard error.
    const stylewick::ContentBuildResult result = stylewick::RebuildHelpContent(root);
    std::cout << result.sections << " level sections, " << result.topics << " topics, " << result.indexLines
              << " index lines, " << result.keywords << " keywords\n";
  } catch (const std::exception& error) {
    std::cerr << "pagewick-content: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
