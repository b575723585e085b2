/*
 * Keeps, per window name, the language file path in the "Language" section of the language-choice
 * file.
 */
#include "editor/core/config/config_language_choice.h"

#include "editor/core/config/config_files.h"
#include "services/ini_file.h"

namespace stylewick {

namespace {
constexpr std::string_view kLanguageSection = "Language";
}

std::string ReadLanguageChoice(ConfigFiles& files, const std::string& window, const std::string& fallback) {
  IniFile ini;
  files.Load(configfile::LanguageChoice, ini);
  std::string path = ini.ReadString(kLanguageSection, window, "");
  // A key stored with an empty value counts as no choice, so the caller's fallback is returned.
  return path.empty() ? fallback : path;
}

bool WriteLanguageChoice(ConfigFiles& files, const std::string& window, const std::string& languageFile) {
  bool stored = true;
  bool saved = files.Update(configfile::LanguageChoice, [&](IniFile& ini) {
    stored = TryWriteString(ini, kLanguageSection, window, languageFile);
  });
  // True only when Update succeeded and TryWriteString took the value inside its callback.
  return saved && stored;
}

}  // namespace stylewick
