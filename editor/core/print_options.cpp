/*
 * Converts between the stored print settings and the dialog's choice, clamping the left margin in
 * both directions, and derives the printout's values: a typed margin in millimetres, millimetres
 * as device dots, the header and footer lines, and the page and line ranges to print. The
 * functions share no state and can be called in any order.
 */
#include "editor/core/print_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "editor/core/document_captions.h"
#include "services/text_util.h"

namespace stylewick {

PrintChoice PrintChoiceFrom(const PrintSettings& settings) {
  PrintChoice choice;
  choice.LineNumbers = settings.pPrintLineNums;
  choice.SyntaxPrint = settings.pSyntaxPrint;
  choice.UseColor = settings.pUseColor;
  choice.WrapLines = settings.pWrapLines;
  choice.HeaderAndPageNumber = settings.pPrintHeader;
  choice.LeftMargin = ClampedLeftMargin(settings.pLeftMargin);
  return choice;
}

void StorePrintChoice(const PrintChoice& choice, PrintSettings& settings) {
  settings.pPrintLineNums = choice.LineNumbers;
  settings.pSyntaxPrint = choice.SyntaxPrint;
  settings.pUseColor = choice.UseColor;
  settings.pWrapLines = choice.WrapLines;
  settings.pPrintHeader = choice.HeaderAndPageNumber;
  settings.pLeftMargin = ClampedLeftMargin(choice.LeftMargin);
}

int LeftMarginFromText(std::string_view text) {
  const std::string_view trimmed = TrimView(text);
  double number = 0;
  const char* last = trimmed.data() + trimmed.size();
  const auto [end, error] = std::from_chars(trimmed.data(), last, number);
  // The end != last test rejects trailing text, so "20mm" gives the default. from_chars also takes
  // no leading '+', so "+5" gives the default too. An accepted number is rounded after clamping:
  // "12.6" gives 13 and "150" gives 100.
  if (trimmed.empty() || error != std::errc() || end != last || !std::isfinite(number)) return kDefaultLeftMargin;
  return int(std::lround(std::clamp(number, 0.0, double(kMaxLeftMargin))));
}

int ClampedLeftMargin(int millimetres) { return std::clamp(millimetres, 0, kMaxLeftMargin); }

int MillimetresToDots(int millimetres, int dotsPerInch) {
  // There are 25.4 millimetres to an inch. For example, 20 mm at 300 dpi is 20 * 300 / 25.4 =
  // 236.2, which rounds to 236 dots.
  return int(std::lround(millimetres * double(dotsPerInch) / 25.4));
}

std::string PrintHeaderText(std::string_view path) { return FileCaption(std::string(path)); }

std::string PageFooterText(int page, int count) {
  return "Page " + std::to_string(page) + " of " + std::to_string(count);
}

PageSpan PagesToPrint(int first, int last, int count) {
  // A count of 0 or less still allows page 1. For example, first 5 and last 3 with a count of 4
  // clamp to 4 and 3, then swap to {3, 4}.
  const int pages = std::max(1, count);
  first = std::clamp(first, 1, pages);
  last = std::clamp(last, 1, pages);
  return {std::min(first, last), std::max(first, last)};
}

LineSpan SelectedLines(int startLine, int endLine, int endColumn) {
  // A backwards selection is only swapped, and endColumn plays no part in it.
  if (endLine < startLine) return {std::max(0, endLine), std::max(0, startLine)};
  if (endLine > startLine && endColumn == 0) --endLine;
  return {std::max(0, startLine), std::max(0, endLine)};
}

}  // namespace stylewick
