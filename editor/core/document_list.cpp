/*
 * Keeps four parallel sequences indexed by tab position: the documents, their captions, their
 * editor states and their page links. Add and Remove change all four, so one index names the same
 * tab in each. File lookups compare normalised absolute paths, and address lookups compare exact
 * strings. The take-over and closing decisions read only each document's FileName, BaseURL and
 * modified flag.
 */
#include "editor/core/document_list.h"

#include <filesystem>

#include "editor/core/document_captions.h"

namespace stylewick {

bool IsBlankText(std::string_view text) {
  // An empty text also counts as blank, since no non-blank character is found.
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string ComparablePath(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If absolute fails, the path as given is normalised instead, so a lookup still has something to
  // compare.
  if (error) absolute = path;
  return absolute.lexically_normal().string();
}

std::string OpenInAnotherTabMessage(const std::string& path) {
  return "File " + path + " is open in another tab. Close it before saving over it.";
}

TCssRoot& DocumentList::Add(const std::string& caption) {
  TCssRoot& document = documents_.Add();
  captions_.push_back(caption);
  states_.emplace_back();
  hosts_.emplace_back();
  return document;
}

void DocumentList::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  // The link was built from this document, so it is released before the document is freed.
  hosts_.erase(hosts_.begin() + index);
  documents_.Remove(&documents_.Items(index));
  captions_.erase(captions_.begin() + index);
  states_.erase(states_.begin() + index);
}

HtmlHostLink& DocumentList::Attach(int index, std::shared_ptr<THTMLFileReader> reader, TStyleRec& style,
                                   HtmlMethod method) {
  std::unique_ptr<HtmlHostLink>& slot = hosts_.at(size_t(index));
  // The earlier link is released before the new one is made, and the new one holds the document at
  // this index.
  slot.reset();
  slot = std::make_unique<HtmlHostLink>(std::move(reader), style, Document(index), method);
  return *slot;
}

void DocumentList::Detach(int index) { hosts_.at(size_t(index)).reset(); }

int DocumentList::IndexOfStyle(const TStyleRec* style) const {
  // A null style, or a style without a document, gives -1.
  if (!style || !style->Document) return -1;
  return IndexOf(style->Document);
}

bool DocumentList::SoleUntitled() const {
  return Count() == 1 && Document(0).FileName.empty() && Document(0).BaseURL.empty();
}

std::string DocumentList::NextNonameCaption() const { return stylewick::NextNonameCaption(captions_); }

int DocumentList::FindDocumentByFileName(const std::string& path) const {
  if (path.empty()) return -1;
  const std::string wanted = ComparablePath(path);
  // Documents without a file name never match. Every name is normalised on each call, so a path
  // written two ways still finds its tab.
  for (int k = 0; k < Count(); ++k)
    if (!Document(k).FileName.empty() && ComparablePath(Document(k).FileName) == wanted) return k;
  return -1;
}

int DocumentList::FindDocumentByURL(const std::string& url) const {
  if (url.empty()) return -1;
  // Addresses are compared as exact strings, with no normalising.
  for (int k = 0; k < Count(); ++k)
    if (Document(k).BaseURL == url) return k;
  return -1;
}

std::vector<int> DocumentList::ModifiedDocuments() const {
  std::vector<int> modified;
  for (int k = 0; k < Count(); ++k)
    if (Document(k).Modified()) modified.push_back(k);
  return modified;
}

std::string DocumentList::SaveQuestion(int index) const {
  const std::string& name = Document(index).FileName;
  // A stylesheet embedded in a page is named by its tab, which names the page.
  if (name.empty() && Host(index)) return "Save changes in " + Caption(index) + "?";
  // A document with neither a file name nor a page gives "Save changes in Noname?".
  return "Save changes in " + (name.empty() ? std::string("Noname") : name) + "?";
}

std::string DocumentList::WindowCaption(int index) const {
  return stylewick::WindowCaption(Document(index).FileName, Document(index).BaseURL, Caption(index));
}

}  // namespace stylewick
