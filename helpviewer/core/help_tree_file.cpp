/*
 * Converts HelpItem trees to and from the tab-separated tree text. Writing walks the tree depth
 * first, one line per item with its depth. Reading rebuilds the nesting from those depths with a
 * stack of open child lists, and reports a malformed line as a ContentFileError with its one-based
 * line number.
 */
#include "helpviewer/core/help_tree_file.h"

#include <charconv>
#include <stdexcept>

#include "helpviewer/core/content_file_error.h"
#include "helpviewer/core/line_file.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

// Pre-order: an item's line comes before its children's, which lets ReadHelpTree attach each line
// to the last item one level up.
void WriteItems(std::string& out, const std::vector<HelpItem>& items, int depth) {
  for (const HelpItem& item : items) {
    out += std::to_string(depth) + '\t' + std::to_string(item.kind) + '\t' + EscapeTreeField(item.caption) + '\t' +
           EscapeTreeField(item.address) + '\n';
    WriteItems(out, item.children, depth + 1);
  }
}

bool ReadNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only plain non-negative decimal numbers with nothing after them pass; e.g. "-1", "3x", "+3"
  // and " 3" all fail.
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

std::string EscapeTreeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapeTreeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash as the field's last character gives next '\0', which reaches the throw with the
    // lone-backslash message.
    char next = i + 1 < text.size() ? text[++i] : '\0';
    switch (next) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: throw std::invalid_argument(next ? std::string("unknown escape \\") + next : "a lone backslash ends the field");
    }
  }
  return out;
}

std::string WriteHelpTree(const std::vector<HelpItem>& items) {
  std::string out(kHelpTreeHeader);
  out += '\n';
  WriteItems(out, items, 0);
  return out;
}

std::vector<HelpItem> ReadHelpTree(std::string_view text, const std::string& file) {
  return ReadHelpTree(SplitLineText(text), file);
}

std::vector<HelpItem> ReadHelpTree(const std::vector<std::string>& lines, const std::string& file) {
  if (lines.empty() || lines[0] != kHelpTreeHeader)
    throw ContentFileError(file, 1, "the first line is not \"" + std::string(kHelpTreeHeader) + "\"");
  std::vector<HelpItem> top;
  std::vector<std::vector<HelpItem>*> open{&top};  // open[d]: where items of depth d go
  for (size_t n = 1; n < lines.size(); ++n) {
    // lines[0] is the header, so lines[n] is file line n + 1.
    const int lineNumber = int(n + 1);
    const std::string& line = lines[n];
    if (!IsValidUtf8(line)) throw ContentFileError(file, lineNumber, "the line is not UTF-8 text");
    // a, b and c are the first three tabs, and each search stays npos once one is missing. A
    // fourth tab is refused, so a caption or address holds tabs only escaped.
    size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1),
           c = b == std::string::npos ? b : line.find('\t', b + 1);
    if (c == std::string::npos || line.find('\t', c + 1) != std::string::npos)
      throw ContentFileError(file, lineNumber, "an item needs depth, kind, caption and address separated by tabs");
    int depth = 0, kind = 0;
    if (!ReadNumber(std::string_view(line).substr(0, a), depth))
      throw ContentFileError(file, lineNumber, "the depth is not a number");
    if (!ReadNumber(std::string_view(line).substr(a + 1, b - a - 1), kind))
      throw ContentFileError(file, lineNumber, "the kind is not a number");
    // open holds one list per depth from 0 to one below the last item; e.g. after a depth-1 item
    // open.size() is 3, allowing depths 0, 1 or 2. The first item must be at depth 0.
    if (size_t(depth) >= open.size())
      throw ContentFileError(file, lineNumber, "the depth is more than one below the item before");
    HelpItem item;
    item.kind = kind;
    try {
      item.caption = UnescapeTreeField(std::string_view(line).substr(b + 1, c - b - 1));
      item.address = UnescapeTreeField(std::string_view(line).substr(c + 1));
    } catch (const std::invalid_argument& bad) {
      throw ContentFileError(file, lineNumber, bad.what());
    }
    // The resize must come before push_back: pushing may move the list's items, and the only
    // pointers into them (depth + 1 and below) are dropped first. The new item's children then
    // receive depth + 1.
    open.resize(size_t(depth) + 1);
    open[size_t(depth)]->push_back(std::move(item));
    open.push_back(&open[size_t(depth)]->back().children);
  }
  return top;
}

}  // namespace stylewick
