/*
 * Builds the HTML for previewing one rule. RequestedKind scans the rule's declarations to pick a
 * sample kind, SampleKind turns a kind the caller does not allow into a paragraph, and
 * AppendSample writes that sample's lines. RulePreviewPage wraps the sample in a full page whose
 * style element applies the rule's declarations to the sample's tag. RuleSampleElements only
 * appends the sample to a list the caller builds.
 */
#include "preview_page.h"

#include <array>
#include <string_view>

#include "engine/node_tree.h"
#include "services/html/html_dom.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr std::string_view kPlaceholder =
    "Lorem ipsum dolor sit amet, consetetur sadipscing elitr, sed diam nonumy eirmod tempor invidunt ut labore "
    "et dolore magna aliquyam erat, sed diam voluptua.";

bool IsTableProperty(std::string_view name) {
  static const std::array<std::string_view, 5> kNames = {"border-collapse", "border-spacing", "caption-side",
                                                         "empty-cells", "table-layout"};
  // This is a prefix test, so a longer name that begins with one of these, such as
  // "border-spacing-x", also counts as a table property.
  for (std::string_view n : kNames)
    if (StartsWith(name, n)) return true;
  return false;
}

// The kind each declaration asks for, the last one deciding.
uint8_t RequestedKind(const TCssSelectorNode& rule) {
  uint8_t kind = samplekind::Paragraph;
  for (const auto& child : rule.Children) {
    if (!IsProperty(child.get())) continue;
    // Names are trimmed and lowercased, so " List-Style" still counts. Other properties leave kind
    // unchanged: list-style, then color, then border-spacing gives Table.
    std::string name = ToLower(TrimView(static_cast<const TCssPropertyNode&>(*child).Name));
    if (StartsWith(name, "list-")) {
      kind = samplekind::List;
    } else if (IsTableProperty(name)) {
      kind = samplekind::Table;
    }
  }
  return kind;
}

void AppendSample(uint8_t kind, std::string_view tag, std::vector<std::string>& list) {
  switch (kind) {
    case samplekind::Table:
      list.insert(list.end(), {"<table>", "<tr>", "<td>Lorem</td><td>ipsum</td><td>dolor</td>", "</tr>", "<tr>",
                               "<td>sit</td><td>amet</td><td>consetetur</td>", "</tr>", "</table>"});
      break;
    case samplekind::List:
      list.insert(list.end(), {"<ul>", "<li>Lorem</li>", "<li>ipsum</li>", "<li>dolor</li>", "<li>sit</li>",
                               "<li>amet</li>", "</ul>"});
      break;
    default:
      list.push_back("<" + std::string(tag) + ">" + std::string(kPlaceholder) + "</" + std::string(tag) + ">");
      break;
  }
}

const char* SampleSelector(uint8_t kind) {
  switch (kind) {
    case samplekind::Table: return "table";
    case samplekind::List: return "ul";
    default: return "p";
  }
}

}  // namespace

uint8_t SampleKind(const TCssSelectorNode& rule, bool tables, bool lists) {
  uint8_t kind = RequestedKind(rule);
  // A disallowed kind always falls back to Paragraph, never to the other allowed kind.
  if ((kind == samplekind::Table && !tables) || (kind == samplekind::List && !lists)) return samplekind::Paragraph;
  return kind;
}

std::string RulePreviewPage(const TCssSelectorNode& rule, std::vector<std::string>& list) {
  const uint8_t kind = SampleKind(rule, true, true);
  // The style block targets the sample's tag, not the rule's own selector, so the declarations
  // reach the sample whatever the rule selects.
  list = {"<html>", "<head>", "<title>Test</title>", "<style type=\"text/css\">", SampleSelector(kind), "{"};
  for (const std::string& line : rule.DeclarationLines(":")) list.push_back(GuardRawText(line + ";", "style"));
  list.insert(list.end(), {"}", "</style>", "</head>", "<body>"});
  // The tag is fixed to "p" here to match the "p" that SampleSelector gives a paragraph.
  AppendSample(kind, "p", list);
  list.push_back("</body></html>");
  return Join(list, "\n");
}

void RuleSampleElements(const TCssSelectorNode& rule, std::vector<std::string>& list, bool tables, bool useDiv,
                        bool lists) {
  AppendSample(SampleKind(rule, tables, lists), useDiv ? "div" : "p", list);
}

}  // namespace stylewick
