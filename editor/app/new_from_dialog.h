#pragma once
// "New...": choose a template (or a wizard) for a new document or for
// insertion into the current one. Tabs "Wizards", "Common templates", then
// the user's template folders; a read-only view of the template's code and a
// preview of it in the sample page.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/templates.h"

class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QDialogButtonBox;

namespace stylewick {

class DialogService;

struct TemplateSources {
  std::string ShippedFolder;  // ShippedTemplateFolder(paths)
  std::string UserFolder;     // UserTemplateFolder()
  std::string ProgramFolder;  // where the wizard program would be
};

enum class TemplateTarget { NewFile, CurrentDocument };

struct TemplateChoice {
  std::string Text;  // UTF-8
  // NewFile: NewDocument with the text, marked modified. CurrentDocument: a
  // line break and the text inserted at the caret.
  TemplateTarget Target = TemplateTarget::NewFile;
};

class NewFromDialog : public QDialog {
  Q_OBJECT
public:
  NewFromDialog(const TemplateSources& sources, QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return tabs_; }
  QListWidget* List(int tab) const;
  QPlainTextEdit* CodeView() const { return code_; }
  QTextBrowser* Preview() const { return preview_; }
  QRadioButton* NewFileButton() const { return newFile_; }
  QRadioButton* CurrentDocumentButton() const { return currentDocument_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  bool OkEnabled() const;

  // The chosen item, null when none.
  const TemplateItem* ChosenItem() const;
  TemplateTarget Target() const;
  // The text of the chosen template; empty for a wizard or an unreadable file.
  const std::string& ChosenText() const { return text_; }

  // Runs the dialog. A template gives its text and target; a wizard gives the
  // notice that wizards are not implemented and nothing else.
  static std::optional<TemplateChoice> Choose(DialogService& dialogs, const TemplateSources& sources,
                                              QWidget* parent = nullptr);

private:
  void ShowItem();
  void UpdateOk();

  TemplateSources sources_;
  std::vector<TemplateTab> data_;
  QTabWidget* tabs_;
  QPlainTextEdit* code_;
  QTextBrowser* preview_;
  QRadioButton* newFile_;
  QRadioButton* currentDocument_;
  QDialogButtonBox* buttons_;
  std::string text_;
};

}  // namespace stylewick
