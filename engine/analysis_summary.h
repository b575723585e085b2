#pragma once
// The summary of one analysis as the status bar and the command line's check
// show it: the message counts by level, the text's length in characters and
// the time the analysis took.

#include <array>
#include <string>
#include <string_view>

#include "engine/messages.h"

namespace stylewick {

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
