#pragma once
// The process-wide configuration: every value of "config.cfg", filled once
// before any window exists and written once after the main window is gone,
// and the main window's own sections of the same file. Each writer replaces
// only its own keys in the file as it is on disk, so the two writers keep
// each other's sections, and sections nobody knows survive.

#include <string>
#include <string_view>

#include "editor/core/config/config_files.h"
#include "editor/core/config/config_values.h"

namespace stylewick {

class LevelTable;
class TCssRoot;
class TStylewick;

class ConfigurationStore {
public:
  // levels is the message-level table the "Errors" section is read into and
  // written from (the shared one in the program).
  explicit ConfigurationStore(ConfigFiles& files);
  ConfigurationStore(ConfigFiles& files, LevelTable& levels);

  // Every settings value and the "Errors" section. Values that are missing,
  // malformed or out of range take their defaults.
  void LoadConfiguration();
  // Writes them back ("oDragAndDropFiles" as 0). False when the file could
  // not be written (reported).
  bool SaveConfiguration();

  // The main window's "Style" and "Interface" sections and the platform sections.
  void LoadWindowSettings();
  // Position and size only while the window is not maximised; each platform
  // section given replaces the stored one of that name.
  bool SaveWindowSettings();

  // Records the language file last chosen from the "Language" menu.
  bool WriteLanguageMenuChoice(const std::string& languageFile);

  // Gives a document the configured formatter options and specification
  // file, switches its folding off and copies the completion colour flag.
  // A specification file that cannot be loaded is reported, never thrown:
  // the document keeps the dictionary it had (none for a new document).
  // "PreviewFileOnly" has no place in the document yet; the preview reads
  // Values.Parser.PreviewFileOnly.
  void ApplyDocumentSettings(TCssRoot& document);
  // The same for every open document; each failing file is reported once.
  void ApplyDocumentSettings(TStylewick& documents);

  // Full paths of the configured specification and highlighter files.
  std::string SpecificationFile() const;
  std::string HighlighterFile() const;

  // The text editor control's values (ApplyEditorSettings): see EditorConfiguration.
  const EditorConfiguration& EditorControlSettings() const { return Values.Editor; }

  // The application's handler for errors nothing else caught: one line
  // appended to "errlog.txt", nothing shown.
  void LogUnhandledError(std::string_view message) const { files_.Log().LogUnhandledError(message); }

  ConfigFiles& Files() { return files_; }

  ConfigurationValues Values;
  WindowSettings Window;

private:
  // The error text when the specification file could not be loaded.
  std::string ApplyToDocument(TCssRoot& document);

  ConfigFiles& files_;
  LevelTable& levels_;
};

}  // namespace stylewick
