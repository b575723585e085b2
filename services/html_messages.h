#pragma once
// How the HTML and launch services tell the user something. The editor shows
// these as message boxes with an OK button; tests record them.

#include <string>

namespace stylewick {

class HtmlMessages {
public:
  virtual ~HtmlMessages() = default;
  virtual void ShowWarning(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace stylewick
