#include "services/html/html_source_place.h"

#include <algorithm>

#include "services/text_util.h"

namespace stylewick {

namespace {

bool IsLineBlank(char c) { return c == ' ' || c == '\t'; }
bool IsTagSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

bool StandsAt(std::string_view source, const SourceRange& range, std::string_view text) {
  return range.Known() && StartsWithNoCase(source.substr(range.Begin), text);
}

// A "=" written without a value ("<link title=>") belongs to its attribute.
size_t AttributeEnd(const DomAttribute& a, std::string_view source) {
  if (a.ValueRange.Known()) return a.ValueRange.End;
  size_t pos = a.NameRange.End;
  while (pos < source.size() && IsTagSpace(source[pos])) ++pos;
  return pos < source.size() && source[pos] == '=' ? pos + 1 : a.NameRange.End;
}

size_t TagNameEnd(std::string_view source, const SourceRange& startTag) {
  size_t pos = startTag.Begin + 1;
  while (pos < startTag.End && !IsTagSpace(source[pos]) && source[pos] != '/' && source[pos] != '>') ++pos;
  return pos;
}

bool IsVoidHeadElement(std::string_view name) {
  return name == "base" || name == "basefont" || name == "bgsound" || name == "link" || name == "meta";
}

struct HeadEnd {
  size_t At = std::string_view::npos;
  bool LeftOpen = false;  // the last element runs to the end of the page
};

// Where text can go after the head's last element and still stand in the
// head: after its end tag; before it when it runs open to the end of the page
// (a style or title never closed), which would swallow anything after it.
HeadEnd AfterHeadElements(const DomNode& head) {
  HeadEnd end;
  for (const auto& child : head.Children()) {
    if (!child->IsElement() || !child->StartTag().Known()) continue;
    end.LeftOpen = false;
    if (child->EndTag().Known()) end.At = child->EndTag().End;
    else if (IsVoidHeadElement(child->Name())) end.At = child->StartTag().End;
    else end = {child->StartTag().Begin, true};
  }
  return end;
}

// The blanks that begin pos's line.
std::string LineIndent(std::string_view text, size_t pos) {
  size_t start = text.rfind('\n', pos == 0 ? 0 : pos - 1);
  start = start == std::string_view::npos || pos == 0 ? 0 : start + 1;
  size_t end = start;
  while (end < text.size() && IsLineBlank(text[end])) ++end;
  return std::string(text.substr(start, end - start));
}

std::string FirstLineBreak(std::string_view text) {
  size_t at = text.find('\n');
  if (at == std::string_view::npos) return "\n";
  return at > 0 && text[at - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

size_t LineStartBefore(std::string_view text, size_t pos) {
  while (pos > 0 && IsLineBlank(text[pos - 1])) --pos;
  return pos == 0 || text[pos - 1] == '\n' ? pos : std::string_view::npos;
}

size_t LineEndAfter(std::string_view text, size_t pos) {
  while (pos < text.size() && IsLineBlank(text[pos])) ++pos;
  if (pos == text.size()) return pos;
  if (text[pos] == '\n') return pos + 1;
  if (text.substr(pos, 2) == "\r\n") return pos + 2;
  return std::string_view::npos;
}

SourcePlace PlaceOf(const DomNode& element, std::string_view source) {
  SourcePlace place;
  place.Linked = element.Name() == "link";
  const SourceRange& start = element.StartTag();
  if (!start.Known()) return place;
  if (place.Linked) {
    place.Element = start;
  } else {
    // A style block left open runs to the end of the text.
    const SourceRange& end = element.EndTag();
    bool closed = StandsAt(source, end, "</style");
    size_t contentEnd = end.Known() ? end.Begin : source.size();
    place.Content = {start.End, std::max(start.End, contentEnd)};
    place.Element = {start.Begin, closed ? end.End : place.Content.End};
  }

  place.AttributesEnd = TagNameEnd(source, start);
  for (const DomAttribute& a : element.Attributes()) {
    if (!a.NameRange.Known()) continue;
    // The blanks before it go too, unless the next attribute follows it
    // without any: they then keep the two apart.
    size_t begin = a.NameRange.Begin, end = AttributeEnd(a, source);
    if (end >= source.size() || IsTagSpace(source[end]) || source[end] == '>' || source[end] == '/')
      while (begin > start.Begin && IsTagSpace(source[begin - 1])) --begin;
    AttributePlace at{true, {begin, end}, a.NameRange, a.ValueRange};
    // Never after a dangling "=", which would take the added attribute as its value.
    place.AttributesEnd = std::max(place.AttributesEnd, a.ValueRange.Known() ? a.ValueRange.End : a.NameRange.End);
    if (EqualsNoCase(a.Name, "href")) place.Href = at;
    else if (EqualsNoCase(a.Name, "media")) place.Media = at;
    else if (EqualsNoCase(a.Name, "title")) place.Title = at;
    else if (EqualsNoCase(a.Name, "rel")) place.Rel = at;
  }
  return place;
}

const DomNode* PageBodyPart(const DomDocument& doc) {
  if (const DomNode* html = doc.FirstElement("html")) {
    for (const auto& child : html->Children())
      if (child->Name() == "body" || child->Name() == "frameset") return child.get();
  }
  if (const DomNode* body = doc.FirstElement("body")) return body;
  return doc.FirstElement("frameset");
}

NewStylesPlace NewStylesPlaceOf(const DomDocument& doc, std::string_view source) {
  NewStylesPlace place;
  place.LineBreak = FirstLineBreak(source);
  const DomNode* html = doc.FirstElement("html");
  const DomNode* head = doc.FirstElement("head");
  const DomNode* body = PageBodyPart(doc);

  // The parser closes a head at other end tags too ("</body>", "</html>").
  // A body it implied begins at the token that made it, unless that is the
  // end of the page, which may lie inside a comment or tag left open, or the
  // head's last element runs open: the end of the page then implied the body,
  // reported where a tag cut short by it began, inside that element. A
  // frameset says nothing of where the head ended: it may have replaced a
  // body the parser implied earlier, and all that stood in it.
  HeadEnd headEnd = head ? AfterHeadElements(*head) : HeadEnd{};
  size_t afterHead = headEnd.At;
  size_t bodyStart = !body || body->Name() == "frameset" ? std::string_view::npos
                     : body->StartTag().Known()          ? body->StartTag().Begin
                     : body->SourceOffset() < source.size() ? body->SourceOffset()
                                                            : std::string_view::npos;
  if (head && StandsAt(source, head->EndTag(), "</head"))
    place.At = head->EndTag().Begin;
  else if (bodyStart != std::string_view::npos && !headEnd.LeftOpen)
    place.At = afterHead == std::string_view::npos ? bodyStart : std::max(bodyStart, afterHead);
  else if (afterHead != std::string_view::npos)
    place.At = afterHead;
  else if (head && head->StartTag().Known())
    place.At = head->StartTag().End;
  // An empty head the parser implied ended at the token that implied it.
  else if (head && head->SourceOffset() < source.size())
    place.At = head->SourceOffset();
  else if (html && html->StartTag().Known())
    place.At = html->StartTag().End;
  place.At = std::min(place.At, source.size());

  bool indented = false;
  if (head) {
    for (const auto& child : head->Children()) {
      const SourceRange& tag = child->StartTag();
      if (!child->IsElement() || !tag.Known() || LineStartBefore(source, tag.Begin) == std::string_view::npos)
        continue;
      place.Indent = LineIndent(source, tag.Begin);
      indented = true;
    }
  }
  if (!indented) {
    const DomNode* tagged = head && head->StartTag().Known() ? head : html && html->StartTag().Known() ? html : nullptr;
    if (tagged) place.Indent = LineIndent(source, tagged->StartTag().Begin) + "  ";
  }
  return place;
}

}  // namespace stylewick
