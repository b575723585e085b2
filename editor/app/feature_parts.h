#pragma once
// What the main window hands each feature it creates: its own widget (the
// parent of dialogs), the action table, the analysis cycle, the editor, the
// dialogs, the configuration and the documents. A feature that needs more
// extends it with its own Parts.

class QWidget;

namespace stylewick {

class AnalysisCycle;
class ConfigurationStore;
class CssEditor;
class DialogService;
class DocumentManager;
class MainActions;

struct FeatureParts {
  QWidget* Window = nullptr;
  MainActions* Actions = nullptr;
  AnalysisCycle* Cycle = nullptr;
  CssEditor* Editor = nullptr;
  DialogService* Dialogs = nullptr;
  ConfigurationStore* Store = nullptr;
  DocumentManager* Files = nullptr;
};

}  // namespace stylewick
