#pragma once
// The log of errors no handler caught ("errlog.txt"): one line per error,
// "[" time "] - " message. Lines are only ever appended, so a failing or
// interrupted write can cost the new line but never the lines before it.

#include <string>
#include <string_view>

namespace stylewick {

class ErrorLog {
public:
  explicit ErrorLog(std::string path) : path_(std::move(path)) {}

  // Appends the line with the current local time. Shows nothing and never
  // throws: a log that cannot be written loses the line.
  void LogUnhandledError(std::string_view message) const noexcept;
  // As above at a given time of day.
  void LogUnhandledError(std::string_view message, int hour, int minute) const noexcept;

  // "[hh:mm] - message" with every line break of message turned into a blank,
  // so that one error stays one line; no line break at the end.
  static std::string ErrorLine(std::string_view message, int hour, int minute);

  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

}  // namespace stylewick
