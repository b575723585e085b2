#pragma once
// An HTML page opened as the host of its stylesheets: the embedded "style"
// blocks and the stylesheet files its "link" elements name are taken out of
// its head as records for editing, and the page is written back with the
// (edited) records in its head and everything from its body on as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/html/html_messages.h"
#include "services/html/html_page_text.h"

namespace stylewick {

class TCssRoot;
class THTMLFileReader;

namespace stylekind {
constexpr uint8_t Persistent = 0, Preferred = 1, Alternate = 2;
}

// One stylesheet of a page.
struct TStyleRec {
  // The stylesheet: the content of a "style" block or of a linked local file;
  // empty for an online or missing file until it is fetched.
  std::string Text;
  // A linked stylesheet's local path or online address; empty when embedded.
  std::string FileName;
  // 1 when a linked local file was not found or was empty.
  int Missing = 0;
  // The link's "href" as written in the page.
  std::string Href;
  // The open document editing this stylesheet; not owned, set by the editor.
  TCssRoot* Document = nullptr;
  bool Online = false;
  std::string Media;
  // stylekind: Alternate for rel="alternate stylesheet", else Preferred when
  // the link has a title, else Persistent.
  uint8_t Kind = stylekind::Persistent;
  std::string Title;
  THTMLFileReader* Reader = nullptr;
};

enum class StylesheetPlace { NotFound = 0, Local = 1, Online = 2 };

struct StylesheetLocation {
  StylesheetPlace Place = StylesheetPlace::NotFound;
  // Local: the file's full path. Online: the address. NotFound: the path the
  // href names (relative to the page's folder when it is relative).
  std::string Path;
};

// Where a link's href points: an online address, or a local file found
// relative to the page's folder (sub-folders included) or, failing that, by
// its bare name in the page's folder.
StylesheetLocation LocateStylesheet(const std::string& pageFolder, std::string_view href);

class THTMLFileReader {
public:
  explicit THTMLFileReader(HtmlMessages& messages);
  THTMLFileReader(const THTMLFileReader&) = delete;
  THTMLFileReader& operator=(const THTMLFileReader&) = delete;

  std::string FileName;
  // The address the page came from when it was downloaded; set by the editor.
  std::string BaseUrl;
  // The page's text as read (UTF-8), and the encoding it is written back in.
  std::string SourceText;
  PageEncoding Encoding = PageEncoding::Utf8;
  bool ByteOrderMark = false;
  // The page as HTML after every stylesheet element left its head.
  std::string StrippedHtml;
  bool Loaded = false;

  // Reads and strips the page; returns the number of records. success is
  // false (after a warning) when the page cannot be searched for a head.
  // Throws FileError when the file cannot be read.
  int ReadFromFile(const std::string& fileName, bool& success);
  // Writes the page with every record in its head, to fileName (which becomes
  // FileName) or, when it is empty, to FileName. False when not Loaded.
  // Throws FileError, or EncodingError when a stylesheet holds a character
  // the page's encoding cannot hold.
  bool WriteToFile(const std::string& fileName = {});
  // The page with every record that has a Text embedded (for the preview);
  // StrippedHtml when not Loaded.
  std::string HtmlWithEmbeddedStyles() const;
  // The Texts of all records in order, each followed by a line break.
  std::string MergedText() const;

  TStyleRec& AddStyle();
  void ClearStyles();
  // Frees one record; false when the reader does not own it.
  bool RemoveStyle(const TStyleRec& style);
  int StyleCount() const { return static_cast<int>(styles_.size()); }
  // Null for an index out of range.
  TStyleRec* StyleAt(int index) const;

  // The folder of FileName, made absolute.
  std::string PageFolder() const;

private:
  std::string Reassemble(bool embedAll) const;
  void TakeStyleElement(const DomNode& style);
  void TakeLinkElement(const DomNode& link, bool alternate);

  HtmlMessages& messages_;
  std::vector<std::unique_ptr<TStyleRec>> styles_;
};

// The page with its stylesheet elements replaced by one embedded stylesheet
// (embed) or one link to href; alternate stylesheets stay. Empty, after a
// warning, when the page cannot be searched for a head. Throws FileError when
// the page cannot be read.
std::string InsertStyleInfo(HtmlMessages& messages, const std::string& pageFile, std::string_view href,
                            std::string_view text, bool embed);

// The head of doc written out, followed by source from where its body (or
// frameset) begins, so the page's body is kept exactly as it was read.
std::string SpliceAtBody(const DomDocument& doc, std::string_view source, const CharacterFits& fits);

}  // namespace stylewick
