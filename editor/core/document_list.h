#pragma once
// The open documents in tab order with their tab captions, and the decisions
// about them that need no window: which document a new text or file may take
// over, which one already holds a file, and which ones to ask about before
// closing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/document_editor_state.h"
#include "editor/core/html_host_link.h"
#include "engine/document.h"

namespace stylewick {

// Text that holds nothing but blanks and line breaks.
bool IsBlankText(std::string_view text);
// A path as file names are compared: absolute and cleaned, case kept.
std::string ComparablePath(const std::string& path);
// Saving over a file another tab holds is refused with this: two documents of
// one file would overwrite each other's saves.
std::string OpenInAnotherTabMessage(const std::string& path);

class DocumentList {
public:
  int Count() const { return documents_.Count(); }
  TCssRoot& Document(int index) { return documents_.Items(index); }
  const TCssRoot& Document(int index) const { return const_cast<TStylewick&>(documents_).Items(index); }
  int IndexOf(const TCssRoot* document) const { return documents_.IndexOf(document); }
  TStylewick& Documents() { return documents_; }

  // Appends a document with the caption; it is empty and unmodified.
  TCssRoot& Add(const std::string& caption);
  // Takes the document out of the list and frees it (its page record released first).
  void Remove(int index);

  // The page the document's stylesheet belongs to; null for none.
  HtmlHostLink* Host(int index) const { return hosts_.at(size_t(index)).get(); }
  // Ties the document to a record of a page, replacing any earlier tie.
  HtmlHostLink& Attach(int index, std::shared_ptr<THTMLFileReader> reader, TStyleRec& style, HtmlMethod method);
  // Releases the document's record; the page's reader ends with its last document.
  void Detach(int index);
  // The tab editing that record, -1 for none.
  int IndexOfStyle(const TStyleRec* style) const;

  const std::string& Caption(int index) const { return captions_.at(index); }
  // The editor's view of the document while another one is shown.
  DocumentEditorState& EditorState(int index) { return states_.at(size_t(index)); }
  void SetCaption(int index, std::string caption) { captions_.at(index) = std::move(caption); }
  const std::vector<std::string>& Captions() const { return captions_; }
  // "noname" and the smallest number no tab uses.
  std::string NextNonameCaption() const;

  // The tab of the document with this file name (or address), -1 for none.
  int FindDocumentByFileName(const std::string& path) const;
  int FindDocumentByURL(const std::string& url) const;

  // A new text or an opened file goes into the only document while it is an
  // untitled one: new text only when its text is empty, a file when the
  // editor shows only blanks. A document that belongs to a file or an
  // address is never taken over, so nothing is written over that file later.
  bool ReusableForNew(std::string_view editorText) const { return SoleUntitled() && editorText.empty(); }
  bool ReusableForOpen(std::string_view editorText) const { return SoleUntitled() && IsBlankText(editorText); }

  // The modified documents in list order: asked about before the window closes.
  std::vector<int> ModifiedDocuments() const;
  // "Save changes in %s?" with the file name, or "Noname" for a document without one.
  std::string SaveQuestion(int index) const;
  // "Tessaly Sheetcraft - " and the file name, else the address, else the tab caption.
  std::string WindowCaption(int index) const;

private:
  bool SoleUntitled() const;

  TStylewick documents_;
  std::vector<std::string> captions_;
  std::vector<DocumentEditorState> states_;
  // Declared after documents_: the links let go of their documents first.
  std::vector<std::unique_ptr<HtmlHostLink>> hosts_;
};

}  // namespace stylewick
