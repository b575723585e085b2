#pragma once
// "config.ks": the text editor's keystroke table (section "Keystrokes", one
// entry per keystroke keyed by its index, value "key,modifiers,key2,
// modifiers2,command") and the main window's action shortcuts (section
// "Shortcuts", key = action name, value "key,modifiers"). Modifier sets are
// bit sets: 1 Shift, 2 Alt, 4 Ctrl.

#include <string>
#include <vector>

namespace stylewick {

class ConfigFiles;

struct EditorKeystroke {
  int Key = 0;
  int Shift = 0;
  int Key2 = 0;
  int Shift2 = 0;
  int Command = 0;  // the editor control's command number
};

struct ActionShortcut {
  std::string Action;     // "actNew", ...
  bool Assigned = false;  // false: the user removed the shortcut
  int Key = 0;
  int Modifiers = 0;
};

struct KeystrokeSettings {
  std::vector<EditorKeystroke> Keystrokes;  // empty: the editor keeps its defaults
  // Only actions the file names with a usable value; the others keep their
  // built-in shortcuts. The GUI ignores names that are no action.
  std::vector<ActionShortcut> Shortcuts;

  // False (and nothing read) when the user has no "config.ks". Keystrokes
  // are taken in the order of their index keys; an entry whose numbers are
  // malformed or out of range is skipped, and missing numbers at the end
  // read as 0. A shortcut value without "," means no shortcut; an empty
  // modifier part reads as 0.
  bool Load(ConfigFiles& files);
  // Keystrokes are written only when there are some, so an emptied table
  // brings the last written keystrokes back on the next start. Shortcuts
  // replace the section.
  bool Save(ConfigFiles& files) const;
};

}  // namespace stylewick
