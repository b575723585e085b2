#pragma once
// The specification file a command checks against: a shipped one by name
// ("CSS Level 2", from data/css/ in the data folder) or a ".lex" file by path.

#include <string>
#include <vector>

namespace stylewick::cli {

inline constexpr const char* kDefaultSpecification = "CSS Level 3";

struct SpecificationChoice {
  std::string Name;  // what the user named: the shipped name, or the path as given
  std::string Path;  // the file to load
};

// The data folder's data/css/ for this program.
std::string SpecificationFolder();

// A name with a folder or a ".lex" ending is a path; anything else is a
// shipped name. Throws UsageError for a shipped name that does not exist.
SpecificationChoice ChooseSpecification(const std::string& nameOrPath);

// The names of the shipped specification files, sorted.
std::vector<std::string> ShippedSpecifications();

}  // namespace stylewick::cli
