#pragma once
// The document commands alone in a window of their own: tabs over the editor,
// the analysis cycle, the document manager and the changed-on-disk watcher,
// and no other feature. Tests of those classes need nothing more.

#include <QMainWindow>
#include <QVBoxLayout>
#include <memory>

#include "desktop/dialog_service.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/document_tabs.h"
#include "editor/app/file_watcher.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_list.h"

namespace stylewick {

class DocumentsWindow : public QMainWindow {
public:
  DocumentsWindow(ConfigurationStore& store, DialogService& dialogs) : documents_(std::make_unique<DocumentList>()) {
    actions_ = new MainActions(this);
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    tabs_ = new DocumentTabs(centre);
    editor_ = new CssEditor(centre);
    layout->addWidget(tabs_);
    layout->addWidget(editor_, 1);
    setCentralWidget(centre);
    cycle_ = new AnalysisCycle(*editor_, SharedLevelTable(), this);
    DocumentManager::Parts parts;
    parts.Window = this;
    parts.Actions = actions_;
    parts.Documents = documents_.get();
    parts.Tabs = tabs_;
    parts.Editor = editor_;
    parts.Cycle = cycle_;
    parts.Dialogs = &dialogs;
    parts.Store = &store;
    files_ = new DocumentManager(parts, this);
    watcher_ = new FileWatcher(*files_, this);
    files_->Start();
  }
  ~DocumentsWindow() override {
    // Nothing that reaches the documents outlives them.
    cycle_->SetDocument(nullptr, nullptr);
    delete files_;
    delete cycle_;
  }

  void SaveSession() { files_->Finish(); }
  MainActions& Actions() const { return *actions_; }
  DocumentManager& Files() const { return *files_; }
  FileWatcher& Watcher() const { return *watcher_; }
  AnalysisCycle& Cycle() const { return *cycle_; }
  DocumentList& Documents() const { return *documents_; }
  CssEditor& Editor() const { return *editor_; }
  DocumentTabs& Tabs() const { return *tabs_; }

private:
  std::unique_ptr<DocumentList> documents_;
  MainActions* actions_;
  DocumentTabs* tabs_;
  CssEditor* editor_;
  AnalysisCycle* cycle_;
  DocumentManager* files_;
  FileWatcher* watcher_;
};

}  // namespace stylewick
