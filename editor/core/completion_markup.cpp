/*
 * Splits a completion row into runs of text, images, colour swatches and column breaks. RowParser
 * collects plain characters into pending text under the current bold and italic state. Each
 * command flushes that text first, so runs keep the order of the row. A command that does not
 * parse stays as literal characters. PlainRowText keeps only the text, with column breaks as
 * spaces.
 */
#include "editor/core/completion_markup.h"

#include <optional>

#include "services/text_util.h"

namespace stylewick {

namespace {

// One to four decimal digits with no sign, so the range is 0 to 9999; anything else fails.
std::optional<int> SmallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  c = LowerAscii(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#RRGGBB" as 0xRRGGBB.
std::optional<uint32_t> HexColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  for (char c : text.substr(1)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + uint32_t(digit);
  }
  return value;
}

class RowParser {
public:
  std::vector<MarkupRun> Parse(std::string_view row) {
    size_t i = 0;
    while (i < row.size()) {
      // A character that is not "\", or a "\" that does not start a valid command, is kept as text
      // one byte at a time.
      const size_t used = row[i] == '\\' ? Command(row.substr(i)) : 0;
      if (used > 0) {
        i += used;
      } else {
        text_ += row[i];
        ++i;
      }
    }
    FlushText();
    return std::move(runs_);
  }

private:
  // The length of the well-formed command at the start of rest (which begins
  // with "\"), after acting on it; 0 when it is not one, so it stays text.
  size_t Command(std::string_view rest) {
    // The name runs from after "\" up to the first "{" anywhere in rest. For example, "\image{3}"
    // has the name "image" and the argument "3", while "\foo bar{x}" has the unknown name "foo
    // bar" and stays text.
    const size_t open = rest.find('{');
    if (open == std::string_view::npos) return 0;
    const size_t close = rest.find('}', open);
    if (close == std::string_view::npos) return 0;
    const std::string_view name = rest.substr(1, open - 1);
    const std::string_view argument = rest.substr(open + 1, close - open - 1);
    MarkupRun run;
    if (name == "image") {
      const auto number = SmallNumber(argument);
      if (!number) return 0;
      run.What = MarkupRun::Kind::Image;
      run.Image = *number;
    } else if (name == "customcolor") {
      const auto colour = HexColour(argument);
      if (!colour) return 0;
      run.What = MarkupRun::Kind::Swatch;
      run.Colour = *colour;
    } else if (name == "column") {
      if (!argument.empty()) return 0;
      run.What = MarkupRun::Kind::Column;
    } else if (name == "style") {
      // Only "+B", "-B", "+I" and "-I" are accepted.
      if (argument.size() != 2 || (argument[0] != '+' && argument[0] != '-') ||
          (argument[1] != 'B' && argument[1] != 'I'))
        return 0;
      // Pending text is flushed under the old style before the switch. A style command adds no run
      // of its own.
      FlushText();
      (argument[1] == 'B' ? bold_ : italic_) = argument[0] == '+';
      return close + 1;
    } else {
      return 0;
    }
    FlushText();
    runs_.push_back(run);
    return close + 1;
  }

  void FlushText() {
    if (text_.empty()) return;
    MarkupRun run;
    run.Text = std::move(text_);
    run.Bold = bold_;
    run.Italic = italic_;
    runs_.push_back(std::move(run));
    text_.clear();
  }

  std::vector<MarkupRun> runs_;
  std::string text_;
  bool bold_ = false;
  bool italic_ = false;
};

}  // namespace

std::vector<MarkupRun> ParseRowMarkup(std::string_view row) { return RowParser().Parse(row); }

// Runs of blanks collapse to one space and the ends are trimmed. For example, "a\column{}  b"
// gives "a b".
std::string PlainRowText(std::string_view row) {
  std::string joined;
  for (const MarkupRun& run : ParseRowMarkup(row)) {
    if (run.What == MarkupRun::Kind::Text) joined += run.Text;
    else if (run.What == MarkupRun::Kind::Column) joined += ' ';  // the columns never run together
  }
  std::string plain;
  plain.reserve(joined.size());
  for (char c : joined) {
    if (IsBlank(c)) {
      if (!plain.empty() && plain.back() != ' ') plain += ' ';
    } else {
      plain += c;
    }
  }
  return Trim(plain);
}

}  // namespace stylewick
