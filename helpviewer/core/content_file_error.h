#pragma once
// A content or list file that cannot be used as it is. The message names the
// file, the line (when one is to blame) and the reason, ready for the user.

#include <stdexcept>
#include <string>

namespace stylewick {

class ContentFileError : public std::runtime_error {
public:
  // line 0: the file as a whole.
  ContentFileError(const std::string& file, int line, const std::string& reason);
  int line() const { return line_; }

private:
  int line_;
};

}  // namespace stylewick
