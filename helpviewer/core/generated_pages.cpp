/*
 * Builds the HTML of the two pages the viewer writes itself: a directory page listing a content
 * item's children as nested lists, and a results page for an index search. Both embed the same
 * style sheet, which is built rule by rule from declaration strings. Captions, titles and queries
 * go through EscapeHtmlText. Addresses go through PageLink, which turns a resolved path into a
 * file URL and escapes it for an attribute. SearchHitsOf turns index addresses into the hits the
 * results page lists.
 */
#include "helpviewer/core/generated_pages.h"

#include "helpviewer/core/help_address.h"
#include "helpviewer/core/keyword_entities.h"
#include "helpviewer/core/page_title.h"
#include "services/html/html_dom.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

// Shared declarations for cells and headers. td.menu and td.desc append text after kTd, so kTd has
// to end with a semicolon.
constexpr const char* kTd = "font-family: Tahoma; font-size: 12px; border-width: 1px; border-color: #483D8B;";
constexpr const char* kTh =
    "color: #F0FFFF; font-weight: bold; font-family: Tahoma; font-size: 12px;";

// Splits on ';', trims each part and drops empty ones, so a trailing semicolon makes no
// difference: "p" with "a: 1; b: 2;" gives "p\n{\na: 1;\nb: 2;\n}\n".
std::string Rule(const std::string& selector, const std::string& declarations) {
  std::string out = selector + "\n{\n";
  for (const std::string& part : Split(declarations, ';')) {
    if (const std::string_view declaration = TrimView(part); !declaration.empty()) out += std::string(declaration) + ";\n";
  }
  return out + "}\n";
}

// A rule for one link pseudo-class, e.g. state "hover" gives the selector "a:hover".
std::string LinkState(const char* state, const char* color, const char* decoration) {
  return Rule(std::string("a:") + state,
              std::string("font-family: Tahoma; font-size: 14px; color: ") + color + "; text-decoration: " + decoration);
}

// Appends the children of item as a <ul>, indented two spaces per level. lines counts every
// written line, including the page head counted by DirectoryPage, and is shared through the
// recursion so that the limit covers the whole page. Header and Section children are groups: each
// is shown as a topic entry and then, while lines is below maxListLength (or there is no limit),
// followed by its own nested list. The limit is checked only before going down a level, so a list
// that has been started is always finished and closed.
void AppendList(std::string& page, int& lines, const HelpItem& item, int level, const std::string& helpRoot,
                int maxListLength) {
  const std::string indent(size_t(2 * level), ' ');
  page += indent + "<ul>\n";
  ++lines;
  for (const HelpItem& child : item.children) {
    const bool group = child.kind == helpitemkind::Header || child.kind == helpitemkind::Section;
    const std::string open = group ? "<li class=topic>" : "<li class=node>";
    page += indent + "  " + open;
    // A child without an address is plain text; otherwise it links to its address resolved against
    // helpRoot.
    if (child.address.empty()) {
      page += EscapeHtmlText(child.caption) + "</li>\n";
    } else {
      page += "<a class=linknode href=\"" + PageLink(ResolveHelpAddress(helpRoot, child.address)) + "\">" +
              EscapeHtmlText(child.caption) + "</a></li>\n";
    }
    ++lines;
    if (group && (maxListLength <= 0 || lines < maxListLength))
      AppendList(page, lines, child, level + 1, helpRoot, maxListLength);
  }
  page += indent + "</ul>\n";
  ++lines;
}

// The style element every generated page carries.
std::string GeneratedPageStyle() {
  std::string style = "<style type=\"text/css\">\n";
  style += Rule("h2", "color: #000099; font-family: Tahoma; font-size: 22px;");
  style += Rule("h3", "font-family: Tahoma; font-size: 16px; color: #000099;");
  style += Rule("h4", "color: green; font-family: Tahoma; font-size: 18px; font-style: italic;");
  style += Rule("p", "font-family: Tahoma; font-size: 14px;");
  style += Rule("table",
                "border-collapse: collapse; border-width: 1px; border-color: #483D8B; empty-cells: show; padding: 4px");
  style += Rule("td", kTd);
  style += Rule("td.menu", std::string(kTd) + " vertical-align: middle;");
  style += Rule("td.desc", std::string(kTd) + " font-weight: bold;");
  style += Rule("td.int",
                "font-family: Tahoma; font-size: 12px; border-width: 1px; border-color: #484848; text-align: right;");
  style += Rule("th", std::string("background-color: #4682B4; ") + kTh);
  style += Rule("th.red", std::string("background-color: #8B4513; ") + kTh);
  style += Rule("th.green", std::string("background-color: #556B2F; ") + kTh);
  style += Rule("th.grey", std::string("background-color: #606060; ") + kTh);
  style += Rule("a", "font-family: Tahoma; font-size: 14px;");
  // With equal specificity the later CSS rule wins, so hover and active come after link and
  // visited and can override them.
  style += LinkState("link", "#0000E0", "none");
  style += LinkState("visited", "#000080", "none");
  style += LinkState("hover", "#E00000", "none");
  style += LinkState("active", "#E00000", "underline");
  style += LinkState("focus", "#00E000", "underline");
  style += Rule("a.dblink", "font-family: Tahoma; font-size: 12px; font-weight: bold;");
  style += Rule("p.copyright", "color: #606060; font-family: Tahoma; font-size: 12px; font-style: italic;");
  style += Rule("body", "margin: 5px; background-color: #FDFDFD;");
  style += Rule("li.node", "font-family: Tahoma; font-size: 14px; color: blue;");
  style += Rule("a.linknode", "font-family: Tahoma; font-size: 14px; font-weight: standard;");
  style += Rule("li.topic", "font-family: Tahoma; font-size: 16px; color: black;");
  style += Rule("ul", "font-size: 14px; list-style-type: none; padding-left: 0px;");
  return style + "</style>\n";
}

}  // namespace

std::string PageLink(std::string_view resolvedAddress) {
  // The anchor is not part of the path: it must not be escaped with it.
  return EscapeHtmlAttribute(PathToFileUrl(WithoutAnchor(resolvedAddress)) + std::string(AnchorOf(resolvedAddress)));
}

std::string DirectoryPage(const HelpItem& item, int level, const std::string& helpRoot, int maxListLength) {
  const std::string caption = EscapeHtmlText(item.caption);
  std::string page = "<html><head><title>Topic: " + caption + "</title>\n" + GeneratedPageStyle() +
                     "</head><body>\n<h3>" + caption + "</h3>\n";
  // The head is written first and its newlines are counted, so maxListLength limits the whole page
  // and not only the list.
  int lines = 0;
  for (char c : page) lines += c == '\n';
  AppendList(page, lines, item, level, helpRoot, maxListLength);
  return page + "</body></html>\n";
}

std::string SearchResultsPage(std::string_view query, const std::vector<SearchHit>& hits,
                              const std::string& webSearchAddress) {
  const std::string shown = EscapeHtmlText(query);
  std::string page = "<html>\n<head><title>Search results</title>\n" + GeneratedPageStyle() +
                     "</head>\n<body>\n<h2>Search results</h2>\n"
                     "Query string: <font color=red><b>" + shown + "</b></font><hr>\n";
  // With no hits the page offers a web search for the query instead of a list.
  if (hits.empty()) {
    page += "No results<br>\nSearch the web for <a href=\"" + EscapeHtmlAttribute(webSearchAddress) + "\">&quot;" +
            shown + "&quot;</a>\n<hr>\n";
  } else {
    page += "<UL>\n";
    // Each hit shows its title and the file name of its address, with the anchor dropped.
    for (const SearchHit& hit : hits) {
      page += "<li><a href=\"" + PageLink(hit.address) + "\"><b>" + EscapeHtmlText(hit.title) + "</b> [File " +
              EscapeHtmlText(UrlFileName(WithoutAnchor(hit.address))) + "]</a></li>\n";
    }
    page += "</UL><hr>\n";
  }
  return page + "<small><i>Tessaly Open Help</i></small>\n</body>\n</html>\n";
}

// Hits come out in the order of the addresses. Each address is resolved with its anchor kept for
// the link. A web address serves as its own title; a local page is titled by PageTitle of its
// path, with keyword entities decoded.
std::vector<SearchHit> SearchHitsOf(const std::vector<std::string>& addresses, const std::string& helpRoot) {
  std::vector<SearchHit> hits;
  for (const std::string& address : addresses) {
    AnchorSplit split = SplitAnchor(helpRoot, address);
    hits.push_back({split.withAnchor, IsWebAddress(split.path) ? split.path : DecodeKeywordEntities(PageTitle(split.path))});
  }
  return hits;
}

}  // namespace stylewick
