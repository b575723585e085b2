#pragma once
// The data folder: the read-only data both programs ship with. Its data/
// holds the shipped default copies of the config files and data/css/ the
// specification files and highlighting definitions. It is the program's own
// folder in a build tree and <prefix>/share/stylewick once installed.

#include <string>

namespace stylewick {

// The program's own folder when it holds "data" (a build tree), else
// <prefix>/share/stylewick for a program in <prefix>/bin.
std::string FindDataFolder(const std::string& executableFolder);

// data/ of the data folder.
std::string ShippedDataFolder(const std::string& dataFolder);
// data/css/ of the data folder.
std::string SpecificationFolderOf(const std::string& dataFolder);

}  // namespace stylewick
