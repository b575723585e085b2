// THTMLFileReader on a fuzzed page in a private scratch folder (beside a
// stylesheet its links may name). Read and written with no change, the page
// comes back byte for byte (wherever its bytes decode and encode losslessly).
// After an edit of every record the written page keeps the original's body,
// from the "<body" tag where the HTML parser opened the body, byte for byte in
// the page's own encoding; reading it again succeeds, and writing it again
// with no change gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "services/file_io.h"
#include "services/html/html_dom.h"
#include "services/html/html_file_reader.h"
#include "services/html/html_page_text.h"
#include "services/text_encoding.h"
#include "services/text_util.h"

using namespace stylewick;

namespace {

// Where the page's body begins in its text, as the writer must keep it: the
// offset of the body element the parser found, when a "<body" tag stands
// there; npos otherwise (an implied body, a frameset, no body).
size_t BodyTagOffset(const std::string& text) {
  std::unique_ptr<DomDocument> doc = DomDocument::Parse(text);
  if (!doc) return std::string::npos;
  const DomNode* body = nullptr;
  if (const DomNode* html = doc->FirstElement("html"))
    for (const auto& child : html->Children())
      if (child->Name() == "body" || child->Name() == "frameset") {
        body = child.get();
        break;
      }
  if (!body) body = doc->FirstElement("body");
  if (!body || body->Name() != "body" || body->SourceOffset() >= text.size()) return std::string::npos;
  size_t at = body->SourceOffset();
  return FindNoCase(std::string_view(text).substr(at, 5), "<body") == 0 ? at : std::string::npos;
}

// Whether the page's bytes come back from their decoded text: not so for a
// UTF-16 page with a torn last character, for one.
bool DecodesLosslessly(const std::string& bytes) {
  PageText page = DecodePageBytes(bytes);
  try {
    return EncodePageText(page.Text, page.Encoding, page.ByteOrderMark) == bytes;
  } catch (const EncodingError&) {
    return false;
  }
}

void CheckUnchangedRoundTrip(const std::string& page, const std::string& bytes) {
  const std::string written = fuzz::ScratchFolder::File("unchanged.html");
  HtmlMessageList messages;
  THTMLFileReader reader(messages);
  bool success = false;
  reader.ReadFromFile(page, success);
  fuzz::Check(reader.WrittenText() == reader.SourceText, "an unchanged page's text is written as read");
  fuzz::Check(reader.WriteToFile(written), "a loaded page is written");
  if (!DecodesLosslessly(bytes)) return;
  std::string out = ReadFileBytes(written);
  if (out != bytes) {
    size_t at = 0;
    while (at < out.size() && at < bytes.size() && out[at] == bytes[at]) ++at;
    fuzz::Fail("an unchanged page is not written back byte for byte; first difference at " + std::to_string(at) +
               "\nread:    " + bytes.substr(at, 200) + "\nwritten: " + out.substr(at, 200));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    std::filesystem::create_directories(fuzz::ScratchFolder::Path() / "css");
    WriteFileAtomically(fuzz::ScratchFolder::File("css/site.css"), "body { color: red }\n");
    return true;
  }();
  (void)ready;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (fuzz::MayNameSpecialFiles(bytes)) return -1;
  const std::string page = fuzz::ScratchFolder::File("page.html");
  const std::string written = fuzz::ScratchFolder::File("written.html");
  WriteFileAtomically(page, bytes);
  CheckUnchangedRoundTrip(page, bytes);

  HtmlMessageList messages;
  THTMLFileReader reader(messages);
  bool success = false;
  reader.ReadFromFile(page, success);
  fuzz::Check(reader.Loaded, "a page that could be read is loaded");
  const std::string read = reader.SourceText;
  // The editor changes stylesheets in plain ASCII here, which every encoding
  // holds: every text, an attribute or two, one record taken out, one added.
  for (int i = 0; i < reader.StyleCount(); ++i) reader.StyleAt(i)->Text += "\np { margin: 0 }";
  if (reader.StyleCount() > 1) reader.RemoveStyle(*reader.StyleAt(reader.StyleCount() - 1));
  if (reader.StyleCount() > 0) reader.StyleAt(0)->Title = "t";
  if (reader.StyleCount() > 1) reader.StyleAt(1)->Media.clear();
  reader.AddStyle().Text = "h1 { margin: 0 }";
  reader.HtmlWithEmbeddedStyles();
  reader.MergedText();
  fuzz::Check(reader.WriteToFile(written), "a loaded page is written");

  std::string out = ReadFileBytes(written);
  size_t body = BodyTagOffset(read);
  if (body != std::string::npos) {
    std::string kept = EncodePageText(std::string_view(read).substr(body), reader.Encoding, false);
    if (!out.ends_with(kept))
      fuzz::Fail("the written page does not end with the body as read\nbody:    " + kept.substr(0, 200) +
                 "\nwritten: " + out.substr(out.size() > 400 ? out.size() - 400 : 0));
  }

  THTMLFileReader again(messages);
  bool readAgain = false;
  again.ReadFromFile(written, readAgain);
  fuzz::Check(again.Loaded, "the written page loads");
  if (success && readAgain && again.StyleCount() != reader.StyleCount())
    fuzz::Fail("the written page holds " + std::to_string(again.StyleCount()) + " stylesheets, not " +
               std::to_string(reader.StyleCount()) + "\nwritten: " + out.substr(0, 600));

  // The reader now stands on what it wrote: with no change it writes that again.
  const std::string rewritten = fuzz::ScratchFolder::File("rewritten.html");
  fuzz::Check(reader.WriteToFile(rewritten), "a written page is written again");
  fuzz::Check(ReadFileBytes(rewritten) == out, "a page written again with no change is the same");
  return 0;
}
