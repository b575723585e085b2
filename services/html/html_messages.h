#pragma once
// How the HTML and launch services tell the user something. The editor shows
// these as message boxes with an OK button; tests record them.

#include <string>
#include <vector>

namespace stylewick {

class HtmlMessages {
public:
  virtual ~HtmlMessages() = default;
  virtual void ShowWarning(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

// Keeps the messages instead of showing them: for programs without windows,
// and for tests.
class HtmlMessageList : public HtmlMessages {
public:
  void ShowWarning(const std::string& text) override { Warnings.push_back(text); }
  void ShowError(const std::string& text) override { Errors.push_back(text); }
  std::vector<std::string> Warnings, Errors;
};

}  // namespace stylewick
