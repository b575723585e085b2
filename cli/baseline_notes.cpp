/*
 * Wraps AnalyseText with optional not-Baseline notes. The constructor sets threshold_ only when
 * --baseline is given, and Analyse then adds the notes and recounts the levels so the totals
 * include them. "newly" selects Newly; any other value selects Widely.
 */
#include "cli/baseline_notes.h"

#include "cli/browser_table.h"
#include "engine/document.h"

namespace stylewick::cli {

BaselineNotes::BaselineNotes(const CommandLine& line) {
  if (!line.Has(kBaselineOption.Name)) return;
  threshold_ = line.Value(kBaselineOption.Name) == "newly" ? BaselineThreshold::Newly : BaselineThreshold::Widely;
  ShippedBrowserTable();  // a missing table fails before any file is read
}

AnalysisResult BaselineNotes::Analyse(TCssRoot& document, const std::string& text, const LevelTable& levels) const {
  AnalysisResult result = AnalyseText(document, text, levels);
  if (threshold_) {
    ReportNotBaseline(document, ShippedBrowserTable(), *threshold_, document.Messages(), levels);
    result.Counts = document.Messages().CountByLevel();
  }
  return result;
}

}  // namespace stylewick::cli
