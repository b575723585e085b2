#pragma once
// The documents and their tabs: New, "New...", Open, Save, Save as, Close,
// Close all and the questions before the window closes, with their actions
// and enabled states. The editor shows the current tab's document; each
// document keeps its own view state while another one is shown.

#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

#include "editor/app/feature_parts.h"
#include "editor/core/config/config_recent_files.h"

class QWidget;

namespace stylewick {

class DocumentFiles;
class DocumentList;
class DocumentTabs;
class DocumentViewState;
class HtmlEmbedding;
class TCssRoot;
struct TextFormat;

class DocumentManager : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    DocumentList* Documents = nullptr;
    DocumentTabs* Tabs = nullptr;
  };

  explicit DocumentManager(const Parts& parts, QObject* parent = nullptr);
  ~DocumentManager() override;

  // The first document, "noname1", shown and analysed; the recent lists read.
  void Start();
  // Writes the recent lists and the states of the open files; old states are purged.
  void Finish();

  // The current document and its tab.
  int Current() const;
  TCssRoot& CurrentDocument();
  DocumentList& Documents() const { return *parts_.Documents; }
  DocumentFiles& Io() const { return *io_; }
  RecentLists& Recent() { return recent_; }

  // A new document holding text (the only one, when it is empty, takes it).
  TCssRoot& NewDocument(const std::string& text = {}, const std::string& htmlFileName = {});
  // A new, empty and unsaved document with that file name: the first save creates the file.
  void NewNamedDocument(const std::string& path);
  // Opens a stylesheet in the encoding DetectTextFormat finds; false when it
  // could not be read (told to the user).
  bool OpenDocument(const std::string& path);
  bool OpenDocumentWith(const std::string& path, const TextFormat& format);
  // Downloaded text shown as a document with that address; a document that
  // already has the address is shown instead.
  void OpenTextAsDocument(const std::string& url, const std::string& text, const TextFormat& format);
  // "New...": a template as a new document or inserted at the caret.
  void NewFromTemplate();
  // Opens a page's stylesheets; address is where a downloaded page came from.
  void OpenFromHTML(const std::string& page, const std::string& address = {});
  // Who opens pages and saves the documents that belong to one.
  void SetPageHandler(HtmlEmbedding* embedding) { pages_ = embedding; }
  // "Open": the file dialog, then each chosen file.
  void Open(const QString& folder = {});
  // A file read again from disk into the document at index (told on failure).
  bool ReloadDocument(int index);

  // False when nothing was written (cancelled, or failed and told).
  bool SaveDocument(int index);
  bool SaveDocumentAs(int index);
  // Save as of the stylesheet itself, also for a document of a page (whose
  // record then links the new file).
  bool SaveStylesheetAs(int index);
  // A tab's caption, shown at once.
  void SetDocumentCaption(int index, const std::string& caption);
  // False when the user cancelled or a save failed: the document stays open.
  bool CloseDocument(int index);
  bool CloseAllDocuments();
  // Asks about every modified document before the window closes; false keeps it open.
  bool QueryClose();

  // Makes the tab current and shows its document.
  void ShowDocument(int index);
  // Save and Close enabled as the current document allows.
  void UpdateStates();

signals:
  // Documents, captions, formats or modified flags changed.
  void stateChanged();
  // How the current document is read and written, after any such change.
  void formatShown(const TextFormat& format);
  // A document is about to be closed (the last one: emptied in place).
  void documentClosed(const TCssRoot* document);

private:
  void OnStateChanged();
  void ConnectDocument(TCssRoot& document);
  TCssRoot& AddDocument(const std::string& caption);
  void AppendTab(const std::string& caption);
  void OnTabChanged(int index);
  void UpdateCaption();
  void ResetDocument();
  void RemoveDocument(int index);
  // "Save changes in %s?" for a modified document: false on Cancel or a
  // failed save, true when it may be closed.
  bool AskToSave(int index);
  // Save or Save as of a document that belongs to a page, by the page's rules.
  bool SaveHosted(int index, bool asNew);

  Parts parts_;
  RecentLists recent_;
  std::unique_ptr<DocumentFiles> io_;
  std::unique_ptr<DocumentViewState> viewState_;
  int shown_ = -1;  // the tab whose document the editor shows
  bool switching_ = false;
  HtmlEmbedding* pages_ = nullptr;
};

}  // namespace stylewick
