#pragma once
// The "Go to line" prompt's rule. Lines are counted from 1 here, as the user
// sees them.

#include <string>
#include <string_view>

namespace stylewick {

// "Range 1 - " and the number of lines.
std::string GoToLinePrompt(int lineCount);
// The line an answer names: a number outside 1 to lineCount goes to the
// nearest line; anything that is not a number keeps caretLine.
int GoToLineTarget(std::string_view answer, int caretLine, int lineCount);
// The first visible line (from 0) that shows line with the line before it on top.
int GoToLineTopLine(int line);

}  // namespace stylewick
