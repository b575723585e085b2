#pragma once
// Printing the shown stylesheet: "Print" opens the "Print options" dialog
// and prints; "Print preview" opens the preview window, which lives as long
// as the main window. The visible editor never changes for a printout: a
// hidden editor sharing its text is set up for the options and printed.

#include <QObject>
#include <memory>

class QPrinter;
class QWidget;

namespace stylewick {

class AnalysisCycle;
class CssEditor;
class DialogService;
class MainActions;
class PrintPreviewWindow;
struct PrintSettings;

class PrintCommands : public QObject {
  Q_OBJECT
public:
  // settings is section "Print", stored back on the dialog's OK; window
  // parents the dialogs.
  PrintCommands(MainActions& actions, CssEditor& editor, AnalysisCycle& cycle, PrintSettings& settings,
                DialogService& dialogs, QWidget* window, QObject* parent = nullptr);
  ~PrintCommands() override;

  // "Print": the options dialog, then the printout.
  void Print();
  // "Print preview": the preview window, refreshed and shown.
  void ShowPreview();
  // Null until the preview was first shown.
  PrintPreviewWindow* Preview() const;
  // The printer every printout goes to (tests point it at a PDF file).
  QPrinter& Printer();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stylewick
