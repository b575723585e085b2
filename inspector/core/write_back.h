#pragma once
// Writing an accepted inspector value into the document text: one text edit
// for the rule's declaration (replace, insert or delete) or for its selector,
// and what the navigator selects once the text is parsed again.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_edit.h"

namespace stylewick {

class TCssPropertyNode;
class TCssSelectorNode;
class TCustomCssRoot;
struct PropertyChange;
struct RuleSnapshot;

// How the document writes what is inserted into it.
struct DocumentLayout {
  std::string LineBreak = "\n";  // the text's first line break; "\n" when it has none
  std::string Indent = "    ";   // blanks before a declaration on its own line
  bool OneLine = false;          // declarations go on the rule's line
};

// The layout for inserting into rule: its line break from the document's
// text, the indent of the rule's declarations (else the formatter's indent
// width), and one line when the rule's block has no line break or the
// formatter writes compact rules.
DocumentLayout LayoutFor(const TCustomCssRoot& document, const TCssSelectorNode& rule);

struct WriteBackPlan {
  bool Ok = false;
  // Why nothing is written, for status panel 0 ("" when Ok, or when there is
  // simply nothing to do, such as emptying a property the rule does not declare).
  std::string Problem;
  TextEdit Edit;
  // What the navigator selects after the parse: the SelectOccurrence-th
  // declaration named SelectName of the rule, or the rule when SelectName is empty.
  std::string SelectName;
  int SelectOccurrence = 0;
};

// The edit for change on rule, a rule of the parsed document.
WriteBackPlan PlanWriteBack(const TCssSelectorNode& rule, const PropertyChange& change,
                            const DocumentLayout& layout);

// The occurrence-th (0 the first) declaration of rule whose name is name,
// ignoring case and surrounding blanks; null when there is none.
const TCssPropertyNode* FindDeclaration(const TCssSelectorNode& rule, std::string_view name, int occurrence);
// Which of its rule's declarations of the same name declaration is (0 the first).
int DeclarationOccurrence(const TCssPropertyNode& declaration);

// The edit that adds " !important" to a declaration, or takes it away.
WriteBackPlan PlanImportantSwitch(const TCssPropertyNode& declaration);

// Why text cannot stand as a declaration's value (it would end the
// declaration or its rule: ";", "{" or "}" outside quotes and parentheses,
// an open quote, an open comment); "" when it can.
std::string ValueProblem(std::string_view value);
// The same for a selector; an empty selector cannot stand either.
std::string SelectorProblem(std::string_view selector);

// The rule the snapshot was taken from, found again in a newer parse of the
// document: the node with the snapshot's Id when its selector is still the
// same, else the first rule with that selector; null when it is gone.
TCssSelectorNode* FindRuleAgain(const TCustomCssRoot& document, const RuleSnapshot& rule);

}  // namespace stylewick
