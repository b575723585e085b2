#pragma once
// The tie between an open document and the HTML page one of whose
// stylesheets it edits: its share of the page's reader, its record, and how
// the stylesheet sits in the page (embedded or linked, media, link type and
// title). The link is the document's StylesheetHost, so a save of a linked
// stylesheet hands the record the text, the file name and the href.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/document.h"
#include "services/html/html_file_reader.h"

namespace stylewick {

enum class HtmlMethod : uint8_t { None = 0, Embedded = 1, Link = 2 };

class HtmlHostLink : public StylesheetHost {
public:
  // Binds document and style (style.Document = &document, document.HtmlHost = this).
  HtmlHostLink(std::shared_ptr<THTMLFileReader> reader, TStyleRec& style, TCssRoot& document, HtmlMethod method);
  // Releases the record only (style.Document and document.HtmlHost cleared);
  // the reader ends with its last link.
  ~HtmlHostLink() override;
  HtmlHostLink(const HtmlHostLink&) = delete;
  HtmlHostLink& operator=(const HtmlHostLink&) = delete;

  THTMLFileReader& Reader() const { return *reader_; }
  const std::shared_ptr<THTMLFileReader>& SharedReader() const { return reader_; }
  TStyleRec& Style() const { return *style_; }
  TCssRoot& Document() const { return *document_; }
  // The page's file: the reader's, which follows the page when it is saved under another name.
  const std::string& HtmlFileName() const { return reader_->FileName; }

  // The record takes the saved text, the file name and its href relative to
  // the page (RelativeHref).
  void StylesheetSaved(TCssRoot& document, const std::string& fileName) override;

  HtmlMethod Method = HtmlMethod::None;
  std::string MediaType;
  uint8_t LinkType = stylekind::Persistent;
  std::string LinkTitle;

private:
  std::shared_ptr<THTMLFileReader> reader_;
  TStyleRec* style_;
  TCssRoot* document_;
};

// The href a page writes for a stylesheet file: the path relative to the
// page's folder with "/" separators; "%", "#", "?" and blanks escaped so the
// address names exactly that file.
std::string RelativeHref(const std::string& pageFile, const std::string& stylesheetFile);

}  // namespace stylewick
