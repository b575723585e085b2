#pragma once
// Per-document view state: what the editor shows of a document (caret,
// selection, top line, bookmarks) is kept while another document is shown
// and comes back with it; for a file it is also remembered across sessions
// ("config.cfg"'s file states) and restored when the file is opened again.

#include <memory>

namespace stylewick {

class AnalysisCycle;
class ConfigFiles;
class CssEditor;
class DocumentList;
class FileMemory;
class TCssRoot;
struct DocumentEditorState;

class DocumentViewState {
public:
  DocumentViewState(CssEditor& editor, AnalysisCycle& cycle, DocumentList& documents, ConfigFiles& files);
  ~DocumentViewState();

  // Keeps what the editor shows of the shown document in its state.
  void Keep();
  // Puts a kept state back into the editor (a default state: the top, nothing selected).
  void Restore(const DocumentEditorState& state);
  // Restores the state remembered for the document's file, if any.
  void RestoreRemembered(TCssRoot& document);
  // Remembers the state of the document at index for its file (from the
  // editor when it is the shown one); nothing for a document without a file.
  void Remember(int index);
  // Drops remembered states older than lifetimeDays.
  void Purge(int lifetimeDays);

private:
  CssEditor& editor_;
  AnalysisCycle& cycle_;
  DocumentList& documents_;
  std::unique_ptr<FileMemory> memory_;
};

}  // namespace stylewick
