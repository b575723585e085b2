// THTMLFileReader on a fuzzed page in a private scratch folder (beside a
// stylesheet its links may name): ReadFromFile, an edit of every record, and
// WriteToFile. Whatever the page, the written page keeps the original's body,
// from the "<body" tag where the HTML parser opened the body, byte for byte in
// the page's own encoding. Reading the written page again succeeds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "services/file_io.h"
#include "services/html/html_dom.h"
#include "services/html/html_file_reader.h"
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

  HtmlMessageList messages;
  THTMLFileReader reader(messages);
  bool success = false;
  reader.ReadFromFile(page, success);
  fuzz::Check(reader.Loaded, "a page that could be read is loaded");
  // The editor changes stylesheets in plain ASCII here, which every encoding holds.
  for (int i = 0; i < reader.StyleCount(); ++i) reader.StyleAt(i)->Text += "\np { margin: 0 }";
  reader.HtmlWithEmbeddedStyles();
  reader.MergedText();
  fuzz::Check(reader.WriteToFile(written), "a loaded page is written");

  std::string out = ReadFileBytes(written);
  size_t body = BodyTagOffset(reader.SourceText);
  if (body != std::string::npos) {
    std::string kept = EncodePageText(std::string_view(reader.SourceText).substr(body), reader.Encoding, false);
    if (!out.ends_with(kept))
      fuzz::Fail("the written page does not end with the body as read\nbody:    " + kept.substr(0, 200) +
                 "\nwritten: " + out.substr(out.size() > 400 ? out.size() - 400 : 0));
  }

  THTMLFileReader again(messages);
  again.ReadFromFile(written, success);
  fuzz::Check(again.Loaded, "the written page loads");
  return 0;
}
