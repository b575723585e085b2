#pragma once
// The line ends of a text: which one Enter inserts, and its name in the status bar.

#include <string_view>

namespace stylewick {

enum class LineEnd { Lf, CrLf, Cr };

// The line end that Enter should insert in this text: the most common one;
// LF for text without any line end; a tie goes to the one seen first.
LineEnd DominantLineEnd(std::string_view text);

// "LF", "CRLF", "CR" for the status bar.
const char* LineEndName(LineEnd end);

}  // namespace stylewick
