#pragma once
// The findings of one analysis: each reported message stored with the level
// the level table gives its type, the clock of the analysis, and the summary
// the status bar shows afterwards.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/messages.h"

namespace stylewick {

// Appends one report to the buffer, with its type's level from levels.
void RecordMessage(TCssErrorBuffer& messages, const LevelTable& levels, int32_t position, MessageSource source,
                   const std::string& text, MessageType type);

// Times one analysis from Start.
class AnalysisClock {
public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  double ElapsedMilliseconds() const;

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// "N errors, N warnings, N hints, N notes, L characters, T ms": L is the text's
// length in characters; T has four decimals from a high-resolution clock and
// is whole milliseconds otherwise.
std::string AnalysisSummary(const TCssErrorBuffer::Counts& counts, size_t textLength, double milliseconds,
                            bool highResolution = true);
// Its parts: "N errors", "N warnings", "N hints", "N notes"; and "L characters, T ms".
std::array<std::string, 4> CountTexts(const TCssErrorBuffer::Counts& counts);
std::string LengthAndTime(size_t textLength, double milliseconds, bool highResolution = true);
std::string AnalysisSummary(const TCssErrorBuffer& messages, std::string_view text, double milliseconds,
                            bool highResolution = true);

// Milliseconds written with four decimals and "." whatever the locale: "0.0000".
std::string FormatMilliseconds(double milliseconds);

}  // namespace stylewick
