#pragma once
// The markup of the completion list's rows, as the specification's rows are
// written: "\image{n}" a picture of the list's picture set, "\customcolor{#RRGGBB}"
// a colour swatch, "\column{}" the start of the second column, "\style{+B}",
// "\style{-B}", "\style{+I}", "\style{-I}" bold and italic on and off. The
// popup paints the runs and the list model gives screen readers their text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct MarkupRun {
  enum class Kind { Text, Image, Swatch, Column };
  Kind What = Kind::Text;
  std::string Text;     // Text runs
  int Image = -1;       // Image runs
  uint32_t Colour = 0;  // Swatch runs: 0xRRGGBB
  bool Bold = false;    // Text runs
  bool Italic = false;
  bool operator==(const MarkupRun&) const = default;
};

// The runs of a row; an unknown or broken command is kept as text.
std::vector<MarkupRun> ParseRowMarkup(std::string_view row);
// The row's text without markup, blanks trimmed: "Property color - the colour".
std::string PlainRowText(std::string_view row);

}  // namespace stylewick
