#pragma once
// The viewer's line files (keyword list, index, search and address history,
// custom links, tree files): UTF-8, lines ended by LF when written; CR LF is
// read as well.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

// The lines of text, each without its LF or CR LF; a last line without an
// end counts, an empty text has none.
std::vector<std::string> SplitLineText(std::string_view text);
// Each line followed by LF.
std::string JoinLineText(const std::vector<std::string>& lines);

// The file's lines. Throws ContentFileError (file, line, reason) when it
// cannot be read or a line is not UTF-8.
std::vector<std::string> ReadLineFile(const std::string& path);
// Written atomically. Throws FileError.
void WriteLineFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace stylewick
