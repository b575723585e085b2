#include "editor/core/go_to_line.h"

namespace stylewick {
std::string GoToLinePrompt(int) { return {}; }
int GoToLineTarget(std::string_view, int caretLine, int) { return caretLine; }
int GoToLineTopLine(int) { return 0; }
}  // namespace stylewick
