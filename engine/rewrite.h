#pragma once
// Tools that work on every declaration of a document at once: lists of the
// addresses, pictures, colours and font families it uses, and rewrites of
// every address, every colour, every comment or every HTML wrapper token.
// A rewrite edits Source at the offsets the last parse recorded and then
// parses the result, so the editor can put the new Source in as one undo step.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/color/color_conversion.h"
#include "services/html/html_resources.h"

namespace stylewick {

class TCustomCssRoot;

// Separates the fields of a list line (the byte 254, never part of UTF-8 text).
inline constexpr char kListFieldSeparator = kResourceFieldSeparator;

// One replacement of a range of Source.
struct TPosRec {
  std::string OldText;   // the text found in the range
  std::string NewText;   // what replaces it
  int32_t StartPos = 0;  // offsets as the tree records them
  int32_t EndPos = 0;    // just past the range
  std::string Name;      // the property name of the declaration
};
using TPosArr = std::vector<TPosRec>;

// One url( ... ) of a text, found outside strings and comments.
struct UrlToken {
  size_t Start = 0;         // the "u" of "url("
  size_t End = 0;           // just past its ")"
  size_t AddressStart = 0;  // the address as written, its quotes included
  size_t AddressEnd = 0;
  std::string Address;  // without its quotes
  char Quote = 0;       // the quote it was written in; 0 for none
};

// Every url( ... ) of text, each up to its own ")" (after its closing quote
// when it is quoted); one without a ")" is not an address.
std::vector<UrlToken> FindUrls(std::string_view text);

// The lines below are appended to list; each function returns how many it added.
// font-family declarations: value, separator, the rule's selector text.
int FontFamilyList(const TCustomCssRoot& document, std::vector<std::string>& list);
// Every address of a picture file (".jpeg", ".jpg", ".gif", ".png", ".bmp"):
// its url( ... ) as written, separator, selector text, separator, property name.
int ImageUrlList(const TCustomCssRoot& document, std::vector<std::string>& list);
// Every address, in the same form.
int UrlList(const TCustomCssRoot& document, std::vector<std::string>& list);
// Every address itself, without url( ) and quotes.
int UrlValues(const TCustomCssRoot& document, std::vector<std::string>& list);
// Declarations of the colour properties: value, selector text, property name.
int ColourList(const TCustomCssRoot& document, std::vector<std::string>& list);

// The address written for a url( ): in the quote it had, or, when it had none,
// in double quotes (single ones when it holds a double quote) wherever a
// blank or one of ( ) , : ; [ ] { } ' " \ would otherwise break it.
std::string QuotedUrl(std::string_view address, char quote);

// The replacements that make every address a path absolute against the
// document's BaseURL (absolute), or every path or "scheme://" address relative
// to it. Addresses such as "data:", "mailto:", "//host/x" and "#x" are kept.
TPosArr UrlReplacements(const TCustomCssRoot& document, bool absolute);

// The value reads as exactly one real colour: a colour name in any case,
// "#" with 3 or 6 hex digits, or rgb() with three integers 0-255 or three
// percentages 0-100%. "none", keywords, several tokens, rgba(), hsl() and
// anything out of range do not.
bool IsSingleColour(std::string_view value);

// The replacements that write every colour property's single-colour value in
// target; the property name and an important mark stay.
TPosArr ColourReplacements(const TCustomCssRoot& document, ColorTarget target, bool webSafe);

// Source with the replacements made (overlapping ones skipped). With
// keepTokensApart a cut leaves one blank where it would join two tokens.
std::string ReplacedSource(const TCustomCssRoot& document, TPosArr replacements, bool keepTokensApart = false);

// The rewrites: each changes Source, parses it again and returns the number
// of replacements made.
int MakeUrlsAbsolute(TCustomCssRoot& document);
int MakeUrlsRelative(TCustomCssRoot& document);
int ConvertColours(TCustomCssRoot& document, ColorTarget target, bool webSafe);
// Cuts every comment and every HTML wrapper token.
int RemoveComments(TCustomCssRoot& document);
// Cuts every "<!--", "-->", "<[CDATA[" and "]]>" token; comments stay.
int RemoveWrappers(TCustomCssRoot& document);

// The text the previews are made from: Source without its comments and
// wrapper tokens. The full text is used even while blocks are folded.
std::string PreviewText(const TCustomCssRoot& document);
// The same; with removePositioning also without the declarations named
// "position" (each with the ";" that ends it), so every box of the preview
// stays in the page's flow.
std::string PreviewText(const TCustomCssRoot& document, bool removePositioning);

}  // namespace stylewick
