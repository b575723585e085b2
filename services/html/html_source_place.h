#pragma once
// Where a page's stylesheets stand in its text, so that writing the page back
// can change their bytes alone and leave every other byte as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/html/html_dom.h"

namespace stylewick {

// One attribute of a stylesheet element as written.
struct AttributePlace {
  bool Present = false;
  // Its name to the end of its value (or of a "=" left without one), with
  // the blanks before it: what goes when the attribute is taken out.
  SourceRange Whole;
  SourceRange Name;
  // The value as written, quotes included; unknown without a value.
  SourceRange Value;
};

// Where a record came from in its page's text (byte offsets into the UTF-8
// text), with its fields as read there, so a change can be told. A record the
// page did not hold has no known Element.
struct SourcePlace {
  bool Linked = false;  // a "link" element; else a "style" block
  // Start tag to end tag; the start tag alone for a link.
  SourceRange Element;
  // A style block's text, between its tags.
  SourceRange Content;
  // Where an attribute the element lacks is added.
  size_t AttributesEnd = 0;
  AttributePlace Href, Media, Title, Rel;

  struct Fields {
    std::string Text;  // a style block's; empty for a link
    std::string FileName, Href, Media, Title;
    uint8_t Kind = 0;
  };
  Fields AsRead;

  bool Known() const { return Element.Known(); }
};

// The place of a "style" or "link" element parsed from source.
SourcePlace PlaceOf(const DomNode& element, std::string_view source);

// Where stylesheets new to a page go: before "</head>", else before the
// body's start, else after the head's last element, else after "<head...>" or
// "<html...>", else at the start of the text; each on a line of its own,
// indented like the head's other children.
struct NewStylesPlace {
  size_t At = 0;
  std::string Indent;
  // The page's own line break: its first "\r\n" or "\n".
  std::string LineBreak = "\n";
};

NewStylesPlace NewStylesPlaceOf(const DomDocument& doc, std::string_view source);

// The element where the page's body begins: its body or frameset.
const DomNode* PageBodyPart(const DomDocument& doc);

// Lines of a page's text; blanks here are spaces and tabs. The start of pos's
// line when only blanks stand before pos on it, else npos.
size_t LineStartBefore(std::string_view text, size_t pos);
// Just past the line break that ends pos's line (or the end of the text) when
// only blanks stand after pos on it, else npos.
size_t LineEndAfter(std::string_view text, size_t pos);

}  // namespace stylewick
