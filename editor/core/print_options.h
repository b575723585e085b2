#pragma once
// The rules of a printout that need no widgets: the options of the "Print
// options" dialog and how they are stored, the left margin typed as text,
// the header and footer texts, the pages and the lines to print.

#include <string>
#include <string_view>

#include "editor/core/config/config_values.h"

namespace stylewick {

inline constexpr int kDefaultLeftMargin = 20;  // millimetres
inline constexpr int kMaxLeftMargin = 100;

// What the "Print options" dialog chooses.
struct PrintChoice {
  bool SelectedBlock = false;
  bool LineNumbers = false;
  bool SyntaxPrint = true;
  bool UseColor = false;
  bool WrapLines = true;
  bool HeaderAndPageNumber = false;
  int LeftMargin = kDefaultLeftMargin;  // millimetres
};

// The stored options; a stored margin out of range is brought within it.
PrintChoice PrintChoiceFrom(const PrintSettings& settings);
// Everything but the selected block, which holds for one printout only.
void StorePrintChoice(const PrintChoice& choice, PrintSettings& settings);

// The left margin typed in millimetres: a number is rounded and kept within
// 0 to kMaxLeftMargin; anything else is kDefaultLeftMargin.
int LeftMarginFromText(std::string_view text);
int ClampedLeftMargin(int millimetres);
// Millimetres in dots of a device with that resolution.
int MillimetresToDots(int millimetres, int dotsPerInch);

// The header line: the file name without its folder; empty for an unnamed document.
std::string PrintHeaderText(std::string_view path);
// The footer line of page (from 1) of count: "Page n of m".
std::string PageFooterText(int page, int count);

// Pages from First to Last, counted from 1.
struct PageSpan {
  int First = 1;
  int Last = 1;
  bool operator==(const PageSpan&) const = default;
};
// The pages asked for, each kept within 1 to count (at least one page) and
// put in order when given backwards.
PageSpan PagesToPrint(int first, int last, int count);

// Lines from First to Last, counted from 0.
struct LineSpan {
  int First = 0;
  int Last = 0;
  bool operator==(const LineSpan&) const = default;
};
// The lines a selection touches, from its start line to its end (line and
// byte column): a selection that ends at the very start of a later line
// leaves that line out.
LineSpan SelectedLines(int startLine, int endLine, int endColumn);

}  // namespace stylewick
