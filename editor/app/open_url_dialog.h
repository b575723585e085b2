#pragma once
// "Download and open": asks for the address to fetch, offering the recent
// URLs, and whether a stylesheet is to be saved at once after it arrives.

#include <QDialog>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;

namespace stylewick {

class DialogService;

struct OpenUrlChoice {
  QString Url;                 // trimmed, "http://" added when typed without a scheme; never empty
  bool FromRecent = false;     // one of the recent URLs, unchanged
  bool SaveStylesheet = false; // "Prompt also for stylesheet (.css extension)"
};

class OpenUrlDialog : public QDialog {
  Q_OBJECT
public:
  explicit OpenUrlDialog(const QStringList& recentUrls, QWidget* parent = nullptr);

  QComboBox* UrlBox() const { return url_; }
  QCheckBox* SaveStylesheetBox() const { return saveStylesheet_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  OpenUrlChoice Choice() const;

  // Runs the dialog; nothing when it was cancelled.
  static std::optional<OpenUrlChoice> Ask(DialogService& dialogs, const QStringList& recentUrls,
                                          QWidget* parent = nullptr);

private:
  void UpdateOk();

  QStringList recent_;
  QComboBox* url_;
  QCheckBox* saveStylesheet_;
  QDialogButtonBox* buttons_;
};

}  // namespace stylewick
