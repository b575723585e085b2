/*
 * Reads and writes the keystroke file's two sections: numbered editor keystrokes and named action
 * shortcuts. Load returns false with both lists empty when the file is missing or unreadable.
 * Keystrokes are ordered by their numeric key and shortcuts by file order. Save runs inside
 * ConfigFiles::Update and renumbers the keystrokes from 0.
 */
#include "editor/core/config/config_keystrokes.h"

#include <map>

#include "editor/core/config/config_files.h"
#include "services/ini_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr std::string_view kKeystrokesSection = "Keystrokes", kShortcutsSection = "Shortcuts";
constexpr int kModifierMax = 7;

bool ReadKeystroke(std::string_view text, EditorKeystroke& k) {
  // Up to five comma-separated numbers fill Key, Shift, Key2, Shift2 and Command in that order.
  // Fewer parts leave the later fields at their defaults, so "65,1" sets only Key and Shift.
  std::vector<std::string> parts = Split(text, ',');
  if (parts.size() > 5) return false;
  int* fields[5] = {&k.Key, &k.Shift, &k.Key2, &k.Shift2, &k.Command};
  for (size_t i = 0; i < parts.size(); ++i) {
    std::optional<int> n = ParseConfigInteger(parts[i]);
    bool isModifier = i == 1 || i == 3;
    // A negative or non-numeric part, or a modifier (the second or fourth part) above 7, rejects
    // the whole line.
    if (!n || *n < 0 || (isModifier && *n > kModifierMax)) return false;
    *fields[i] = *n;
  }
  return true;
}

std::string KeystrokeText(const EditorKeystroke& k) {
  return ConfigIntegerText(k.Key) + "," + ConfigIntegerText(k.Shift) + "," + ConfigIntegerText(k.Key2) + "," +
         ConfigIntegerText(k.Shift2) + "," + ConfigIntegerText(k.Command);
}

bool ReadShortcut(std::string_view text, ActionShortcut& s) {
  // A value without "," means no shortcut: the action is kept with Assigned false.
  if (text.find(',') == std::string_view::npos) return true;  // no shortcut
  auto [key, modifiers] = SplitAtFirst(text, ',');
  std::optional<int> k = ParseConfigInteger(key);
  // "65," reads as key 65 without modifiers.
  std::optional<int> m = TrimView(modifiers).empty() ? std::optional<int>(0) : ParseConfigInteger(modifiers);
  if (!k || !m || *k < 0 || *m < 0 || *m > kModifierMax) return false;
  s.Assigned = true;
  s.Key = *k;
  s.Modifiers = *m;
  return true;
}

}  // namespace

bool KeystrokeSettings::Load(ConfigFiles& files) {
  Keystrokes.clear();
  Shortcuts.clear();
  // A missing file gives false here, whereas Load alone would succeed with an empty ini.
  if (!files.Exists(configfile::Keystrokes)) return false;
  IniFile ini;
  if (!files.Load(configfile::Keystrokes, ini)) return false;

  std::map<int, EditorKeystroke> byIndex;  // the first of a repeated index counts
  for (const std::string& line : ini.ReadSectionValues(kKeystrokesSection)) {
    auto [key, value] = SplitAtFirst(line, '=');
    std::optional<int> index = ParseConfigInteger(key);
    EditorKeystroke k;
    // emplace keeps the first keystroke for an index. The map yields keystrokes in rising index
    // order, so gaps such as 0, 2, 5 close up in the list.
    if (index && *index >= 0 && ReadKeystroke(value, k)) byIndex.emplace(*index, k);
  }
  for (const auto& [index, k] : byIndex) Keystrokes.push_back(k);

  std::vector<std::string> seen;  // the first of a repeated key counts, even when malformed
  for (const std::string& line : ini.ReadSectionValues(kShortcutsSection)) {
    auto [action, value] = SplitAtFirst(line, '=');
    if (ContainsNoCase(seen, action)) continue;
    seen.emplace_back(action);
    ActionShortcut s{std::string(action)};
    if (ReadShortcut(value, s)) Shortcuts.push_back(std::move(s));
  }
  return true;
}

bool KeystrokeSettings::Save(ConfigFiles& files) const {
  return files.Update(configfile::Keystrokes, [this](IniFile& ini) {
    // An empty list leaves the file's keystroke section as it was instead of erasing it.
    if (!Keystrokes.empty()) {
      ini.EraseSection(kKeystrokesSection);
      for (size_t i = 0; i < Keystrokes.size(); ++i)
        ini.WriteString(kKeystrokesSection, ConfigIntegerText(static_cast<int>(i)), KeystrokeText(Keystrokes[i]));
    }
    ini.EraseSection(kShortcutsSection);
    for (const ActionShortcut& s : Shortcuts) {
      // An unassigned shortcut is written with an empty value, which ReadShortcut reads back as
      // unassigned. TryWriteString skips an action name the file cannot hold.
      std::string value = s.Assigned ? ConfigIntegerText(s.Key) + "," + ConfigIntegerText(s.Modifiers) : "";
      TryWriteString(ini, kShortcutsSection, s.Action, value);
    }
  });
}

}  // namespace stylewick
