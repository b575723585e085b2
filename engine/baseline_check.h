#pragma once
// The features of a stylesheet that are not yet Baseline: the properties,
// value keywords, pseudo-classes, pseudo-elements and at-rules it uses that
// the browser table rates below a threshold. A name the table has no Baseline
// status for is not reported.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/browser_support.h"
#include "engine/messages.h"

namespace stylewick {

class TCssSelectorNode;

// What a feature must be to pass: widely available, or at least newly available.
enum class BaselineThreshold { Widely, Newly };

struct BaselineFinding {
  int32_t Position = 0;  // where the name stands in the text
  std::string Text;      // what the note says
};

// The note for a feature named name with info's status, or "" when it meets
// the threshold or has no status: "\"flex-wrap\" is Baseline newly available
// since 2015-09-30, not yet widely available", "\"field-sizing\" has limited
// availability (not Baseline)".
std::string NotBaselineText(std::string_view name, const TBrowserInfo& info, BaselineThreshold threshold);

// Every feature below the threshold that tree uses, in document order, each
// name once per declaration or rule; a value keyword only when it is rated
// below its property. The tree is walked with a stack of its
// own, so any depth of nesting is fine.
std::vector<BaselineFinding> FindNotBaseline(const TCssSelectorNode& tree, const TBrowserList& browsers,
                                             BaselineThreshold threshold);

// Stores FindNotBaseline's findings in messages as msg::NotBaseline from the
// lexer (the checks against the shipped data), with the level levels gives the
// type; returns how many.
int ReportNotBaseline(const TCssSelectorNode& tree, const TBrowserList& browsers, BaselineThreshold threshold,
                      TCssErrorBuffer& messages, const LevelTable& levels);

}  // namespace stylewick
