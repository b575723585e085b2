#include "editor/core/html_host_link.h"

namespace stylewick {

HtmlHostLink::HtmlHostLink(std::shared_ptr<THTMLFileReader> reader, TStyleRec& style, TCssRoot& document,
                           HtmlMethod method)
    : Method(method), reader_(std::move(reader)), style_(&style), document_(&document) {
  style_->Document = document_;
  document_->HtmlHost = this;
  HtmlFileName = reader_->FileName;
}

HtmlHostLink::~HtmlHostLink() {
  if (style_->Document == document_) style_->Document = nullptr;
  if (document_->HtmlHost == this) document_->HtmlHost = nullptr;
}

void HtmlHostLink::StylesheetSaved(TCssRoot& document, const std::string& fileName) {
  (void)document;
  (void)fileName;
}

std::string RelativeHref(const std::string& pageFile, const std::string& stylesheetFile) {
  (void)pageFile;
  return stylesheetFile;
}

}  // namespace stylewick
