#pragma once
// check --baseline widely|newly: the analysis with a note on every feature the
// stylesheet uses that is not Baseline widely (or newly) available.

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "engine/analysis.h"
#include "engine/baseline_check.h"

namespace stylewick {
class TCssRoot;
}

namespace stylewick::cli {

inline const OptionSpec kBaselineOption{"--baseline", "T", {"widely", "newly"}};

class BaselineNotes {
public:
  // Reads --baseline; loads the browser table when it is given (throws
  // CommandError when the table cannot be read).
  explicit BaselineNotes(const CommandLine& line);

  // AnalyseText, then the notes, counted with the other messages.
  AnalysisResult Analyse(TCssRoot& document, const std::string& text, const LevelTable& levels) const;

private:
  std::optional<BaselineThreshold> threshold_;
};

}  // namespace stylewick::cli
