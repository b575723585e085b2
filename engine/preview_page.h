#pragma once
// The small HTML pages of the selector preview: one rule's declarations
// applied to sample content, a paragraph, a table or a list, chosen by what
// the declarations style.

#include <cstdint>
#include <string>
#include <vector>

namespace stylewick {

class TCssSelectorNode;

namespace samplekind {
constexpr uint8_t Paragraph = 0, Table = 1, List = 2;
}

// The sample a rule's declarations call for: a list for "list-" properties, a
// table for the table properties, the last such declaration deciding; a
// paragraph otherwise, and when the kind chosen is not allowed.
uint8_t SampleKind(const TCssSelectorNode& rule, bool tables, bool lists);

// list becomes the lines of a complete page that applies the rule's
// declarations to the sample; returns them joined with line feeds. The style
// text cannot end its style element early.
std::string RulePreviewPage(const TCssSelectorNode& rule, std::vector<std::string>& list);

// Appends the sample element lines for the rule to a page the caller builds;
// the list's earlier lines stay as they are. The paragraph sample is a "div"
// when useDiv.
void RuleSampleElements(const TCssSelectorNode& rule, std::vector<std::string>& list, bool tables, bool useDiv,
                        bool lists);

}  // namespace stylewick
