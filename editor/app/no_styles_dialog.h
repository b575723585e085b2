#pragma once
// "No stylesheets found": a page without stylesheets gets a new embedded one
// or a link to a stylesheet file (an open one, or one chosen with "...").

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QPushButton;
class QRadioButton;

namespace stylewick {

class DialogService;

struct NoStylesChoice {
  bool Link = false;
  QString File;  // the stylesheet to link
};

class NoStylesDialog : public QDialog {
  Q_OBJECT
public:
  NoStylesDialog(DialogService& dialogs, const QString& page, const QStringList& openFiles, QWidget* parent = nullptr);

  QRadioButton* EmbedButton() const { return embed_; }
  QRadioButton* LinkButton() const { return link_; }
  QComboBox* Files() const { return files_; }
  QPushButton* BrowseButton() const { return browse_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  NoStylesChoice Choice() const;

  static std::optional<NoStylesChoice> Ask(DialogService& dialogs, const QString& page, const QStringList& openFiles,
                                           QWidget* parent);

private:
  void Browse();
  void UpdateStates();

  DialogService& dialogs_;
  QRadioButton* embed_;
  QRadioButton* link_;
  QComboBox* files_;
  QPushButton* browse_;
  QDialogButtonBox* buttons_;
};

}  // namespace stylewick
