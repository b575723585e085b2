/*
 * Checks the HTML document tree. Raw text in style and script is kept as written, while ordinary
 * text is decoded. Lookups ignore case, and the tree can be edited. Output is indented, and
 * escaping keeps raw text from ending early. Characters the output cannot hold become references.
 * The tree records where tags and attributes stood in the source, deep nesting is limited, and
 * plain text can be rendered. Most tests parse through one helper, and a random-input round
 * reparses the written HTML.
 */
#include "services/html/html_dom.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace stylewick {
namespace {

// ASSERT cannot be used in a function that returns a value, so a parse failure is only recorded
// and null is returned to the caller.
std::unique_ptr<DomDocument> Parse(std::string_view html) {
  auto doc = DomDocument::Parse(html);
  EXPECT_NE(doc, nullptr);
  return doc;
}

TEST(HtmlDom, RawTextIsKeptExactlyAsWritten) {
  // The CR LF pairs, the tab and the tag-like and entity-like text must all come back unchanged.
  const std::string style = "\r\n p { color: red }\t/* </p> <b> &amp; */\r\n";
  const std::string script = "if (a < b && c) x = '</div>';";
  auto doc = Parse("<html><head><style media=print>" + style + "</style><script>" + script +
                   "</script><title>A &amp; B</title></head><body></body></html>");
  DomNode* node = doc->FirstElement("style");
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->Children().size(), 1u);
  EXPECT_EQ(node->Children()[0]->Name(), "#text");
  EXPECT_EQ(node->Children()[0]->Text(), style);
  // Attribute names match in any case, and the unquoted value is read.
  EXPECT_EQ(node->Attribute("MEDIA"), "print");
  EXPECT_EQ(doc->FirstElement("script")->Children()[0]->Text(), script);
  EXPECT_EQ(doc->FirstElement("title")->Children()[0]->Text(), "A & B");  // ordinary text is decoded
}

TEST(HtmlDom, AStyleLeftOpenRunsToTheEnd) {
  // With no end tag, the text runs to the end of the input instead of being dropped.
  auto doc = Parse("<head><style>a{}\n/* never closed");
  EXPECT_EQ(doc->FirstElement("style")->Children()[0]->Text(), "a{}\n/* never closed");
}

TEST(HtmlDom, ListsElementsInDocumentOrderAndEditsTheTree) {
  // The comment before the first element becomes the root's first child.
  auto doc = Parse("<!-- c --><p id=1><span>x</span></p><DIV><P id=2></P></DIV>");
  std::vector<DomNode*> ps = doc->ElementsByTag("P");
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0]->Attribute("id"), "1");
  EXPECT_EQ(ps[1]->Attribute("id"), "2");
  // Tag names are stored in lower case whatever the source used.
  EXPECT_EQ(ps[1]->Parent()->Name(), "div");
  EXPECT_EQ(doc->Root().Children()[0]->Name(), "#comment");
  EXPECT_FALSE(ps[0]->HasAttribute("class"));
  // A missing attribute reads as empty, so only HasAttribute tells it apart from an empty value.
  EXPECT_EQ(ps[0]->Attribute("class"), "");

  DomNode* div = ps[1]->Parent();
  // Removing a node that is not a child returns null; the tree is checked below to be unchanged
  // apart from the second removal.
  EXPECT_EQ(div->RemoveChild(*ps[0]), nullptr);  // not its child
  EXPECT_NE(div->RemoveChild(*ps[1]), nullptr);
  EXPECT_EQ(doc->ElementsByTag("p").size(), 1u);
  // AppendChild returns a reference to the node now in the tree, and the new element's name is
  // lowered.
  DomNode& added = div->AppendChild(DomNode::CreateElement("EM"));
  added.SetAttribute("title", "a");
  // A second set with the name in another case replaces the value instead of adding an attribute.
  added.SetAttribute("TITLE", "b");
  EXPECT_EQ(added.Name(), "em");
  ASSERT_EQ(added.Attributes().size(), 1u);
  EXPECT_EQ(added.Attribute("title"), "b");
}

TEST(HtmlDom, WritesIndentedHtml) {
  auto doc = Parse(
      "<!DOCTYPE html><html><head>\n<meta charset=utf-8>\n<title>T</title></head>"
      "<body class=\"a\"><div><p>Hello <b>you</b></p><br><pre>\n\nx  y</pre></div><!--n--></body></html>");
  // Children are indented two spaces per level. A paragraph with inline content stays on one line,
  // and a void element has no end tag. Pre content keeps its newlines and spaces. Whitespace-only
  // text between head elements is not written, and attribute values are quoted.
  EXPECT_EQ(doc->ToHtml(),
            "<!DOCTYPE html>\n"
            "<html>\n"
            "  <head>\n"
            "    <meta charset=\"utf-8\">\n"
            "    <title>T</title>\n"
            "  </head>\n"
            "  <body class=\"a\">\n"
            "    <div>\n"
            "      <p>Hello <b>you</b></p>\n"
            "      <br>\n"
            "      <pre>\n\nx  y</pre>\n"
            "    </div>\n"
            "    <!--n-->\n"
            "  </body>\n"
            "</html>\n");
}

TEST(HtmlDom, WritingStopsWhereTheMarkedNodeBegins) {
  auto doc = Parse("<html><head><title>T</title></head><body><p>x</p></body></html>");
  HtmlWriteOptions options;
  options.StopAt = doc->FirstElement("body");
  // Output ends before the body's start tag, and the still-open html element is not closed.
  EXPECT_EQ(doc->ToHtml(options), "<html>\n  <head>\n    <title>T</title>\n  </head>\n");
}

TEST(HtmlDom, EscapesWhatItWritesAndGuardsRawText) {
  auto doc = Parse("<head></head>");
  DomNode* head = doc->FirstElement("head");
  DomNode& style = head->AppendChild(DomNode::CreateElement("style"));
  style.SetAttribute("title", "a\"b&c<d");
  style.AppendChild(DomNode::CreateText("p{} </style><script>x()</script> </STYLE >"));
  DomNode& title = head->AppendChild(DomNode::CreateElement("title"));
  title.AppendChild(DomNode::CreateText("</title><b>&"));

  std::string html = doc->ToHtml();
  // In an attribute, the quote and the ampersand are escaped but '<' is not. In style text, each
  // end tag for the element, in any case and with a space before '>', is broken by a backslash so
  // a reader cannot see the element end there.
  EXPECT_NE(html.find("<style title=\"a&quot;b&amp;c<d\">p{} <\\/style><script>x()</script> <\\/STYLE ></style>"),
            std::string::npos)
      << html;
  // The title is ordinary text, so '<', '>' and '&' become references.
  EXPECT_NE(html.find("<title>&lt;/title&gt;&lt;b&gt;&amp;</title>"), std::string::npos) << html;

  // Read back, the page still has one style element and no script.
  auto again = Parse(html);
  EXPECT_EQ(again->ElementsByTag("style").size(), 1u);
  EXPECT_EQ(again->ElementsByTag("script").size(), 0u);
  // The escaped attribute reads back to its original value.
  EXPECT_EQ(again->FirstElement("style")->Attribute("title"), "a\"b&c<d");
  EXPECT_EQ(again->FirstElement("title")->Children()[0]->Text(), "</title><b>&");
}

TEST(HtmlDom, CharactersThatDoNotFitBecomeReferencesOutsideRawText) {
  auto doc = Parse("<head><title>a &rarr; &eacute;</title><style>/* \xE2\x86\x92 */</style></head>");
  HtmlWriteOptions options;
  // Fits says which code points the output can hold; here only those below 0x100.
  options.Fits = [](char32_t cp) { return cp < 0x100; };
  std::string html = doc->ToHtml(options);
  // The character from &rarr; does not fit and becomes a decimal reference, while &eacute; fits
  // and is not turned into one.
  EXPECT_NE(html.find("<title>a &#8594; \xC3\xA9</title>"), std::string::npos) << html;
  // Raw text in style is written as it stands, even where a character does not fit.
  EXPECT_NE(html.find("<style>/* \xE2\x86\x92 */</style>"), std::string::npos) << html;
}

TEST(HtmlDom, RemembersWhereElementsBeganInTheSource) {
  std::string explicitBody = "<html><head></head>\n<BODY id=b><p>x</p></BODY></html>";
  auto doc = Parse(explicitBody);
  // SourceOffset is the byte offset of the element's start tag in the parsed input.
  EXPECT_EQ(doc->FirstElement("body")->SourceOffset(), explicitBody.find("<BODY"));
  std::string impliedBody = "<title>t</title><p>x";
  doc = Parse(impliedBody);
  // An implied body takes the offset of the content that opened it, here the <p>.
  EXPECT_EQ(doc->FirstElement("body")->SourceOffset(), impliedBody.find("<p>"));
  // Elements made in code report kNoOffset.
  EXPECT_EQ(DomNode::CreateElement("p")->SourceOffset(), DomNode::kNoOffset);
}

TEST(HtmlDom, RemembersWhereTagsAndAttributesStandInTheSource) {
  const std::string html =
      "<head>\r\n<STYLE Media = 'print' title>a{}</STYLE >\r\n"
      "<link rel=stylesheet href=\"a&amp;b.css\" crossorigin=/></head>";
  auto doc = Parse(html);
  // The ranges below are shown as the source text they cover, or "(unknown)" when a range is not
  // known.
  auto text = [&](const SourceRange& r) { return r.Known() ? html.substr(r.Begin, r.End - r.Begin) : "(unknown)"; };
  const DomNode* head = doc->FirstElement("head");
  const DomNode* style = doc->FirstElement("style");
  const DomNode* link = doc->FirstElement("link");
  EXPECT_EQ(text(head->StartTag()), "<head>");
  EXPECT_EQ(text(head->EndTag()), "</head>");
  // A start tag's range covers it as written, with its case and its spaces around '='.
  EXPECT_EQ(text(style->StartTag()), "<STYLE Media = 'print' title>");
  EXPECT_EQ(text(style->EndTag()), "</STYLE >");
  // The "/" after "crossorigin=" is read as that attribute's value. The void link element has no
  // end tag range.
  EXPECT_EQ(text(link->StartTag()), "<link rel=stylesheet href=\"a&amp;b.css\" crossorigin=/>");
  EXPECT_FALSE(link->EndTag().Known());
  EXPECT_FALSE(doc->FirstElement("html")->StartTag().Known());  // implied

  // Value ranges include the quotes, while Attribute returns the decoded value, as "a&b.css" below
  // shows.
  struct Expected {
    const DomNode* element;
    size_t index;
    const char *name, *value;
  } cases[] = {{style, 0, "Media", "'print'"},
               {style, 1, "title", "(unknown)"},  // written without a value
               {link, 0, "rel", "stylesheet"},
               {link, 1, "href", "\"a&amp;b.css\""},
               {link, 2, "crossorigin", "/"}};
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    const DomAttribute& a = c.element->Attributes().at(c.index);
    EXPECT_EQ(text(a.NameRange), c.name);
    EXPECT_EQ(text(a.ValueRange), c.value);
  }
  EXPECT_EQ(link->Attribute("href"), "a&b.css");
  // SetAttribute returns the attribute it set, which has no source range.
  EXPECT_FALSE(DomNode::CreateElement("p")->SetAttribute("a", "b").NameRange.Known());
}

TEST(HtmlDom, DeepNestingIsFlattenedInsteadOfExhaustingTheStack) {
  // Every div survives, so elements past the depth limit are attached higher up instead of being
  // dropped, and text rendering still reaches the innermost text.
  const int depth = DomDocument::kMaxDepth * 6;
  std::string html;
  for (int i = 0; i < depth; ++i) html += "<div>";
  html += "core";
  auto doc = Parse(html);
  EXPECT_EQ(doc->ElementsByTag("div").size(), static_cast<size_t>(depth));
  EXPECT_NE(doc->ToHtml().find("core"), std::string::npos);
  EXPECT_EQ(doc->ToText(), "core\n");
}

TEST(HtmlDom, ArbitraryBytesNeverBreakParsingOrWriting) {
  // The pieces include partial tags, a NUL, a lone 0xFF, a lone UTF-8 lead byte and the start of
  // CDATA and comments.
  const char* pieces[] = {"<",      ">",        "</",      "<style>", "</style", "<head>", "<body", "<!--",
                          "-->",    "<![CDATA[", "]]>",    "&",       "&#x0;",   "\0",     "\xFF",  "\xC3",
                          "=\"",   "'",        "<table>", "<td>",    "<svg>",   "<p>",    " ",     "<script>"};
  // A fixed linear congruential generator makes every run repeat the same inputs; taking bits from
  // 16 up avoids its low bits, which repeat with short periods.
  uint32_t seed = 12345;
  for (int round = 0; round < 500; ++round) {
    std::string html;
    for (int i = 0; i < 60; ++i) {
      seed = seed * 1103515245u + 12345u;
      html += pieces[(seed >> 16) % (sizeof pieces / sizeof *pieces)];
    }
    // The explicit length makes the NUL part of the input.
    html += std::string("\0x", 2);
    auto doc = Parse(html);
    ASSERT_NE(doc, nullptr);
    auto again = Parse(doc->ToHtml());
    ASSERT_NE(again, nullptr);
    // Writing must guard raw text well enough that reparsing finds the same number of style
    // elements.
    EXPECT_EQ(again->ElementsByTag("style").size(), doc->ElementsByTag("style").size()) << html;
    // Only that rendering text finishes is checked; its result is not used.
    doc->ToText();
  }
}

TEST(HtmlDom, WritesReadableText) {
  std::string text = HtmlToText(
      "<html><head><title>Results</title><style>p{}</style></head><body>"
      "<h2>Errors   (2)</h2>\n<ul>\n  <li>Line: 3 <b>p</b>\n   Parse error</li><li>Line: 5</li></ul>"
      "<table><tr><td>a</td><td> b </td></tr><tr><th>c</th></tr></table>"
      "<p>one<br>two &amp; three</p><pre>  keep\n   this</pre><script>hidden()</script>"
      "</body></html>");
  // Title, style and script are left out. Runs of white space collapse to one space, and list
  // items begin with "* ". Table cells are trimmed and joined by a tab, with one row per line. A
  // br breaks the line, entities are decoded, and pre text keeps its spaces and line breaks.
  EXPECT_EQ(text,
            "Errors (2)\n"
            "* Line: 3 p Parse error\n"
            "* Line: 5\n"
            "a\tb\n"
            "c\n"
            "one\n"
            "two & three\n"
            "  keep\n"
            "   this\n");
}

}  // namespace
}  // namespace stylewick
