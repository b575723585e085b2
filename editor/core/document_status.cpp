/*
 * Formats the status bar's encoding and caret texts from a document's text format and caret
 * position.
 */
#include "editor/core/document_status.h"

#include <algorithm>

#include "services/text_encoding.h"

namespace stylewick {

std::string EncodingLabel(const TextFormat& format) {
  std::string name;
  switch (format.Format) {
    case FileFormat::Utf8: name = "UTF-8"; break;
    case FileFormat::Utf16LE: name = "UTF-16 LE"; break;
    case FileFormat::Utf16BE: name = "UTF-16 BE"; break;
    // An 8-bit file is named by its code page alone, with no BOM suffix.
    case FileFormat::EightBit: return CodePageName(format.CodePage);
  }
  // UTF-16 without a mark is the unusual case; UTF-8 with one is.
  if (!format.NoByteOrderMark) name += " with BOM";
  return name;
}

std::string CaretLabel(std::string_view text, int lineStart, int caret, int line) {
  // Negative or too large offsets are clamped, and the end never comes before the start, so the
  // substring stays inside text.
  const size_t start = std::min(size_t(std::max(0, lineStart)), text.size());
  const size_t end = std::clamp(size_t(std::max(0, caret)), start, text.size());
  // Characters are counted, not bytes, so a two-byte "é" takes one column. Line and column both
  // get 1 added for display.
  const size_t column = Utf8Length(text.substr(start, end - start)) + 1;
  return "Ln " + std::to_string(line + 1) + ", Col " + std::to_string(column);
}

}  // namespace stylewick
