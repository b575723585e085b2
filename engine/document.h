#pragma once
// An open stylesheet document and the list of them. TCssRoot, despite its
// name, is one whole open document (the root of its tree, its text, its
// dictionary and messages, the file it is read from and written to);
// TStylewick is the list of open documents, which owns them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/css_root.h"
#include "engine/text_format.h"

namespace stylewick {

class TCssRoot;

// The HTML page a stylesheet was taken from; told when the stylesheet is saved
// so it can take the new text and link the file relative to its own folder.
class StylesheetHost {
public:
  virtual ~StylesheetHost() = default;
  virtual void StylesheetSaved(TCssRoot& document, const std::string& fileName) = 0;
};

class TCssRoot : public TCustomCssRoot {
public:
  using DocumentEvent = std::function<void(TCssRoot& sender)>;
  using BeforeCloseNodeEvent = std::function<void(TCssRoot& sender, TCssSelectorNode& rule, bool& allow)>;

  TCssRoot();
  ~TCssRoot() override;

  // Reads fileName in FileFormat / CodePage and parses it. Throws FileError.
  void LoadFromFile(const std::string& fileName);
  // Writes Source to fileName in FileFormat / CodePage, atomically. Throws
  // FileError or EncodingError; on failure the document and the old file are unchanged.
  void SaveToFile(const std::string& fileName);

  // The file was changed or deleted by someone else since the last load or save.
  bool HasFileChanged(bool& deleted) const;
  void SetModified(bool flag);
  bool Modified() const { return modified_; }

  TLexParser& Dictionary() { return *dictionary_; }
  const TLexParser& Dictionary() const { return *dictionary_; }
  TCssErrorBuffer& Messages() { return messages_; }
  const TCssErrorBuffer& Messages() const { return messages_; }

  std::string DictionaryFileName;
  int32_t FileChecksum = -1;
  FileFormat Format = FileFormat::EightBit;
  int CodePage = kSystemCodePage;
  int Charset = kSystemCharset;
  bool NoByteOrderMark = false;
  bool FoldingEnabled = false;
  bool ShowColorsInCompletion = false;
  StylesheetHost* HtmlHost = nullptr;

  DocumentEvent OnModified;
  DocumentEvent OnDictionaryLoaded;
  BeforeCloseNodeEvent OnBeforeCloseNode;
  DocumentEvent OnLoad;
  DocumentEvent OnSave;

private:
  std::unique_ptr<TLexParser> dictionary_;
  TCssErrorBuffer messages_;
  bool modified_ = false;
};

// How the document is read and written: its file format, code page, character
// set and byte order mark, as one value.
TextFormat TextFormatOf(const TCssRoot& document);
void SetTextFormat(TCssRoot& document, const TextFormat& format);

// The open documents; the list owns them.
class TStylewick {
public:
  TCssRoot& Add();
  TCssRoot& Items(int index) { return *documents_.at(index); }
  int Count() const { return static_cast<int>(documents_.size()); }
  int IndexOf(const TCssRoot* document) const;
  // Takes document out of the list and frees it; nothing for a stranger.
  void Remove(TCssRoot* document);

private:
  std::vector<std::unique_ptr<TCssRoot>> documents_;
};

}  // namespace stylewick
