#pragma once
// The tree files ("help_main.dat", "help_fav.dat"): the line
// "PAGEWICK-TREE 1", then one line per item in tree order holding depth (0
// at the top, at most one more than the line before), kind, caption and
// address, separated by tabs. In caption and address "\\", "\t", "\n" and
// "\r" stand for backslash, tab, LF and CR.

#include <string>
#include <string_view>
#include <vector>

#include "helpviewer/core/help_item.h"

namespace stylewick {

inline constexpr std::string_view kHelpTreeHeader = "PAGEWICK-TREE 1";

std::string EscapeTreeField(std::string_view text);
// Throws std::invalid_argument naming the bad escape.
std::string UnescapeTreeField(std::string_view text);

// The file's bytes (LF line ends).
std::string WriteHelpTree(const std::vector<HelpItem>& items);
// Throws ContentFileError (file, line, reason) for anything that is not a
// tree file; file only names the file in that message.
std::vector<HelpItem> ReadHelpTree(std::string_view text, const std::string& file);
// The same from the file's lines (SplitLineText of its text).
std::vector<HelpItem> ReadHelpTree(const std::vector<std::string>& lines, const std::string& file);

}  // namespace stylewick
