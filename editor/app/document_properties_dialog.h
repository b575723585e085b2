#pragma once
// "Properties": the document's file, address and preview file, how its
// stylesheet sits in its HTML page (method, media, link type and title, the
// page's address), and its statistics.

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/html_host_link.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stylewick {

class DialogService;

struct DocumentPropertiesValues {
  QString FileName, Url, PreviewFile;
  QString HtmlFileName;  // empty: the HTML group is not available
  HtmlMethod Method = HtmlMethod::None;
  std::string Media;
  int LinkType = 0;
  QString LinkTitle;
  QString PageUrl;
  bool HasHost = false;
  std::vector<std::string> Statistics;
};

class DocumentPropertiesDialog : public QDialog {
  Q_OBJECT
public:
  DocumentPropertiesDialog(DialogService& dialogs, const DocumentPropertiesValues& values, QWidget* parent = nullptr);

  QLineEdit* UrlEdit() const { return url_; }
  QLineEdit* PreviewEdit() const { return preview_; }
  QComboBox* MethodBox() const { return method_; }
  QLabel* Explanation() const { return explanation_; }
  QComboBox* MediaBox() const { return media_; }
  QComboBox* LinkTypeBox() const { return linkType_; }
  QLineEdit* LinkTitleEdit() const { return linkTitle_; }
  QLineEdit* PageUrlEdit() const { return pageUrl_; }
  DocumentPropertiesValues Values() const;

  static std::optional<DocumentPropertiesValues> Ask(DialogService& dialogs, const DocumentPropertiesValues& values,
                                                     QWidget* parent);

private:
  void BrowsePreview();
  void UpdateStates();

  DialogService& dialogs_;
  DocumentPropertiesValues values_;
  QLineEdit* url_;
  QLineEdit* preview_;
  QPushButton* browse_;
  QComboBox* method_;
  QLabel* explanation_;
  QComboBox* media_;
  QComboBox* linkType_;
  QLineEdit* linkTitle_;
  QLineEdit* pageUrl_;
};

}  // namespace stylewick
