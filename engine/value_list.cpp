/*
 * Turns a specification value of the form url(file) with options into a list. The options are
 * split into words and read into local settings. The file is then read, flattened to one line, cut
 * to a span and split at the delimiter, and each item is trimmed, recased and filtered before the
 * kept items are joined with blanks. The parser keeps no state but its folder, so one call never
 * affects another.
 */
#include "value_list.h"

#include <filesystem>
#include <vector>

#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

namespace fs = std::filesystem;

// Resolution is purely textual: lexically_normal folds "." and ".." without touching the disk, so
// folder "/s" and path "../l.txt" give "/l.txt". An empty path stays empty, which the caller takes
// as no file.
std::string ResolveAgainst(const std::string& folder, const std::string& path) {
  if (path.empty()) return path;
  fs::path p(path);
  if (p.is_absolute()) return p.lexically_normal().string();
  return (fs::path(folder) / p).lexically_normal().string();
}

std::string OptionArgument(std::string_view option, size_t wordLength) {
  std::string arg;
  // Example: delimited-by(";") with wordLength 12 leaves (";"), which loses its parentheses to ";"
  // and then its double quotes to ;. A wordLength past the end gives an empty argument.
  for (char c : option.substr(std::min(wordLength, option.size())))
    if (c != '(' && c != ')') arg += c;
  // Trimmed before the quotes go, so a quoted blank survives.
  arg = Trim(arg);
  if (!arg.empty() && arg[0] == '"') std::erase(arg, '"');
  if (!arg.empty() && arg[0] == '\'') std::erase(arg, '\'');
  return arg;
}

namespace {

// Options are separated by blanks outside quotes (inside parentheses too,
// unlike the value splitter of value_check.cpp, which keeps a parenthesised
// group whole); outside quotes and parentheses they are lower-cased.
std::vector<std::string> SplitOptions(std::string_view value) {
  std::vector<std::string> options;
  std::string current;
  char quote = 0;
  int depth = 0;
  for (char c : value) {
    if (quote) {
      if (c == quote) quote = 0;
      current += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      current += c;
    } else if (IsBlank(c)) {
      if (!current.empty()) options.push_back(current);
      current.clear();
    } else {
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
      // Depth is raised before the character is added, so url(A.TXT) TRIM splits into url(A.TXT)
      // and trim: the file name keeps its case while option words are matched lower-case.
      current += depth == 0 ? LowerAscii(c) : c;
    }
  }
  if (!current.empty()) options.push_back(current);
  return options;
}

// Only a plain space starts a new word, and letters after the first are left as written: "red
// green" becomes "Red Green".
std::string Capitalize(std::string s) {
  bool start = true;
  for (char& c : s) {
    if (start) c = UpperAscii(c);
    start = c == ' ';
  }
  return s;
}

}  // namespace

std::string TURLParser::ReadValueList(std::string_view value) const {
  value = TrimView(value);
  if (!value.empty() && value.back() == ';') value.remove_suffix(1);

  std::string file, delimiter = ",", firstChar, lastChar;
  std::vector<std::string> ignoreChars, ignoreValues;
  bool noParse = false, returnsOnly = false, trimLeft = false, trimRight = false;
  enum { AsIs, Lower, Upper, Capitalized } casing = AsIs;

  // Options are read in order, so a later one overrides an earlier one of the same kind; words
  // matching no option are ignored.
  for (const std::string& option : SplitOptions(value)) {
    auto is = [&](std::string_view word) { return StartsWith(option, word); };
    if (is("url(")) {
      file = OptionArgument(option, 3);
    } else if (option == "no-parse") {
      noParse = true;
    } else if (option == "relpace-returns-only") {
      returnsOnly = true;
    } else if (option == "trim") {
      trimLeft = trimRight = true;
    } else if (option == "trim-left") {
      trimLeft = true;
    } else if (option == "trim-right") {
      trimRight = true;
    } else if (option == "lower-case") {
      casing = Lower;
    } else if (option == "upper-case") {
      casing = Upper;
    } else if (option == "capitalize") {
      casing = Capitalized;
    } else if (is("delimited-by")) {
      delimiter = OptionArgument(option, 12);
      // This also keeps the split loop below finite: with an empty delimiter, find would return
      // start each time and start would never advance.
      if (delimiter.empty()) delimiter = ",";
    } else if (is("first-char")) {
      firstChar = OptionArgument(option, 10);
    } else if (is("last-char")) {
      lastChar = OptionArgument(option, 9);
    } else if (is("ignore-chars")) {
      ignoreChars = SplitCommaList(OptionArgument(option, 12));
    } else if (is("ignore-values")) {
      ignoreValues = SplitCommaList(OptionArgument(option, 13));
    }
  }

  std::string path = ResolveAgainst(folder_, Unquote(file));
  if (path.empty() || !FileExists(path)) return "";
  std::string text;
  try {
    text = ReadFileBytes(path);
  } catch (const FileError&) {
    return "";
  }
  if (noParse) return text;
  std::string flat;
  flat.reserve(text.size());
  // "a\r\nb" flattens to "a b".
  for (char c : text) {
    if (c == '\n') {
      flat += ' ';
    } else if (c != '\r') {
      flat += c;
    }
  }
  if (returnsOnly) return flat;

  // Both cuts use the first occurrence, and lastChar is searched after firstChar's cut: "x[a,b]y"
  // with [ and ] becomes "a,b]y" and then "a,b". A mark that is not found leaves the text uncut.
  if (!firstChar.empty()) {
    size_t p = flat.find(firstChar);
    if (p != std::string::npos) flat.erase(0, p + firstChar.size());
  }
  if (!lastChar.empty()) {
    size_t p = flat.find(lastChar);
    if (p != std::string::npos) flat.erase(p);
  }

  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    size_t p = flat.find(delimiter, start);
    std::string item = flat.substr(start, p == std::string::npos ? std::string::npos : p - start);
    if (trimLeft) item = TrimLeft(item);
    if (trimRight) item = TrimRight(item);
    switch (casing) {
      case Lower: item = ToLower(item); break;
      case Upper: item = ToUpper(item); break;
      case Capitalized: item = Capitalize(item); break;
      default: break;
    }
    // An ignore-chars entry matches on its first character only. Example: "a, ,B" with trim and
    // ignore-values(b) keeps only a, because the blank item is empty and B equals b without regard
    // to case.
    bool ignored = item.empty();
    for (const std::string& c : ignoreChars)
      if (!ignored && !c.empty() && item[0] == c[0]) ignored = true;
    for (const std::string& v : ignoreValues)
      if (!ignored && EqualsNoCase(item, v)) ignored = true;
    if (!ignored) items.push_back(item);
    if (p == std::string::npos) break;
    start = p + delimiter.size();
  }
  return Join(items, " ");
}

}  // namespace stylewick
