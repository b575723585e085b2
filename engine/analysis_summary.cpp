/*
 * Formats the status-line text of an analysis: counts per level, the text's length and the parse
 * time. The time is either milliseconds to four decimals or whole milliseconds rounded down. Times
 * that are not finite or are negative show as zero.
 */
#include "engine/analysis_summary.h"

#include <charconv>
#include <cmath>

#include "services/text_encoding.h"

namespace stylewick {

std::string FormatMilliseconds(double milliseconds) {
  // NaN, infinity and negative times all show as "0.0000".
  if (!std::isfinite(milliseconds) || milliseconds < 0) milliseconds = 0;
  char buffer[330];  // room for the largest double in fixed form
  // Fixed notation with four decimals: 1.5 gives "1.5000".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, milliseconds, std::chars_format::fixed, 4);
  if (ec != std::errc()) return "0.0000";
  return std::string(buffer, end);
}

std::array<std::string, 4> CountTexts(const TCssErrorBuffer::Counts& counts) {
  return {std::to_string(counts.errors) + " errors", std::to_string(counts.warnings) + " warnings",
          std::to_string(counts.hints) + " hints", std::to_string(counts.notes) + " notes"};
}

std::string LengthAndTime(size_t textLength, double milliseconds, bool highResolution) {
  std::string time;
  if (highResolution) {
    time = FormatMilliseconds(milliseconds);
  } else {
    // The low-resolution form rounds down: 12.9 gives "12", while NaN and negative values give
    // "0".
    double whole = std::isfinite(milliseconds) && milliseconds > 0 ? std::floor(milliseconds) : 0;
    time = std::to_string(static_cast<long long>(whole));
  }
  return std::to_string(textLength) + " characters, " + time + " ms";
}

std::string AnalysisSummary(const TCssErrorBuffer::Counts& counts, size_t textLength, double milliseconds,
                            bool highResolution) {
  std::string summary;
  // Counts {1, 0, 2, 0} with 120 characters and 3 ms give "1 errors, 0 warnings, 2 hints, 0 notes,
  // 120 characters, 3 ms".
  for (const std::string& count : CountTexts(counts)) summary += count + ", ";
  return summary + LengthAndTime(textLength, milliseconds, highResolution);
}

std::string AnalysisSummary(const TCssErrorBuffer& messages, std::string_view text, double milliseconds,
                            bool highResolution) {
  // The length is what Utf8Length returns for the text, not text.size().
  return AnalysisSummary(messages.CountByLevel(), Utf8Length(text), milliseconds, highResolution);
}

}  // namespace stylewick
