/*
 * Reads and writes the viewer's line files. ReadLineFile loads the raw bytes, splits them with
 * SplitLineText and checks that each line is UTF-8. Any failure becomes a ContentFileError that
 * carries a 1-based line number, or 0 when the file itself could not be read. WriteLineFile ends
 * every line with LF through JoinLineText and passes the text to WriteFileAtomically.
 */
#include "helpviewer/core/line_file.h"

#include "helpviewer/core/content_file_error.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {

std::vector<std::string> SplitLineText(std::string_view text) {
  std::vector<std::string> lines;
  size_t from = 0;
  // The loop stops once from reaches the end, so a final LF adds no empty line: "a\nb\n" gives
  // {"a","b"}, while "a\n\nb" gives {"a","","b"} and "" gives none.
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(from, end - from);
    // A CR is dropped only when an LF followed it, so a CR at the very end of text without a final
    // LF stays in the last line.
    if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // When no LF was found, end is the size and from moves one past it, which ends the loop.
    from = end + 1;
  }
  return lines;
}

std::string JoinLineText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::vector<std::string> ReadLineFile(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const FileError& error) {
    throw ContentFileError(path, 0, error.what());
  }
  std::vector<std::string> lines = SplitLineText(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    // i + 1 turns the vector index into the 1-based line number that the error names.
    if (!IsValidUtf8(lines[i])) throw ContentFileError(path, int(i + 1), "the line is not UTF-8 text");
  }
  return lines;
}

void WriteLineFile(const std::string& path, const std::vector<std::string>& lines) {
  // Lines without LF or a trailing CR read back unchanged; an empty vector writes an empty file.
  WriteFileAtomically(path, JoinLineText(lines));
}

}  // namespace stylewick
