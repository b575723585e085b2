#pragma once
// The document commands: New, Open, Save, Save as, Close, Close all and the
// questions before the window closes; the recent files and directories; files
// dropped on the editor or named on the command line; and the check for
// files changed by other programs when the application becomes active.

#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

#include "editor/core/config/config_file_memory.h"
#include "editor/core/config/config_recent_files.h"
#include "engine/text_format.h"

class QMenu;
class QWidget;

namespace stylewick {

class AnalysisCycle;
class ConfigurationStore;
class CssEditor;
class DialogService;
class DocumentList;
class DocumentTabs;
class TCssRoot;
struct DocumentEditorState;

// How a document is read and written.
TextFormat TextFormatOf(const TCssRoot& document);
void SetTextFormat(TCssRoot& document, const TextFormat& format);

class FileCommands : public QObject {
  Q_OBJECT
public:
  struct Parts {
    QWidget* Window = nullptr;  // parent of the dialogs; its title is the window caption
    DocumentList* Documents = nullptr;
    DocumentTabs* Tabs = nullptr;
    CssEditor* Editor = nullptr;
    AnalysisCycle* Cycle = nullptr;
    DialogService* Dialogs = nullptr;
    ConfigurationStore* Store = nullptr;
    QMenu* RecentFiles = nullptr;  // filled each time they open
    QMenu* RecentDirectories = nullptr;
  };

  explicit FileCommands(const Parts& parts, QObject* parent = nullptr);
  ~FileCommands() override;

  // The first document, "noname1", shown and analysed; the recent lists read.
  void Start();
  // Writes the recent lists and the states of the open files; old states are purged.
  void Finish();

  // The current document and its tab.
  int Current() const;
  TCssRoot& CurrentDocument();

  // A new document holding text (the only one, when it is empty, takes it).
  TCssRoot& NewDocument(const std::string& text = {}, const std::string& htmlFileName = {});
  // Opens a stylesheet in the encoding DetectTextFormat finds; false when it
  // could not be read (told to the user).
  bool OpenDocument(const std::string& path);
  bool OpenDocumentWith(const std::string& path, const TextFormat& format);
  // Downloaded text shown as a document with that address; a document that
  // already has the address is shown instead.
  void OpenTextAsDocument(const std::string& url, const std::string& text, const TextFormat& format);
  // "New...": a template as a new document or inserted at the caret.
  void NewFromTemplate();
  // Sets the current document's character set and code page; an 8-bit text
  // is read anew from its bytes in the new code page.
  void SetCharset(int charset, int codePage);
  // Opens a page's stylesheets; told as not available while that is not built.
  void OpenPage(const std::string& path);
  // "Open": the file dialog, then each chosen file.
  void Open(const QString& folder = {});

  // False when nothing was written (cancelled, or failed and told).
  bool SaveDocument(int index);
  bool SaveDocumentAs(int index);
  // False when the user cancelled or a save failed: the document stays open.
  bool CloseDocument(int index);
  bool CloseAllDocuments();
  // Asks about every modified document before the window closes; false keeps it open.
  bool QueryClose();

  // Makes the tab current and shows its document.
  void ShowDocument(int index);
  // Reloads the current document's specification file and analyses again.
  void ChangeSpecification(const std::string& lexFile);

  // Stylesheets first, then pages; other files are ignored.
  void OpenDropped(const QStringList& paths);
  // Stylesheets named on the command line; one that does not exist yet opens
  // as an empty, unsaved document with that name.
  void OpenArguments(const QStringList& arguments);
  // The changed-on-disk check of every document with a file.
  void CheckFilesChanged();

  RecentLists& Recent() { return recent_; }

signals:
  // Documents, captions or modified flags changed: action states need refreshing.
  void stateChanged();
  // Another document is shown (the specification list follows it).
  void documentShown();

private:
  void ConnectDocument(TCssRoot& document);
  void AppendTab(const std::string& caption);
  void OnTabChanged(int index);
  void UpdateCaption();
  void ResetDocument();
  void RemoveDocument(int index);
  // "Save changes in %s?" for a modified document: false on Cancel or a
  // failed save, true when it may be closed.
  bool AskToSave(int index);
  // Writes the document to path; a failure is told and gives false. Text an
  // 8-bit code page cannot hold may be written as UTF-8 instead, if the user agrees.
  bool WriteDocument(TCssRoot& document, const std::string& path);
  bool ReadInto(TCssRoot& document, const std::string& path, const TextFormat& format);
  void RestoreState(TCssRoot& document);
  void StoreState(int index);
  void SaveViewState();
  void RestoreViewState(const DocumentEditorState& state);
  void NewNamedDocument(const std::string& path);
  void Tell(int kind, const QString& text);
  void FillRecentFiles();
  void FillRecentDirectories();
  void OpenRecentFile(const QString& path, bool page);
  void OpenRecentDirectory(const QString& folder);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Parts parts_;
  RecentLists recent_;
  std::unique_ptr<FileMemory> memory_;
  int shown_ = -1;  // the tab whose document the editor shows
  bool switching_ = false;
  bool checking_ = false;
};

}  // namespace stylewick
