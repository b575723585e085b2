#pragma once
// The "Edit" menu's commands beyond the clipboard basics: Delete, Append
// copy and Append cut (the selection added to what the clipboard holds),
// Paste commented (the clipboard pasted inside a comment), and Indent and
// Unindent block, each one undo step followed by the analysis.

#include <QObject>

class QWidget;

namespace stylewick {

class AnalysisCycle;
class ConfigurationStore;
class CssEditor;
class MainActions;

class EditCommands : public QObject {
  Q_OBJECT
public:
  EditCommands(MainActions& actions, CssEditor& editor, AnalysisCycle& cycle, ConfigurationStore& store,
               QObject* parent = nullptr);

  void Delete();
  void AppendCopy();
  void AppendCut();
  void PasteCommented();
  void IndentBlock();
  void UnindentBlock();
  // Enabled as the selection and the clipboard allow.
  void UpdateStates();

private:
  // The lines the selection covers, or the caret's line, by one indentation step.
  void ForSelectedLines(bool indent);

  MainActions& actions_;
  CssEditor& editor_;
  AnalysisCycle& cycle_;
  ConfigurationStore& store_;
};

}  // namespace stylewick
