#pragma once
// A regular expression of a value type, compiled once with PCRE2 and to
// machine code once it has been used a few times. Matching is bounded, so a
// pathological expression or value cannot hang the analysis. One expression
// is used by one thread at a time.

#include <memory>
#include <string>
#include <string_view>

namespace stylewick {

class ValueRegex {
public:
  explicit ValueRegex(const std::string& pattern);
  ~ValueRegex();
  ValueRegex(const ValueRegex&) = delete;
  ValueRegex& operator=(const ValueRegex&) = delete;

  // False for an expression that did not compile.
  bool Valid() const;
  // An unanchored search. Not satisfied when the expression is invalid or a
  // match or depth limit is hit.
  bool Search(std::string_view subject) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stylewick
