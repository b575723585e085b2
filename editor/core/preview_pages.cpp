/*
 * Builds the preview pages as text from the parsed stylesheet, a single rule, the user's preview
 * file or an HTML host page. GeneratedPage writes the document type and a head with the charset,
 * an optional base and the guarded stylesheet. It then adds a described sample per top-level rule
 * that has a first simple selector. The other builders take their text from the engine or the
 * reader and add the charset or a base element. WithBaseFolder parses a page to find where its
 * base element goes. Pages built from the user's own files are re-encoded or given the mark at
 * their front.
 */
#include "editor/core/preview_pages.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "editor/core/internal_goto_index.h"
#include "engine/css_root.h"
#include "engine/preview_page.h"
#include "engine/rewrite.h"
#include "engine/selector_parser.h"
#include "services/html/html_dom.h"
#include "services/html/html_file_reader.h"
#include "services/html/html_sample.h"
#include "services/text_encoding.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

struct DocType {
  const char* Caption;
  const char* Line;
};

// The index is what settings store, so the order must stay; index 0's empty line means no
// declaration at all, which is quirks mode.
const std::array<DocType, kDocTypeCount> kDocTypes = {{
    {"None (Quirks Mode)", ""},
    {"Strict", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"},
    {"Transitional",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n"},
    {"Frameset",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\">\n"},
    {"XHTML Strict", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"},
    {"XHTML Transitional", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"},
    {"XHTML Frameset", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">\n"},
    {"HTML5", "<!DOCTYPE html>\n"},
}};

constexpr const char* kMetaCharset = "<meta charset=\"utf-8\">";
constexpr const char* kParagraphStyle = "font-family: Verdana; font-size: 12px; color: navy";
// A UTF-8 page says so with the mark, which outranks any charset it declares.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The file URL of path made absolute and clean.
std::string FileUrlOf(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // When the path cannot be made absolute, it is used as given.
  return PathToFileUrl(ec ? path : absolute.lexically_normal().string());
}

std::string BaseElement(const std::string& folder) {
  std::string url = FileUrlOf(folder);
  // The URL gets a trailing slash so relative addresses resolve inside the folder rather than in
  // its parent.
  if (url.empty() || url.back() != '/') url += '/';
  // Escaped so a quote or ampersand in the path cannot end or corrupt the attribute.
  return "<base href=\"" + EscapeHtmlAttribute(url) + "\">";
}

// Where a new head element goes when the page has no head start tag: after
// a leading document type, which must stay first.
size_t StartOfContent(std::string_view page) {
  size_t at = 0;
  while (at < page.size() && IsBlank(page[at])) ++at;
  // Leading blanks are skipped; with no document type the new element goes at offset 0.
  if (!StartsWithNoCase(page.substr(at), "<!doctype")) return 0;
  size_t close = page.find('>', at);
  // A declaration with no closing '>' also falls back to offset 0.
  return close == std::string_view::npos ? 0 : close + 1;
}

// What step 4 of the generated page tells of a rule's first simple selector.
struct FirstSelector {
  uint8_t Kind = selectorkind::Unknown;
  std::string Element;  // trimmed, lower case; empty for none
  std::string Name;     // the class or ID name
};

FirstSelector FirstSimpleSelector(const TSingleSelector& selector) {
  TSelectorSplit split = selector.SplitSelector();
  FirstSelector first{split.Kind, ToLower(TrimView(split.Element)), split.Rest};
  // "*" names no element: "*" alone, "*.a" and "*#x" are the universal selector's.
  if (first.Element == "*") {
    first.Element.clear();
    // A type selector naming "*" becomes the universal kind; other kinds keep theirs and only lose
    // the element.
    if (first.Kind == selectorkind::Type) first.Kind = selectorkind::Universal;
  }
  // A type selector carries no class or ID name.
  if (first.Kind == selectorkind::Type) first.Name.clear();
  // ".a.b" wants an element of both classes; the ID of ".a#x" is left to the class.
  if (first.Kind == selectorkind::Universal)
    first.Name = ReplaceAll(std::string_view(first.Name).substr(0, first.Name.find('#')), ".", " ");
  return first;
}

// The top-level rule and its first simple selector; null when it has none.
const TSingleSelector* FirstSimpleSelectorOf(TCSSNode* node) {
  // Nodes that are not exact rules are skipped, as are rules whose parse left no group or an empty
  // first group.
  if (!IsExactRule(node)) return nullptr;
  TSelectorParser& parsed = static_cast<TCssSelectorNode*>(node)->Selector();
  if (parsed.Groups.empty() || parsed.Groups[0]->Selectors.empty()) return nullptr;
  // Only the first selector of the first group is described.
  return parsed.Groups[0]->Selectors[0].get();
}

void AppendRuleSample(std::string& page, const TCssSelectorNode& rule, const TSingleSelector& selector,
                      const GeneratorOptions& options) {
  const FirstSelector first = FirstSimpleSelector(selector);
  // The rule's Id numbers both the paragraph's id and the goto link, tying both to that rule.
  const std::string id = std::to_string(rule.Id);
  page += "<p id=\"id_" + id + "\" style=\"" + kParagraphStyle + "\"><b>" + SelectorKindName(first.Kind) +
          "</b><br />\n";
  if (!first.Element.empty()) page += "Element name: " + EscapeHtmlText(first.Element) + "<br />\n";
  // The rule text and element name are HTML-escaped, so a rule containing markup characters cannot
  // break the page.
  page += "Selector text: <a href=\"" + std::string(kInternalGotoPrefix) + id + "\" target=\"_blank\">" +
          EscapeHtmlText(Trim(rule.Text)) + "</a></p>\n";

  const bool isClass = first.Kind == selectorkind::Universal && !first.Name.empty();
  const bool isId = first.Kind == selectorkind::Id;
  // For an unknown kind the engine builds samples from the whole rule, with the table, div and
  // list options.
  if (first.Kind == selectorkind::Unknown) {
    std::vector<std::string> lines;
    RuleSampleElements(rule, lines, options.CreateSampleTables, options.UseDivTags, options.CreateSampleLists);
    page += Join(lines, "\n");
  } else if (first.Element.empty() && first.Kind != selectorkind::Type) {
    // A class or an ID alone: the placeholder paragraph carries it.
    page += SampleElementHtml(options.UseDivTags ? "div" : "p", first.Name, isClass, isId, options.DataFolder);
  } else {
    // A type selector, or a class or ID with an element, gets a sample of that element.
    page += SampleElementHtml(first.Element, first.Name, isClass, isId, options.DataFolder);
  }
  page += '\n';
}

}  // namespace

const char* DocTypeCaption(int index) {
  return index >= 0 && index < kDocTypeCount ? kDocTypes[size_t(index)].Caption : "";
}

std::string DocTypeLine(int index) { return index > 0 && index < kDocTypeCount ? kDocTypes[size_t(index)].Line : ""; }

std::string GeneratedPage(const TCustomCssRoot& document, const GeneratorOptions& options) {
  std::string page = DocTypeLine(options.DocType);
  page += "<html>\n<head>\n";
  page += std::string(kMetaCharset) + "\n";
  if (!options.BaseFolder.empty()) page += BaseElement(options.BaseFolder) + "\n";
  page += "<title>Test</title>\n<style type=\"text/css\">\n";
  std::string css = GuardRawText(PreviewText(document, options.RemovePositioning), "style");
  page += css;
  // A newline is added only when missing, so "</style>" always starts its own line.
  if (!css.empty() && css.back() != '\n') page += '\n';
  page += "</style>\n</head>\n<body>\n";
  for (const auto& child : document.Children) {
    // Children that give no first selector add nothing to the body.
    const TSingleSelector* first = FirstSimpleSelectorOf(child.get());
    if (first) AppendRuleSample(page, static_cast<const TCssSelectorNode&>(*child), *first, options);
  }
  page += "</body>\n</html>\n";
  return page;
}

std::optional<std::string> PreviewFilePage(HtmlMessages& messages, const PreviewFileRequest& request) {
  std::string href;
  // Absolute, so that no <base> of the page leads it elsewhere.
  if (request.Link) href = FileUrlOf(request.StylesheetFile);
  PageText page = PageWithStyleInfo(messages, request.PreviewFile, href, request.Link ? "" : request.Text,
                                    !request.Link);
  // An empty text means the page could not be used; messages has already been told why.
  if (page.Text.empty()) return std::nullopt;
  // The base is added while the text is still decoded, before it goes back to the file's encoding.
  if (!request.BaseFolder.empty()) page.Text = WithBaseFolder(page.Text, request.BaseFolder);
  try {
    // Encoded back to the file's own encoding and mark, so the page's charset declaration still
    // holds.
    return EncodePageText(page.Text, page.Encoding, page.ByteOrderMark);
  } catch (const EncodingError&) {
    // The stylesheet holds a character the page's encoding lacks.
    return std::string(kUtf8Mark) + page.Text;
  }
}

std::string SelectorPreviewPage(const TCssSelectorNode& rule, const std::string& baseFolder) {
  std::vector<std::string> lines;
  RulePreviewPage(rule, lines);
  std::vector<std::string> head{kMetaCharset};
  if (!baseFolder.empty()) head.push_back(BaseElement(baseFolder));
  auto at = std::find(lines.begin(), lines.end(), "<head>");
  // The charset and base go right after a line that is exactly "<head>", or at the very top when
  // no line matches.
  lines.insert(at == lines.end() ? lines.begin() : at + 1, head.begin(), head.end());
  return Join(lines, "\n");
}

std::string OriginalHtmlPage(const THTMLFileReader& reader, const THTMLFileReader::StyleTextOf& textOf) {
  std::string page = reader.HtmlWithEmbeddedStyles(textOf);
  std::string folder = reader.PageFolder();
  // No base when the page has no folder; WithBaseFolder also leaves a page that has its own base
  // unchanged.
  if (!folder.empty()) page = WithBaseFolder(page, folder);
  // The text is UTF-8 now, whatever charset the page declares.
  return std::string(kUtf8Mark) + page;
}

std::string WithBaseFolder(std::string_view page, const std::string& folder) {
  std::unique_ptr<DomDocument> doc = DomDocument::Parse(page);
  // An existing base wins, and the page is returned unchanged.
  if (doc && doc->FirstElement("base")) return std::string(page);
  const DomNode* head = doc ? doc->FirstElement("head") : nullptr;
  // The head start tag's end is used only when it is known and within the page; a failed parse or
  // a missing head falls back to just after a document type, or to offset 0.
  size_t at = head && head->StartTag().Known() && head->StartTag().End <= page.size() ? head->StartTag().End
                                                                                      : StartOfContent(page);
  std::string out(page);
  out.insert(at, BaseElement(folder));
  return out;
}

}  // namespace stylewick
