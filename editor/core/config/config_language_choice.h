#pragma once
// The language-choice file ("stylewick.ini"): section "Language", one key per
// window name whose value is the full path of the language file last applied
// to that window.

#include <string>

namespace stylewick {

class ConfigFiles;

// The window's recorded language file, or fallback when none is recorded.
std::string ReadLanguageChoice(ConfigFiles& files, const std::string& window, const std::string& fallback);
// Records languageFile for the window. False when it was not written.
bool WriteLanguageChoice(ConfigFiles& files, const std::string& window, const std::string& languageFile);

}  // namespace stylewick
