#include "editor/core/html_host_link.h"

#include <filesystem>

#include "editor/core/document_list.h"
#include "services/url.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// One path segment as an href writes it: the characters an address would
// otherwise read as syntax (or drop) are percent-encoded.
std::string EscapedSegment(const std::string& segment) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : segment) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7F || c == '%' || c == '#' || c == '?' || c == '\\') {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

HtmlHostLink::HtmlHostLink(std::shared_ptr<THTMLFileReader> reader, TStyleRec& style, TCssRoot& document,
                           HtmlMethod method)
    : Method(method), reader_(std::move(reader)), style_(&style), document_(&document) {
  style_->Document = document_;
  document_->HtmlHost = this;
}

HtmlHostLink::~HtmlHostLink() {
  if (style_->Document == document_) style_->Document = nullptr;
  if (document_->HtmlHost == this) document_->HtmlHost = nullptr;
}

void HtmlHostLink::StylesheetSaved(TCssRoot& document, const std::string& fileName) {
  style_->Text = document.Source;
  style_->FileName = fileName;
  style_->Href = RelativeHref(reader_->FileName, fileName);
  style_->Missing = 0;
  style_->Online = false;
}

std::string RelativeHref(const std::string& pageFile, const std::string& stylesheetFile) {
  if (stylesheetFile.empty()) return {};
  if (!UrlScheme(stylesheetFile).empty()) return stylesheetFile;  // already an address
  fs::path file = fs::path(ComparablePath(stylesheetFile));
  fs::path relative;
  if (!pageFile.empty()) relative = file.lexically_relative(fs::path(ComparablePath(pageFile)).parent_path());
  if (relative.empty() || relative.filename().empty()) {
    // No way there from the page's folder: name the file by its full address.
    std::string url = PathToFileUrl(file.string());
    std::string out;
    for (char c : url) out += (c == ' ') ? std::string("%20") : std::string(1, c);
    return out;
  }
  std::string href;
  for (const fs::path& part : relative) {
    if (!href.empty()) href += '/';
    href += EscapedSegment(part.string());
  }
  // A first segment with a ":" would read as a scheme ("c:x.css").
  if (href.find(':') < href.find('/')) href = "./" + href;
  return href;
}

}  // namespace stylewick
