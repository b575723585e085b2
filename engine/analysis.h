#pragma once
// One analysis of a stylesheet, the same for the editor, the command line and
// the benchmarks: the text parsed into a document with every report stored in
// its messages at the level the level table gives its type, timed, and
// counted by level.

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/messages.h"

namespace stylewick {

class TCssRoot;

// Appends one report to the buffer, with its type's level from levels.
void RecordMessage(TCssErrorBuffer& messages, const LevelTable& levels, int32_t position, MessageSource source,
                   const std::string& text, MessageType type);

// Times one analysis from Start (or from its construction).
class AnalysisClock {
public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  double ElapsedMilliseconds() const;

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct AnalysisResult {
  TCssErrorBuffer::Counts Counts;  // the document's messages by level
  double Milliseconds = 0;         // the parse alone
  bool Parsed = true;              // false when the parse failed as a whole (an internal error)
};

// Parses text into document (offsets from 0) after clearing its messages;
// every report of the parse is stored with its level from levels. The
// document's report and after-read hooks serve the analysis while it runs and
// are given back afterwards.
AnalysisResult AnalyseText(TCssRoot& document, const std::string& text, const LevelTable& levels);

}  // namespace stylewick
