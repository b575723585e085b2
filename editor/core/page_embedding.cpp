#include "editor/core/page_embedding.h"

#include "editor/core/document_list.h"

namespace stylewick {

std::string NewPageStylesheetText() { return ".new {\n\n}"; }

TStyleRec& AddEmbeddedStyle(THTMLFileReader& reader, const std::string& text) {
  TStyleRec& style = reader.AddStyle();
  style.Text = text;
  return style;
}

TStyleRec& AddLinkedStyle(THTMLFileReader& reader, const std::string& file, const std::string& text) {
  TStyleRec& style = reader.AddStyle();
  style.FileName = file;
  style.Text = text;
  style.Href = RelativeHref(reader.FileName, file);
  return style;
}

std::vector<int> TabsEditingPage(const THTMLFileReader&, const DocumentList&, int) { return {}; }
std::vector<int> TabsEditingStyles(const std::vector<const TStyleRec*>&, const DocumentList&, int) { return {}; }
std::string DetachTabsQuestion(const DocumentList&, const std::vector<int>&) { return {}; }
std::vector<const TStyleRec*> StylesWithoutText(const THTMLFileReader&) { return {}; }
std::string MergeDropsQuestion(const std::vector<const TStyleRec*>&) { return {}; }

TStyleRec& MergeEmbedded(THTMLFileReader& reader) {
  std::string text = reader.MergedText();
  reader.ClearStyles();
  return AddEmbeddedStyle(reader, text);
}

TStyleRec& MergeLinked(THTMLFileReader& reader, const std::string& file) {
  std::string text = reader.MergedText();
  reader.ClearStyles();
  return AddLinkedStyle(reader, file, text);
}

MissingStylesheet CreateMissingStylesheet(const THTMLFileReader&, const TStyleRec&) { return {}; }
std::string MissingStylesheetAddress(const THTMLFileReader&, const TStyleRec&) { return {}; }
std::string LocalPathOfHref(const THTMLFileReader&, const TStyleRec&) { return {}; }
std::string PageSaveAsName(const std::string& chosen) { return chosen; }
void RebaseHrefs(THTMLFileReader&, const std::string&) {}
void ApplyLinkProperties(HtmlHostLink&) {}
void MakeEmbedded(HtmlHostLink& link, const std::string& text) {
  link.Style().Text = text;
  link.Method = HtmlMethod::Embedded;
}
void MakeLinked(HtmlHostLink& link, const std::string& file, const std::string& text) {
  link.Style().FileName = file;
  link.Style().Text = text;
  link.Method = HtmlMethod::Link;
}

}  // namespace stylewick
