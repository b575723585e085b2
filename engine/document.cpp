/*
 * Defines the open stylesheet document's file round trip and the list that owns the documents.
 * LoadFromFile decodes a file, parses the text and then records a checksum of the raw bytes.
 * SaveToFile encodes Source, writes it, tells the HTML host and OnSave, then records a checksum of
 * the bytes it wrote. HasFileChanged compares that stored checksum with the file on disk. The free
 * functions copy the four text-format fields in and out as one TextFormat value.
 */
#include "document.h"

#include <algorithm>

#include "engine/crc32.h"
#include "engine/dictionary.h"
#include "services/file_io.h"

namespace stylewick {

TCssRoot::TCssRoot() : dictionary_(std::make_unique<TLexParser>()) {
  dictionary_->Root = this;
  Attributes = &dictionary_->Dictionary();
}

TCssRoot::~TCssRoot() = default;

void TCssRoot::LoadFromFile(const std::string& fileName) {
  // Read and decode first, so a file that cannot be read leaves the document as it was.
  std::string bytes = ReadFileBytes(fileName);
  bool hadMark = false;
  std::string text = DecodeFileText(bytes, Format, CodePage, &hadMark);
  // The checksum stays -1 until the parse has finished, and HasFileChanged treats -1 as nothing to
  // compare, so a half-loaded document never reports an outside change.
  FileChecksum = -1;
  FileName = fileName;
  LexerMode = false;
  // Written back as it was read: with a byte-order mark only when it had one.
  if (Format != FileFormat::EightBit) NoByteOrderMark = !hadMark;
  PositionOffset = 0;
  Parse(text);
  // The checksum is taken from the bytes as read, not from the decoded text, so it matches what
  // FileCRC later computes on the unchanged file.
  FileChecksum = static_cast<int32_t>(Crc32(bytes));
  if (OnLoad) OnLoad(*this);
}

void TCssRoot::SaveToFile(const std::string& fileName) {
  std::string bytes = EncodeFileText(Source, Format, CodePage, NoByteOrderMark);
  WriteFileAtomically(fileName, bytes);
  // FileName changes only after the write has returned, so a failed encode or write keeps the old
  // name.
  FileName = fileName;
  if (HtmlHost) HtmlHost->StylesheetSaved(*this, fileName);
  if (OnSave) OnSave(*this);
  // Checksumming the bytes just written means the next HasFileChanged reports only edits made
  // outside this document.
  FileChecksum = static_cast<int32_t>(Crc32(bytes));
}

bool TCssRoot::HasFileChanged(bool& deleted) const {
  deleted = false;
  // -1 means no load or save has finished yet; an unnamed document has no file to compare with.
  if (FileChecksum == -1 || FileName.empty()) return false;
  int32_t now = FileCRC(FileName);
  if (now == FileChecksum) return false;
  // A differing checksum is reported as a change either way; deleted only tells whether the file
  // is gone.
  deleted = !FileExists(FileName);
  return true;
}

void TCssRoot::SetModified(bool flag) {
  // OnModified fires only on a real change, so setting the same flag twice raises one event.
  if (flag == modified_) return;
  modified_ = flag;
  if (OnModified) OnModified(*this);
}

TCssRoot& TStylewick::Add() {
  // Each document is held on the heap, so the returned reference stays valid when the vector
  // grows.
  documents_.push_back(std::make_unique<TCssRoot>());
  return *documents_.back();
}

// Matches by address, not content; -1 when the document is not in the list.
int TStylewick::IndexOf(const TCssRoot* document) const {
  for (size_t i = 0; i < documents_.size(); ++i)
    if (documents_[i].get() == document) return static_cast<int>(i);
  return -1;
}

void TStylewick::Remove(TCssRoot* document) {
  int i = IndexOf(document);
  // Erasing the unique_ptr frees the document, and the later documents' indexes drop by one.
  if (i >= 0) documents_.erase(documents_.begin() + i);
}

TextFormat TextFormatOf(const TCssRoot& document) {
  return {document.Format, document.CodePage, document.Charset, document.NoByteOrderMark};
}

// Only the fields change; Source is not re-encoded, so the new format takes effect at the next
// save or load.
void SetTextFormat(TCssRoot& document, const TextFormat& format) {
  document.Format = format.Format;
  document.CodePage = format.CodePage;
  document.Charset = format.Charset;
  document.NoByteOrderMark = format.NoByteOrderMark;
}

}  // namespace stylewick
