#pragma once
// The source writer: regenerates stylesheet text from the node tree in the
// document's layout (expanded, one declaration per line, or compact, one rule
// per line), for the whole document ("Format all"), for one rule ("Format
// selector") and for the sweeper, which comments out or drops bad
// declarations. Every block is written with its children as blocks, however
// deep they nest; no rule, declaration, at-rule or comment of the tree is lost,
// and a block nested too deep to be parsed is written as its source text. The
// walk recurses once per block level, which the parser bounds (kMaxBlockNesting).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formatter_settings.h"

namespace stylewick {

class TCSSNode;
class TCustomCssRoot;

// Lines of written text are joined with this.
inline constexpr std::string_view kWriterLineBreak = "\r\n";

// The line break a text uses: its first one ("\r\n" or "\n"); "\n" when it
// has none. Every text a tool puts into a document uses it.
std::string_view LineBreakOf(std::string_view text);

// The writer's text with the line breaks of the text it was made from.
std::string WithLineBreaksOf(std::string_view original, std::string written);

// What the sweeper does with an unknown property, an invalid value or an
// unknown at-rule, in the order of its choices "Comment", "Remove", "Unchanged".
namespace sweepmode {
constexpr uint8_t Comment = 0, Remove = 1, Unchanged = 2;
}

// The whole document in its layout, ending with a line break. Colour names are
// converted as the three Modify options ask and the converted values are
// stored back into the tree. The result is also kept as LastFormattedText.
std::string FormatSource(TCustomCssRoot& document);

// One node (normally a rule) in its document's layout, without colour
// conversion and without a trailing line break; in the expanded layout the
// last declaration of a block has no ";".
std::string RuleText(TCSSNode& node);

// The document in the compact layout with every declaration checked against
// its dictionary: unknown properties as propertyMode says, invalid values as
// valueMode says, and at-rules whose keyword the dictionary does not know as
// atRuleMode says (a sweepmode each). A dictionary without definitions judges
// no declaration, one without at-keywords no at-rule.
std::string SweepSource(TCustomCssRoot& document, uint8_t propertyMode, uint8_t valueMode,
                        uint8_t atRuleMode = sweepmode::Unchanged);

// The properties whose whole value is one colour, and the shorthands that can
// hold colour names among other tokens (names compared without regard to case).
bool IsColourProperty(std::string_view name);
bool IsColourShorthand(std::string_view name);

// The value of a declaration named name with its colour names converted as
// the formatter options ask; any other value as it is.
std::string FormatterColourValue(std::string_view name, const std::string& value, const FormatterSettings& settings);

// text made safe to stand inside a comment: "*/" becomes "* /".
std::string GuardCommentText(std::string_view text);

}  // namespace stylewick
