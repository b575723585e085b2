#pragma once
// Where a user's files live, for both programs: the config folder takes
// everything the programs write; read-only data comes from the data folder
// (services/data_folder.h).

#include <string>

namespace stylewick {

// The variable's value; empty when it is not set.
std::string EnvironmentValue(const char* name);
// $HOME, else the home folder of the user's account; empty without one.
std::string HomeFolder();

// $STYLEWICK_CONFIG_DIR when set, else $XDG_CONFIG_HOME/stylewick when that
// is an absolute path, else ~/.config/stylewick; empty without a home folder.
std::string UserConfigFolder();

// $XDG_DATA_HOME/stylewick when that is an absolute path, else
// ~/.local/share/stylewick; empty without a home folder.
std::string UserDataFolder();

// The file to read of a file the user may have a copy of: own when anything
// is at that path (a broken link too, so that it is told), else shipped when
// that is a regular file, else own. An empty shipped means none.
std::string OwnElseShippedFile(const std::string& own, const std::string& shipped);

}  // namespace stylewick
