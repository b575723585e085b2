/*
 * Adapts the HTML services' message interface to message boxes: each UTF-8 warning or error text
 * is converted and shown by DialogService over the given window.
 */
#pragma once
// The HTML services' warnings and errors as message boxes.

#include <QWidget>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "services/html/html_messages.h"

namespace stylewick {

class DialogHtmlMessages : public HtmlMessages {
public:
  DialogHtmlMessages(DialogService& dialogs, QWidget* window) : dialogs_(dialogs), window_(window) {}
  void ShowWarning(const std::string& text) override {
    dialogs_.Notify(window_, DialogService::Kind::Warning, FromUtf8(text));
  }
  void ShowError(const std::string& text) override {
    dialogs_.Notify(window_, DialogService::Kind::Error, FromUtf8(text));
  }

private:
  DialogService& dialogs_;
  QWidget* window_;
};

}  // namespace stylewick
