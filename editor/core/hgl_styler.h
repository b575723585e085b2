#pragma once
// The syntax highlighter's styling, free of widgets: a small state machine
// that styles CSS text line by line with the styles of a highlighting
// definition. The state at the end of every line is handed out, so an edit
// restyles from the start of its line and never from the top of the text.

#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/core/hgl_style_table.h"
#include "editor/core/highlight_definition.h"

namespace stylewick {

class HglStyler {
public:
  using Style = HglStyleTable::Style;

  // Receives the styles of consecutive runs of text and the state at the end
  // of each line, to be handed back when styling resumes after that line.
  class Sink {
  public:
    virtual ~Sink() = default;
    virtual void Run(size_t length, int style) = 0;
    virtual void LineEnd(int state) = 0;
  };

  static constexpr int kStartState = 0;  // the state before the first line

  explicit HglStyler(const HighlightDefinition& definition) : table_(definition) {}

  // By style number.
  const std::vector<Style>& Styles() const { return table_.Styles(); }

  // Styles text from `from`, the start of a line, to at least `to`, starting
  // in state (the state of the line before, or kStartState). text is the
  // whole document, so that the styler can look ahead.
  void StyleText(std::string_view text, size_t from, size_t to, int state, Sink& sink) const;

  // The style of every byte of text, for tests and tools.
  std::vector<uint8_t> StyleAll(std::string_view text) const;

private:
  HglStyleTable table_;
};

}  // namespace stylewick
