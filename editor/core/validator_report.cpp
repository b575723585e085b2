/*
 * Reads the validation service's HTML answer as plain text and turns its "* Line" entries into
 * findings placed at the start of the stylesheet line they name. The page's lines give the levels
 * and texts, and LineStarts of the stylesheet gives the byte offsets. PutInto then swaps these
 * findings into the editor's message buffer in place of earlier validator messages.
 */
#include "editor/core/validator_report.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "services/html/html_dom.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// LF, CR LF and a lone CR each end one line. The result always has at least one entry, with an
// empty last one when the text ends in a break.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Where each line of the stylesheet starts; a line ends at LF, CR LF or a lone CR.
std::vector<int> LineStarts(std::string_view text) {
  std::vector<int> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    // For "a\r\nb" the CR LF is stepped over as one break and 3 is recorded, giving {0, 3}.
    if (text[i] == '\n' || text[i] == '\r') starts.push_back(static_cast<int>(i + 1));
  }
  return starts;
}

// The level a heading line sets, if it is one.
std::optional<MessageLevel> HeadingLevel(std::string_view line) {
  const std::string_view trimmed = TrimView(line);
  // A prefix match on the trimmed line, so "Errors (3)" also sets the level.
  if (trimmed.starts_with("Errors")) return level::Error;
  if (trimmed.starts_with("Warnings")) return level::Warning;
  if (trimmed.starts_with("Hints")) return level::Hint;
  if (trimmed.starts_with("Notes")) return level::Note;
  return std::nullopt;
}

// The first word after the first ":"; 0 when it is not a number.
int NamedLine(std::string_view afterColon) {
  std::string_view word = TrimView(afterColon);
  word = word.substr(0, word.find_first_of(" \t"));
  int line = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), line);
  // The whole word must parse: "12" gives 12, while "12," or "abc" give 0.
  return error == std::errc() && end == word.data() + word.size() ? line : 0;
}

}  // namespace

ValidatorReport::ValidatorReport(std::string_view page, std::string_view text) {
  const std::string pageText = HtmlToText(page);
  const std::vector<std::string_view> lines = SplitLines(pageText);
  const std::vector<int> starts = LineStarts(text);
  const int lineCount = static_cast<int>(starts.size());
  // Findings before any heading get the warning level.
  MessageLevel current = level::Warning;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The heading test runs on every line before the finding test, so the level always comes from
    // the nearest heading above.
    if (auto heading = HeadingLevel(lines[i])) current = *heading;
    if (!lines[i].starts_with("* Line")) continue;
    std::string finding(lines[i]);
    // Guarding with at least four following lines keeps lines[j] in range for j up to i + 3.
    if (lines.size() - i - 1 >= 4) {
      for (size_t j = i + 1; j <= i + 3; ++j) {
        // The next finding's lines, or the next section's, are not this one's.
        if (lines[j].starts_with("* ") || HeadingLevel(lines[j])) break;
        const std::string_view more = TrimView(lines[j]);
        if (!more.empty()) finding += " " + std::string(more);
      }
    }
    // The first ":" of the joined text is used, even if it lies in a continuation line.
    const size_t colon = finding.find(':');
    if (colon == std::string::npos) continue;
    const int line = std::clamp(NamedLine(std::string_view(finding).substr(colon + 1)), 1, lineCount);
    findings_.push_back({line, starts[line - 1], current, finding.substr(2)});
  }
}

void ValidatorReport::PutInto(TCssErrorBuffer& messages) const {
  // Only validator messages are removed first, so a second validation replaces the first one's
  // messages and the analysis's own stay.
  messages.RemoveSource(source::Validator);
  for (const ValidatorFinding& finding : findings_) {
    TCssErrorHolder& message = messages.Add();
    message.Position = finding.Position;
    message.Type = msg::ValidatorMessage;
    message.Text = finding.Text;
    message.Level = finding.Level;
    message.Source = source::Validator;
  }
}

}  // namespace stylewick
