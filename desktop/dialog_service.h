#pragma once
// Every message box, question and file dialog of the editor goes through this
// interface, so tests answer them by script and never block on a window.

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace stylewick {

class DialogService {
public:
  enum class Answer { Yes, No, Cancel };
  enum class Kind { Information, Warning, Error };

  virtual ~DialogService() = default;
  virtual void Notify(QWidget* parent, Kind kind, const QString& text) = 0;
  // Yes or No, or also Cancel when withCancel.
  virtual Answer Ask(QWidget* parent, const QString& text, bool withCancel) = 0;
  // Empty when cancelled.
  virtual QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                               const QString& filter) = 0;
  virtual QString ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
  // One line of text asked for under label, starting as text; nothing when cancelled.
  virtual std::optional<QString> PromptText(QWidget* parent, const QString& caption, const QString& label,
                                            const QString& text) = 0;
  // Runs a modal dialog of the editor's own; true when it was accepted.
  virtual bool Run(QDialog& dialog) = 0;
};

// The real dialogs.
class QtDialogService : public DialogService {
public:
  void Notify(QWidget* parent, Kind kind, const QString& text) override;
  Answer Ask(QWidget* parent, const QString& text, bool withCancel) override;
  QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                       const QString& filter) override;
  QString ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) override;
  std::optional<QString> PromptText(QWidget* parent, const QString& caption, const QString& label,
                                    const QString& text) override;
  bool Run(QDialog& dialog) override;
};

// The parent a dialog asked for with requested gets: the active window
// instead while that one is in the full-screen state and requested lies in
// another window (or is null), so the dialog never opens hidden behind it.
QWidget* DialogParent(QWidget* requested);

// Filters written as "Text|pattern|Text|pattern" become Qt's "Text (pattern);;...".
QString QtFileFilter(const QString& filter);

}  // namespace stylewick
