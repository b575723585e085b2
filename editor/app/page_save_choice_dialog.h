#pragma once
// "Confirmation" before Save as of a linked stylesheet: save the page under
// another name, or the stylesheet under another name with the link changed.

#include <QDialog>
#include <optional>

class QRadioButton;

namespace stylewick {

class DialogService;

enum class PageSaveChoice { HtmlFile, CssFile };  // optSaveHTMLFile, optSaveCSSFile

class PageSaveChoiceDialog : public QDialog {
  Q_OBJECT
public:
  explicit PageSaveChoiceDialog(QWidget* parent = nullptr);

  QRadioButton* HtmlButton() const { return html_; }
  QRadioButton* CssButton() const { return css_; }
  PageSaveChoice Choice() const;

  static std::optional<PageSaveChoice> Ask(DialogService& dialogs, QWidget* parent);

private:
  QRadioButton* html_;
  QRadioButton* css_;
};

}  // namespace stylewick
