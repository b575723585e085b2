/*
 * Builds the selector preview's sample markup. SampleElementHtml checks the element name, falling
 * back to "div". It then makes one attribute string: class when isClass, else id when isId, else
 * none. It also turns the sample picture's path into a file URL. SampleBuilder::Lines picks the
 * fragment's shape from the lowercased name but writes the name as given, and its lines are joined
 * with "\n" and no trailing break.
 */
#include "services/html/html_sample.h"

#include <vector>

#include "services/html/html_dom.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

const char* const kProductHomePage = "https://stylewick.org/";
const char* const kSamplePictureName = "sample_picture.png";

namespace {

constexpr const char* kLongSample =
    "Lorem ipsum dolor sit amet, consetetur sadipscing elitr, sed diam nonumy eirmod tempor invidunt ut labore "
    "et dolore magna aliquyam erat, sed diam voluptua.";
constexpr const char* kPlainRow1 = "<td>Lorem</td><td>ipsum</td><td>dolor</td>";
constexpr const char* kPlainRow2 = "<td>sit</td><td>amet</td><td>consetetur</td>";

// Letters, digits, '-', '_' and ':' only: "h1" passes, "p.note" or an empty name does not.
bool IsTagName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_' || c == ':';
    if (!ok) return false;
  }
  return true;
}

// attributes_ is either empty or starts with a blank, so it can follow a tag name directly.
class SampleBuilder {
public:
  SampleBuilder(std::string element, std::string attributes)
      : element_(std::move(element)), attributes_(std::move(attributes)) {}

  std::string Start(std::string_view tag) const { return "<" + std::string(tag) + attributes_ + ">"; }
  static std::string End(std::string_view tag) { return "</" + std::string(tag) + ">"; }
  // One element with the attributes around text.
  std::string With(std::string_view tag, std::string_view text) const {
    return Start(tag) + std::string(text) + End(tag);
  }
  // No attributes: for the wrapper elements around the one being shown.
  static std::string Plain(std::string_view tag, std::string_view text) {
    return "<" + std::string(tag) + ">" + std::string(text) + End(tag);
  }
  // Three cells of tag, each with the attributes.
  std::string Cells(std::string_view tag, const char* a, const char* b, const char* c) const {
    return With(tag, a) + With(tag, b) + With(tag, c);
  }

  // A definition list; the items of marked ("dd", "dt" or none) carry the attributes.
  std::vector<std::string> DefinitionList(std::string_view marked, bool attributedList) const {
    std::vector<std::string> lines{attributedList ? Start("dl") : "<dl>"};
    const char* words[] = {"Lorem", "ipsum", "dolor", "sit", "amet", "consetetur"};
    for (int i = 0; i < 6; ++i) {
      const char* tag = i % 2 == 0 ? "dd" : "dt";
      lines.push_back(marked == tag ? With(tag, words[i]) : Plain(tag, words[i]));
    }
    lines.push_back("</dl>");
    return lines;
  }

  std::vector<std::string> Table(const std::string& tableStart, const std::string& rowStart,
                                 const std::string& row1, const std::string& row2) const {
    // Both rows open with rowStart, so for "tr" each row carries the attributes.
    return {tableStart, rowStart, row1, "</tr>", rowStart, row2, "</tr>", "</table>"};
  }

  std::vector<std::string> Lines(const std::string& lower, const std::string& pictureUrl) const {
    const std::string& e = element_;
    // Input and img are written in lower case whatever case the element was given in, and they get
    // a value or a src so that they show something.
    if (lower == "input") return {"<input" + attributes_ + " value=\"Lorem ipsum dolor sit amet\">"};
    if (lower == "img") return {"<img" + attributes_ + " src=\"" + EscapeHtmlAttribute(pictureUrl) + "\">"};
    // Void elements: a start tag alone.
    if (lower == "br" || lower == "hr") return {Start(e)};
    if (lower == "ul" || lower == "ol")
      return {Start(e), "<li>Lorem</li>", "<li>ipsum</li>", "<li>dolor</li>", End(e)};
    if (lower == "li") return {"<ul>", With(e, "Lorem"), With(e, "ipsum"), With(e, "dolor"), "</ul>"};
    if (lower == "dl") return DefinitionList("", true);
    if (lower == "dd" || lower == "dt") return DefinitionList(lower, false);
    if (lower == "table") return Table(Start(e), "<tr>", kPlainRow1, kPlainRow2);
    if (lower == "tr") return Table("<table>", Start(e), kPlainRow1, kPlainRow2);
    if (lower == "td")
      return Table("<table>", "<tr>", Cells(e, "Lorem", "ipsum", "dolor"), Cells(e, "sit", "amet", "consetetur"));
    // Only the first row is header cells; for "tf" and "tb" only the second row carries the
    // attributes.
    if (lower == "th") return Table("<table>", "<tr>", Cells(e, "Lorem", "ipsum", "dolor"), kPlainRow2);
    if (lower == "tf" || lower == "tb")
      return Table("<table>", "<tr>", kPlainRow1, Cells(e, "sit", "amet", "consetetur"));
    if (lower == "a")
      return {"<" + e + attributes_ + " href=\"" + kProductHomePage + "\">" + kProductHomePage + End(e)};
    // These elements are not shown; a p carrying the attributes says so instead.
    if (lower == "pre" || lower == "xmp" || lower == "plaintext")
      return {With("p", "Note: Elements like PRE, PLAINTEXT, XMP replaced with P")};
    // Every other element, including the "div" fallback, wraps the long sample text.
    return {With(e, kLongSample)};
  }

private:
  std::string element_;
  std::string attributes_;
};

}  // namespace

std::string SampleElementHtml(std::string_view element, std::string_view name, bool isClass, bool isId,
                              const std::string& dataFolder) {
  // A rejected name is replaced here, so Lines below sees "div" and takes its default case.
  std::string tag = IsTagName(element) ? std::string(element) : "div";
  std::string attributes;
  // class wins when both flags are set.
  if (isClass)
    attributes = " class=\"" + EscapeHtmlAttribute(name) + "\"";
  else if (isId)
    attributes = " id=\"" + EscapeHtmlAttribute(name) + "\"";
  // An empty dataFolder leaves the bare file name; otherwise it is joined with "/".
  std::string picture = dataFolder.empty() ? kSamplePictureName : dataFolder + "/" + kSamplePictureName;

  SampleBuilder builder(tag, attributes);
  std::vector<std::string> lines = builder.Lines(ToLower(tag), PathToFileUrl(picture));
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace stylewick
