#include "services/html/html_write_back.h"

#include <algorithm>
#include <utility>

#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr size_t npos = std::string_view::npos;

enum class Form { None, Embedded, Linked };

// What a record is to become in the page. A link keeps standing while its
// file is the one it named when read, even when that is none (a blank href).
// The preview embeds every text; a record without one keeps its own form, so
// an online stylesheet not fetched yet still applies through its link.
Form WantedForm(const TStyleRec& rec, bool embedAll) {
  if (embedAll && !rec.Text.empty()) return Form::Embedded;
  const SourcePlace& place = rec.Place;
  if (!rec.FileName.empty() || (place.Known() && place.Linked && rec.FileName == place.AsRead.FileName)) {
    // A new link to nowhere would load the preview page itself as a stylesheet.
    if (embedAll && !place.Known() && TrimView(rec.Href).empty()) return Form::None;
    return Form::Linked;
  }
  return rec.Text.empty() ? Form::None : Form::Embedded;
}

std::string_view RelOf(uint8_t kind) { return kind == stylekind::Alternate ? "alternate stylesheet" : "stylesheet"; }

std::string Attribute(std::string_view name, std::string_view value, const CharacterFits& fits) {
  return " " + std::string(name) + "=\"" + EscapeHtmlAttribute(value, fits) + "\"";
}

std::string NewElement(const TStyleRec& rec, Form form, const CharacterFits& fits) {
  std::string out = form == Form::Linked
                        ? "<link" + Attribute("rel", RelOf(rec.Kind), fits) + Attribute("href", rec.Href, fits)
                        : "<style" + Attribute("type", "text/css", fits);
  if (!rec.Media.empty()) out += Attribute("media", rec.Media, fits);
  if (!rec.Title.empty()) out += Attribute("title", rec.Title, fits);
  out += '>';
  if (form == Form::Embedded) out += GuardRawText(rec.Text, "style") + "</style>";
  return out;
}

class PageSplice {
public:
  PageSplice(std::string_view source, const CharacterFits& fits) : source_(source), fits_(fits) {}

  void Replace(size_t begin, size_t end, std::string text) { edits_.push_back({begin, end, std::move(text), {}}); }

  void SetAttribute(const AttributePlace& at, std::string_view name, std::string_view value, size_t attributesEnd) {
    std::string escaped = EscapeHtmlAttribute(value, fits_);
    if (!at.Present) {
      Replace(attributesEnd, attributesEnd, " " + std::string(name) + "=\"" + escaped + "\"");
      return;
    }
    if (!at.Value.Known()) {
      Replace(at.Name.End, at.Whole.End, "=\"" + escaped + "\"");
      return;
    }
    // The value's own quotes stay where they can hold it.
    std::string_view written = source_.substr(at.Value.Begin, at.Value.End - at.Value.Begin);
    char quote = written.size() >= 2 && (written[0] == '"' || written[0] == '\'') && written.back() == written[0]
                     ? written[0]
                     : 0;
    if (quote == '"' || (quote == '\'' && escaped.find('\'') == std::string::npos))
      Replace(at.Value.Begin + 1, at.Value.End - 1, std::move(escaped));
    else
      Replace(at.Value.Begin, at.Value.End, "\"" + escaped + "\"");
  }

  // An optional attribute: an empty value takes it out.
  void UpdateAttribute(const AttributePlace& at, std::string_view name, const std::string& value,
                       const std::string& wasValue, size_t attributesEnd) {
    if (value == wasValue) return;
    if (!value.empty())
      SetAttribute(at, name, value, attributesEnd);
    else if (at.Present)
      Replace(at.Whole.Begin, at.Whole.End, {});
  }

  // An element that goes takes its line along when it stood alone on it.
  void Cut(const SourceRange& element) {
    size_t lineStart = LineStartBefore(source_, element.Begin), lineEnd = LineEndAfter(source_, element.End);
    if (lineStart != npos && lineEnd != npos)
      Replace(lineStart, lineEnd, {});
    else
      Replace(element.Begin, element.End, {});
  }

  void ReplaceElement(const SourceRange& element, std::string text, size_t record) {
    edits_.push_back({element.Begin, element.End, std::move(text), {{record, 0}}});
  }

  void KeepElement(const SourceRange& element, size_t record) { kept_.push_back({record, element.Begin}); }

  // New elements, in order, each on a line of its own.
  void Insert(const NewStylesPlace& place, const std::vector<std::pair<size_t, std::string>>& elements) {
    if (elements.empty()) return;
    // Where the head's last element was cut, the new ones take its place.
    size_t at = place.At;
    for (const Edit& e : edits_)
      if (e.Begin < at && at < e.End) at = e.Begin;
    Edit edit{at, at, {}, {}};
    size_t lineStart = LineStartBefore(source_, at);
    if (lineStart == npos) edit.Text = place.LineBreak;
    else edit.Begin = edit.End = lineStart;
    for (const auto& [record, element] : elements) {
      edit.Text += place.Indent;
      edit.Elements.push_back({record, edit.Text.size()});
      edit.Text += element + place.LineBreak;
    }
    edits_.push_back(std::move(edit));
  }

  WrittenPage Finish(size_t recordCount) {
    std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) {
      return a.Begin != b.Begin ? a.Begin < b.Begin : a.End < b.End;
    });
    WrittenPage page;
    page.Elements.assign(recordCount, npos);
    size_t cursor = 0;
    std::vector<const Edit*> applied;
    for (const Edit& edit : edits_) {
      if (edit.Begin < cursor || edit.End > source_.size()) continue;  // cannot happen: places never overlap
      page.Text.append(source_.substr(cursor, edit.Begin - cursor));
      for (const auto& [record, offset] : edit.Elements) page.Elements[record] = page.Text.size() + offset;
      page.Text += edit.Text;
      cursor = edit.End;
      applied.push_back(&edit);
    }
    page.Text.append(source_.substr(std::min(cursor, source_.size())));
    // A kept element moves by what was spliced before it.
    for (const auto& [record, begin] : kept_) {
      size_t moved = begin;
      for (const Edit* edit : applied)
        if (edit->End <= begin) moved = moved + edit->Text.size() - (edit->End - edit->Begin);
      page.Elements[record] = moved;
    }
    return page;
  }

private:
  struct Edit {
    size_t Begin, End;
    std::string Text;
    std::vector<std::pair<size_t, size_t>> Elements;  // record, offset of its element in Text
  };

  std::string_view source_;
  const CharacterFits& fits_;
  std::vector<Edit> edits_;
  std::vector<std::pair<size_t, size_t>> kept_;  // record, offset of its element in the source
};

}  // namespace

WrittenPage WriteBack(std::string_view source, const NewStylesPlace& newStyles,
                      const std::vector<const TStyleRec*>& records, const std::vector<SourceRange>& removed,
                      bool embedAll, const CharacterFits& fits) {
  PageSplice splice(source, fits);
  for (const SourceRange& element : removed) splice.Cut(element);
  std::vector<std::pair<size_t, std::string>> added;
  for (size_t i = 0; i < records.size(); ++i) {
    const TStyleRec& rec = *records[i];
    const SourcePlace& place = rec.Place;
    Form form = WantedForm(rec, embedAll);
    if (!place.Known()) {
      if (form != Form::None) added.push_back({i, NewElement(rec, form, fits)});
      continue;
    }
    if (form == Form::None) {
      splice.Cut(place.Element);
      continue;
    }
    if (form != (place.Linked ? Form::Linked : Form::Embedded)) {
      splice.ReplaceElement(place.Element, NewElement(rec, form, fits), i);
      continue;
    }
    splice.KeepElement(place.Element, i);
    const SourcePlace::Fields& was = place.AsRead;
    if (form == Form::Embedded && rec.Text != was.Text)
      splice.Replace(place.Content.Begin, place.Content.End, GuardRawText(rec.Text, "style"));
    if (form == Form::Linked) {
      if (rec.Href != was.Href) splice.SetAttribute(place.Href, "href", rec.Href, place.AttributesEnd);
      if ((rec.Kind == stylekind::Alternate) != (was.Kind == stylekind::Alternate))
        splice.SetAttribute(place.Rel, "rel", RelOf(rec.Kind), place.AttributesEnd);
    }
    splice.UpdateAttribute(place.Media, "media", rec.Media, was.Media, place.AttributesEnd);
    splice.UpdateAttribute(place.Title, "title", rec.Title, was.Title, place.AttributesEnd);
  }
  splice.Insert(newStyles, added);
  return splice.Finish(records.size());
}

}  // namespace stylewick
