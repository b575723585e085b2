#pragma once
// The pages the previews show, built as text: the sample page of every rule
// (the preview generator), the user's preview file with the stylesheet put
// in, one rule's page for the selector preview, and the host page of an HTML
// document with the edited stylesheets embedded. Where the pages are written
// is PreviewFiles' business; showing them is the window's.

#include <optional>
#include <string>
#include <string_view>

#include "services/html/html_file_reader.h"

namespace stylewick {

class HtmlMessages;
class TCssSelectorNode;
class TCustomCssRoot;

// Document types of generated pages: 0 to 6 as stored since the first
// version, 7 the HTML5 type, the default (0 is quirks mode, which renders
// today's stylesheets unlike the web does).
constexpr int kDocTypeCount = 8;
constexpr int kDefaultDocType = 7;
// "None (Quirks Mode)", "Strict", ..., "XHTML Frameset", "HTML5"; "" out of range.
const char* DocTypeCaption(int index);
// The declaration put before "<html>", ending with "\n"; "" for 0 and out of range.
std::string DocTypeLine(int index);

struct GeneratorOptions {
  int DocType = kDefaultDocType;
  bool RemovePositioning = false;
  bool CreateSampleLists = true;
  bool CreateSampleTables = true;
  bool UseDivTags = false;
  // Holds the sample picture of "img".
  std::string DataFolder;
  // The folder the stylesheet's relative addresses start from (the
  // document's); empty for none. The page gets a <base> there.
  std::string BaseFolder;
};

// The generated page: the stylesheet without its comments (and without its
// "position" declarations when asked), then per top-level rule a paragraph
// "id_N" naming its first simple selector with a link
// "internal_goto_object_N" to it, and a sample element. UTF-8.
std::string GeneratedPage(const TCustomCssRoot& document, const GeneratorOptions& options);

struct PreviewFileRequest {
  // The user's page the stylesheet is put into.
  std::string PreviewFile;
  // Link the stylesheet file (its file URL) instead of embedding Text.
  bool Link = false;
  std::string StylesheetFile;
  // The stylesheet prepared for previews (embedded when not Link).
  std::string Text;
  // Where the page's relative addresses start (the preview file's folder);
  // the page gets a <base> there unless it has one. Empty for none.
  std::string BaseFolder;
};

// The preview file's page as bytes in that file's own encoding (UTF-8 with a
// byte-order mark when the stylesheet holds a character that encoding
// lacks); nullopt when nothing can be shown (messages has been told why).
// Throws FileError when the preview file cannot be read.
std::optional<std::string> PreviewFilePage(HtmlMessages& messages, const PreviewFileRequest& request);

// The selector preview of one rule: its declarations applied to a sample, UTF-8.
std::string SelectorPreviewPage(const TCssSelectorNode& rule, const std::string& baseFolder);

// The host page with every stylesheet that has a text embedded in its place
// (the documents' current texts where textOf gives one) and linked ones
// without a text kept as links; the records are not changed. A <base> to the
// page's folder unless it has one. UTF-8 with a byte-order mark, which
// outranks any charset the page declares.
// textOf gives the text an open document holds for a record (nullopt: the
// record's own).
std::string OriginalHtmlPage(const THTMLFileReader& reader, const THTMLFileReader::StyleTextOf& textOf);

// page with <base href="file URL of folder/"> right after its head's start
// tag (or at its start, after a document type, when it has none), unless it
// has a base element.
std::string WithBaseFolder(std::string_view page, const std::string& folder);

}  // namespace stylewick
