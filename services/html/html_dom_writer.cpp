// Writing a DomDocument back out: as indented HTML and as plain text.

#include <string>

#include "services/html/html_dom.h"
#include "services/text_util.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

// Compares exactly, so callers pass the lower-case names DomNode keeps.
bool IsIn(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

bool IsVoidElement(std::string_view name) {
  return IsIn(name, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img", "input",
                     "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// Content where every blank counts.
bool IsPreformatted(std::string_view name) { return IsIn(name, {"pre", "textarea", "listing"}); }

// True for empty text too, so empty text nodes are skipped like blank ones.
bool IsBlankText(std::string_view text) {
  for (char c : text)
    if (!IsBlank(c)) return false;
  return true;
}

// Mixed content: an element holding text is written on one line, so no
// blank is added to or taken from that text.
bool HoldsText(const DomNode& node) {
  for (const auto& child : node.Children()) {
    if (child->Kind() == DomKind::CData) return true;
    if (child->Kind() == DomKind::Text && !IsBlankText(child->Text())) return true;
  }
  return false;
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute, const CharacterFits& fits) {
  size_t pos = 0;
  while (pos < text.size()) {
    char c = text[pos];
    // ASCII is handled byte by byte. "&" is always escaped, a double quote only in attribute
    // values, and "<" and ">" only in text. Other bytes are read as one code point and copied
    // unchanged when there is no Fits, when it fits, or when the code point is above 0x10FFFF.
    // Otherwise it becomes a reference: a Fits that refuses U+00E9 turns "é" into "&#233;".
    if (static_cast<unsigned char>(c) < 0x80) {
      if (c == '&')
        out += "&amp;";
      else if (c == '"' && attribute)
        out += "&quot;";
      else if (c == '<' && !attribute)
        out += "&lt;";
      else if (c == '>' && !attribute)
        out += "&gt;";
      else
        out += c;
      ++pos;
      continue;
    }
    size_t start = pos;
    char32_t cp = NextCodePoint(text, pos);
    if (!fits || cp > 0x10FFFF || fits(cp))
      out.append(text.substr(start, pos - start));
    else
      out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
  }
}

// Text where no character reference can stand (tag and attribute names,
// comments, CDATA, the doctype), with every character the encoding cannot hold
// written as "?". Only the HTML parser puts such characters there (U+FFFD for
// a NUL byte of the page), so a page that was read can always be written back.
std::string Fitted(std::string_view text, const CharacterFits& fits) {
  if (!fits) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t start = pos;
    char32_t cp = NextCodePoint(text, pos);
    // ASCII is always kept; Fits is only asked about code points from U+0080 up.
    if (cp < 0x80 || cp > 0x10FFFF || fits(cp))
      out.append(text.substr(start, pos - start));
    else
      out += '?';
  }
  return out;
}

// Comment text that cannot end its comment early: no "-->" or "--!>" inside,
// and no ">" or "->" right after the opening "<!--".
std::string GuardComment(std::string_view text) {
  // For example "a-->b" becomes "a-- >b", and "->x" becomes " ->x".
  std::string out = ReplaceAll(ReplaceAll(text, "-->", "-- >"), "--!>", "--! >");
  if (!out.empty() && (out[0] == '>' || out.starts_with("->"))) out.insert(0, " ");
  return out;
}

// Used once per document: Write moves out_ away, and options_ is a reference, so the options must
// outlive the writer.
class HtmlWriter {
public:
  explicit HtmlWriter(const HtmlWriteOptions& options) : options_(options) {}

  std::string Write(const DomDocument& doc) {
    if (!doc.Doctype().empty()) out_ += Fitted(doc.Doctype(), options_.Fits) + "\n";
    for (const auto& child : doc.Root().Children()) {
      // Children of the root start at depth 0. Once StopAt is reached, nothing more is written,
      // not even the end tags of elements still open.
      Block(*child, 0);
      if (stopped_) break;
    }
    return std::move(out_);
  }

private:
  void Indent(int depth) { out_.append(static_cast<size_t>(depth) * 2, ' '); }

  void StartTag(const DomNode& element) {
    out_ += '<';
    out_ += Fitted(element.Name(), options_.Fits);
    for (const DomAttribute& a : element.Attributes()) {
      out_ += ' ';
      out_ += Fitted(a.Name, options_.Fits);
      out_ += "=\"";
      AppendEscaped(out_, a.Value, true, options_.Fits);
      out_ += '"';
    }
    out_ += '>';
  }

  void EndTag(const DomNode& element) { out_ += "</" + Fitted(element.Name(), options_.Fits) + ">"; }

  void Block(const DomNode& node, int depth) {
    if (&node == options_.StopAt) {
      stopped_ = true;
      return;
    }
    switch (node.Kind()) {
      case DomKind::Element:
        BlockElement(node, depth);
        return;
      case DomKind::Text:
        // Blank text between blocks is dropped; indentation and line breaks stand in for it.
        if (IsBlankText(node.Text())) return;
        Indent(depth);
        AppendEscaped(out_, node.Text(), false, options_.Fits);
        break;
      case DomKind::Comment:
      case DomKind::CData:
        Indent(depth);
        Inline(node, {});
        break;
      case DomKind::Document:
        return;
    }
    out_ += '\n';
  }

  void BlockElement(const DomNode& element, int depth) {
    Indent(depth);
    // These go on one line through Inline. Void elements have no content, raw and preformatted
    // content must keep every byte, and indenting mixed content would add blanks to its text.
    if (IsVoidElement(element.Name()) || element.HoldsRawText() || IsPreformatted(element.Name()) ||
        HoldsText(element)) {
      Inline(element, {});
      out_ += '\n';
      return;
    }
    StartTag(element);
    bool empty = true;
    for (const auto& child : element.Children()) {
      // Blank text is skipped before any line break is written, so an element holding only blanks
      // comes out as "<div></div>" on one line.
      if (child->Kind() == DomKind::Text && IsBlankText(child->Text())) continue;
      if (empty) out_ += '\n';
      empty = false;
      Block(*child, depth + 1);
      if (stopped_) return;
    }
    // The end tag is indented only when children were written on lines of their own.
    if (!empty) Indent(depth);
    EndTag(element);
    out_ += '\n';
  }

  // rawParent: the name of the raw-text element whose text this is, if any.
  void Inline(const DomNode& node, std::string_view rawParent) {
    switch (node.Kind()) {
      case DomKind::Element: {
        StartTag(node);
        if (IsVoidElement(node.Name())) return;
        const auto& children = node.Children();
        // The parser drops one line break right after these start tags.
        if (IsPreformatted(node.Name()) && !children.empty() && children[0]->Kind() == DomKind::Text &&
            !children[0]->Text().empty() && children[0]->Text()[0] == '\n')
          out_ += '\n';
        // A raw-text element passes its name down, so its text is protected by GuardRawText rather
        // than escaped. Under any other element the name is empty and text is escaped.
        std::string_view raw = node.HoldsRawText() ? std::string_view(node.Name()) : std::string_view();
        for (const auto& child : children) Inline(*child, raw);
        EndTag(node);
        return;
      }
      case DomKind::Text:
        if (!rawParent.empty())
          out_ += GuardRawText(node.Text(), rawParent);
        else
          AppendEscaped(out_, node.Text(), false, options_.Fits);
        return;
      case DomKind::Comment:
        out_ += "<!--" + GuardComment(Fitted(node.Text(), options_.Fits)) + "-->";
        return;
      case DomKind::CData:
        // "]]>" inside is split over two sections, so it cannot end the first early.
        out_ += "<![CDATA[" + ReplaceAll(Fitted(node.Text(), options_.Fits), "]]>", "]]]]><![CDATA[>") + "]]>";
        return;
      case DomKind::Document:
        return;
    }
  }

  const HtmlWriteOptions& options_;
  std::string out_;
  bool stopped_ = false;
};

bool IsBlockElement(std::string_view name) {
  return IsIn(name, {"address", "article", "aside", "blockquote", "body", "caption", "center", "dd", "details",
                     "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form",
                     "h1", "h2", "h3", "h4", "h5", "h6", "header", "hgroup", "hr", "html", "legend", "li",
                     "listing", "main", "menu", "nav", "ol", "option", "p", "pre", "section", "summary",
                     "table", "tbody", "tfoot", "thead", "tr", "ul"});
}

// Elements whose content is not page text; ToText skips them and everything inside them.
bool IsHiddenElement(std::string_view name) {
  return IsIn(name, {"head", "script", "style", "template", "title", "noscript", "iframe", "noembed", "noframes"});
}

// Builds the text in one pre-order pass. lineStart_ and space_ carry state from node to node, so
// text from adjacent inline elements joins on one line.
class TextWriter {
public:
  std::string Write(const DomDocument& doc) {
    for (const auto& child : doc.Root().Children()) Node(*child, false);
    Break();
    return std::move(out_);
  }

private:
  void TrimLineEnd() {
    while (!out_.empty() && (out_.back() == ' ' || out_.back() == '\t')) out_.pop_back();
  }

  // Ends the line only when something was written on it, so nested or adjacent blocks give one
  // break and no empty lines. "<p>a</p><p>b</p>" gives "a\nb\n". A pending blank is dropped either
  // way.
  void Break() {
    if (!lineStart_) {
      TrimLineEnd();
      out_ += '\n';
      lineStart_ = true;
    }
    space_ = false;
  }

  void Put(std::string_view text) {
    out_ += text;
    lineStart_ = false;
  }

  // Collapses runs of blanks: a blank only sets space_, and one " " is written before the next
  // visible character unless the line is empty or already ends in a blank or tab. "a  \n b" gives
  // "a b", also across element boundaries.
  void Words(std::string_view text) {
    for (char c : text) {
      if (IsBlank(c)) {
        space_ = true;
        continue;
      }
      if (space_ && !lineStart_ && out_.back() != ' ' && out_.back() != '\t') out_ += ' ';
      space_ = false;
      out_ += c;
      lineStart_ = false;
    }
  }

  void Preformatted(std::string_view text) {
    if (text.empty()) return;
    out_ += text;
    // Preformatted text keeps its own breaks; lineStart_ follows its last character, so a
    // following Break does not add a second one.
    lineStart_ = text.back() == '\n';
    space_ = false;
  }

  void Node(const DomNode& node, bool pre) {
    if (node.Kind() == DomKind::Text || node.Kind() == DomKind::CData) {
      if (pre)
        Preformatted(node.Text());
      else
        Words(node.Text());
      return;
    }
    if (!node.IsElement() || IsHiddenElement(node.Name())) return;
    const std::string& name = node.Name();
    // A br always ends the line, even an empty one, so "<br><br>" leaves an empty line where
    // blocks would not.
    if (name == "br") {
      TrimLineEnd();
      out_ += '\n';
      lineStart_ = true;
      space_ = false;
      return;
    }
    bool block = IsBlockElement(name);
    if (block) Break();
    if (name == "li") Put("* ");
    // A cell that does not begin a line gets one tab before it; td is not a block.
    // "<tr><td>a</td><td>b</td></tr>" gives "a\tb".
    if ((name == "td" || name == "th") && !lineStart_) {
      TrimLineEnd();
      Put("\t");
      space_ = false;
    }
    // Once inside pre, textarea or listing, all text below keeps its blanks and breaks.
    bool childPre = pre || IsPreformatted(name);
    for (const auto& child : node.Children()) Node(*child, childPre);
    if (block) Break();
  }

  // lineStart_: nothing has been written on the current line. space_: a blank was seen but not yet
  // written.
  std::string out_;
  bool lineStart_ = true;
  bool space_ = false;
};

}  // namespace

std::string DomDocument::ToHtml(const HtmlWriteOptions& options) const { return HtmlWriter(options).Write(*this); }

std::string DomDocument::ToText() const { return TextWriter().Write(*this); }

std::string HtmlToText(std::string_view html) {
  std::unique_ptr<DomDocument> doc = DomDocument::Parse(html);
  return doc ? doc->ToText() : std::string();
}

bool IsRawTextElement(std::string_view name) {
  return IsIn(name, {"style", "script", "xmp", "iframe", "noembed", "noframes", "plaintext"});
}

std::string EscapeHtmlText(std::string_view text, const CharacterFits& fits) {
  std::string out;
  AppendEscaped(out, text, false, fits);
  return out;
}

std::string EscapeHtmlAttribute(std::string_view value, const CharacterFits& fits) {
  std::string out;
  AppendEscaped(out, value, true, fits);
  return out;
}

// Searches without regard to case for "</" plus the name and writes each match as "<\/" followed
// by the name as it stood. For style, "a</STYLE>" becomes "a<\/STYLE>".
std::string GuardRawText(std::string_view text, std::string_view elementName) {
  std::string closing = "</" + std::string(elementName);
  std::string out;
  size_t from = 0;
  for (size_t at; (at = FindNoCase(text, closing, from)) != std::string_view::npos;
       from = at + closing.size()) {
    out.append(text.substr(from, at - from));
    out += "<\\/";
    out.append(text.substr(at + 2, elementName.size()));
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace stylewick
