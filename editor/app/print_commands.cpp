/*
 * Runs printing through one DocumentPrinter kept in Impl: the options dialog, the printer settings
 * dialog and the preview window all configure or paint through it. Print builds the options dialog
 * from the stored settings. Each Apply or OK configures the printer, recounts the pages and
 * refreshes a visible preview, and only OK stores the choice and prints. ShowPreview reuses one
 * window, configured from the last applied choice or else the stored one.
 */
#include "editor/app/print_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_printer.h"
#include "editor/app/main_actions.h"
#include "editor/app/print_options_dialog.h"
#include "editor/app/print_preview_window.h"
#include "editor/core/config/config_values.h"
#include "engine/css_root.h"

namespace stylewick {

struct PrintCommands::Impl {
  Impl(CssEditor& editor, AnalysisCycle& cycle, PrintSettings& settings, DialogService& dialogs, QWidget* window)
      : editor(editor), cycle(cycle), settings(settings), dialogs(dialogs), window(window) {}

  // Empty when no document is loaded.
  QString Path() const {
    const TCssRoot* document = cycle.Document();
    return document ? FromUtf8(document->FileName) : QString();
  }
  // The options of the last "Apply" or "OK", else the stored ones.
  PrintChoice CurrentChoice() const { return applied ? *applied : PrintChoiceFrom(settings); }

  void Apply(const PrintChoice& choice, PrintOptionsDialog& dialog) {
    applied = choice;
    printer.Configure(choice, Path());
    // The pages are counted again with the new choice, so the dialog's page range stays within the
    // printout.
    dialog.SetPageCount(printer.CountPages(editor, choice));
    if (preview && preview->isVisible()) preview->Refresh();
  }

  void RunPrinterSettings(PrintOptionsDialog& dialog) {
    // The page options of the settings dialog are turned off below; once it is accepted, the pages
    // are counted again with the dialog's present choice, applied or not.
    QPrintDialog settingsDialog(&printer, &dialog);
    // The pages are chosen in the options dialog.
    settingsDialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    settingsDialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    settingsDialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialogs.Run(settingsDialog)) dialog.SetPageCount(printer.CountPages(editor, dialog.Choice()));
  }

  void PrintOut(std::optional<PageSpan> pages) {
    QPainter painter;
    // begin fails when the printer or the output file cannot be opened; the user is told why and
    // nothing prints.
    if (!painter.begin(&printer)) {
      dialogs.Notify(window, DialogService::Kind::Error, CannotStartText());
      return;
    }
    printer.PrintOn(painter, editor, pages);
    painter.end();
  }

  QString CannotStartText() const {
    const QString what = printer.HeaderText().isEmpty() ? "the unnamed stylesheet" : '"' + printer.HeaderText() + '"';
    const QString file = printer.outputFileName();
    // An empty output file name means a real printer; for example, with empty header text and an
    // invalid printer P this gives: Cannot print the unnamed stylesheet: the printer "P" is not
    // available.
    if (file.isEmpty())
      return QString("Cannot print %1: the printer \"%2\" %3.")
          .arg(what, printer.printerName(), printer.isValid() ? "did not take the job" : "is not available");
    return QString("Cannot print %1 to %2: %3.").arg(what, QDir::toNativeSeparators(file), WhyNotWritable(file));
  }

  static QString WhyNotWritable(const QString& file) {
    const QFileInfo info(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    // The checks run from the most basic up: a missing folder, a folder in the file's place, a
    // read-only file, then a folder that cannot take a new file.
    if (!info.absoluteDir().exists()) return "the folder " + folder + " does not exist";
    if (info.isDir()) return "it is a folder";
    if (info.exists() && !info.isWritable()) return "the file is read-only";
    if (!info.exists() && !QFileInfo(info.absolutePath()).isWritable())
      return "the folder " + folder + " is not writable";
    return "the file cannot be written";
  }

  void PaintPreview(QPrinter* target) {
    QPainter painter(target);
    // Paints only when the painter could start on the preview's printer.
    if (painter.isActive()) printer.PrintOn(painter, editor);
  }

  CssEditor& editor;
  AnalysisCycle& cycle;
  PrintSettings& settings;
  DialogService& dialogs;
  QWidget* window;
  DocumentPrinter printer;
  // Set by Apply; while it is empty, the stored settings are used.
  std::optional<PrintChoice> applied;
  // Turns null by itself if the window is deleted, so ShowPreview then makes a new one.
  QPointer<PrintPreviewWindow> preview;
};

PrintCommands::PrintCommands(MainActions& actions, CssEditor& editor, AnalysisCycle& cycle, PrintSettings& settings,
                             DialogService& dialogs, QWidget* window, QObject* parent)
    : QObject(parent), impl_(std::make_unique<Impl>(editor, cycle, settings, dialogs, window)) {
  connect(actions.Use("actPrint"), &QAction::triggered, this, &PrintCommands::Print);
  connect(actions.Use("actPrintPreview"), &QAction::triggered, this, &PrintCommands::ShowPreview);
}

// The preview paints through the printer: it goes first.
PrintCommands::~PrintCommands() { delete impl_->preview; }

void PrintCommands::Print() {
  Impl& d = *impl_;
  const bool hasSelection = d.editor.hasSelectedText();
  PrintChoice initial = PrintChoiceFrom(d.settings);
  // The selected block is preset only when the editor has a selection.
  initial.SelectedBlock = hasSelection;
  PrintOptionsDialog dialog(d.Path(), hasSelection, initial, d.printer.CountPages(d.editor, initial), d.window);
  // These connections are owned by the dialog, so they end with it and never outlive the
  // references they capture.
  connect(&dialog, &PrintOptionsDialog::applied, &dialog,
          [&d, &dialog](const PrintChoice& choice) { d.Apply(choice, dialog); });
  connect(&dialog, &PrintOptionsDialog::settingsRequested, &dialog, [&d, &dialog] { d.RunPrinterSettings(dialog); });
  // A cancelled dialog stores nothing and prints nothing, though a choice applied before the
  // cancel stays in applied.
  if (!d.dialogs.Run(dialog)) return;
  StorePrintChoice(dialog.Choice(), d.settings);
  d.PrintOut(dialog.Pages());
}

void PrintCommands::ShowPreview() {
  Impl& d = *impl_;
  if (!d.preview) {
    d.preview = new PrintPreviewWindow(d.printer, d.window);
    connect(d.preview, &PrintPreviewWindow::paintRequested, this, [&d](QPrinter* target) { d.PaintPreview(target); });
    connect(d.preview, &PrintPreviewWindow::printRequested, this, &PrintCommands::Print);
  }
  // Configured every time, so a preview shown again uses any choice applied since.
  d.printer.Configure(d.CurrentChoice(), d.Path());
  d.preview->Refresh();
  d.preview->show();
  d.preview->raise();
  d.preview->activateWindow();
}

PrintPreviewWindow* PrintCommands::Preview() const { return impl_->preview; }
QPrinter& PrintCommands::Printer() { return impl_->printer; }

}  // namespace stylewick
