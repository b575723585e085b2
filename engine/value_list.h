#pragma once
// Value lists read from files, for specification-file values written as
// url(file) with options: the file's items, split, trimmed, cased and
// filtered as the options say, joined with blanks.

#include <string>
#include <string_view>

namespace stylewick {

class TURLParser {
public:
  // folder: where a relative file name is looked up (the specification file's folder).
  explicit TURLParser(std::string folder) : folder_(std::move(folder)) {}
  // The list the value describes; empty when its file is missing.
  std::string ReadValueList(std::string_view value) const;

private:
  std::string folder_;
};

// The argument of an option such as delimited-by("x"): the option word
// dropped, every parenthesis removed, then quotes stripped: when it begins
// with a double quote every double quote goes, then likewise single quotes.
std::string OptionArgument(std::string_view option, size_t wordLength);

// Makes a path from a specification file absolute against folder.
std::string ResolveAgainst(const std::string& folder, const std::string& path);

}  // namespace stylewick
