#pragma once
// An HTML page opened as the host of its stylesheets: the embedded "style"
// blocks and the stylesheet files its "link" elements name are taken out of
// its head as records for editing, and the page is written back with the
// (edited) records spliced into its text: only the bytes of what changed
// change.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/html/html_messages.h"
#include "services/html/html_page_text.h"
#include "services/html/html_source_place.h"

namespace stylewick {

class TCssRoot;
class THTMLFileReader;
struct WrittenPage;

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
  // Where the record stands in its page's SourceText; none for a new record.
  SourcePlace Place;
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
  // The page's text as read, or as last written (UTF-8), and the encoding it
  // is written back in.
  std::string SourceText;
  PageEncoding Encoding = PageEncoding::Utf8;
  bool ByteOrderMark = false;
  // The page (as read, or as last written) as HTML after every stylesheet
  // element left its head.
  std::string StrippedHtml;
  bool Loaded = false;

  // Reads and strips the page; returns the number of records. success is
  // false (after a warning) when the page cannot be searched for a head.
  // Throws FileError when the file cannot be read.
  int ReadFromFile(const std::string& fileName, bool& success);
  // Writes WrittenText, in the page's encoding, to fileName (which becomes
  // FileName) or, when it is empty, to FileName; the reader then stands on
  // what it wrote, so the next write splices into that. False when not
  // Loaded. Throws FileError, or EncodingError when a stylesheet holds a
  // character the page's encoding cannot hold; either leaves the reader as it
  // was.
  bool WriteToFile(const std::string& fileName = {});
  // SourceText with the records spliced in: an unchanged record keeps its
  // bytes, a changed one has its text or attribute values replaced (its
  // element when it turned from embedded to linked or back), a removed one
  // its element cut, a new one a line of its own at the end of the head.
  // Empty when not Loaded.
  std::string WrittenText() const;
  // Whether the page file exists and its bytes are no longer the ones this
  // reader last read or wrote: another program changed it.
  bool HasFileChanged() const;
  // The page with every record that has a Text embedded at its place (for the
  // preview), links without one kept and empty blocks taken out; StrippedHtml
  // when not Loaded.
  std::string HtmlWithEmbeddedStyles() const;
  // The same with each record's text as textOf gives it (nullopt: its own);
  // the records stay as they are.
  using StyleTextOf = std::function<std::optional<std::string>(const TStyleRec&)>;
  std::string HtmlWithEmbeddedStyles(const StyleTextOf& textOf) const;
  // The Texts of all records in order, each followed by a line break.
  std::string MergedText() const;

  TStyleRec& AddStyle();
  // Frees all records; their elements leave the page when it is written.
  void ClearStyles();
  // Frees one record, whose element leaves the page when it is written;
  // false when the reader does not own it.
  bool RemoveStyle(const TStyleRec& style);
  int StyleCount() const { return static_cast<int>(styles_.size()); }
  // Null for an index out of range.
  TStyleRec* StyleAt(int index) const;

  // The folder of FileName, made absolute.
  std::string PageFolder() const;

private:
  WrittenPage Splice(bool embedAll) const;
  WrittenPage Splice(const std::vector<const TStyleRec*>& records, bool embedAll) const;
  // After a write: the written page becomes the one read.
  void StandOn(const WrittenPage& written, std::string_view bytes);
  void RememberBytes(std::string_view bytes);
  // A record leaves the list: its element leaves the page at the next write.
  void Forget(const TStyleRec& style);
  void TakeStyleElement(const DomNode& style);
  void TakeLinkElement(const DomNode& link, bool alternate);

  HtmlMessages& messages_;
  std::vector<std::unique_ptr<TStyleRec>> styles_;
  NewStylesPlace newStyles_;
  // The elements of records taken out since the page was read or written.
  std::vector<SourceRange> removed_;
  // The page file's bytes as last read or written, told by length and hash.
  size_t fileSize_ = 0;
  size_t fileHash_ = 0;
};

// The page with its stylesheet elements replaced by one embedded stylesheet
// (embed) or one link to href; alternate stylesheets stay. Empty, after a
// warning, when the page cannot be searched for a head. Throws FileError when
// the page cannot be read.
std::string InsertStyleInfo(HtmlMessages& messages, const std::string& pageFile, std::string_view href,
                            std::string_view text, bool embed);
// The same with the encoding (and byte-order mark) the page was read in, so
// that the result can be written back in it.
PageText PageWithStyleInfo(HtmlMessages& messages, const std::string& pageFile, std::string_view href,
                           std::string_view text, bool embed);

// The head of doc written out, followed by source from where its body (or
// frameset) begins, so the page's body is kept exactly as it was read.
std::string SpliceAtBody(const DomDocument& doc, std::string_view source, const CharacterFits& fits);

}  // namespace stylewick
