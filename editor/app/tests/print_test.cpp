// Printing as a person gets it: the "Print options" dialog answered by
// script, the printout written to a PDF file and read back with pdftotext
// and pdftoppm, and the preview window shown, clicked and painted.

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolBar>
#include <functional>

#include "editor/app/document_printer.h"
#include "editor/app/main_actions.h"
#include "editor/app/print_commands.h"
#include "editor/app/print_options_dialog.h"
#include "editor/app/print_preview_window.h"
#include "main_window_fixture.h"

namespace stylewick {
namespace {

using Sci = QsciScintillaBase;

// Starts the program and waits up to a minute for it, then returns everything it wrote to standard
// output. A timeout or a non-zero exit is a non-fatal failure whose message carries the tool's
// standard error, so the caller still gets whatever output there was, possibly none.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

// One rule a line, lines ended as asked.
std::string Rules(int count, const std::string& lineEnd = "\n") {
  std::string text;
  // Each rule carries its number, so a test can tell which lines reached the printout. For
  // example, Rules(2) gives ".rule0 { color: red; margin: 0 }" and ".rule1 { color: red; margin: 0
  // }", each followed by lineEnd.
  for (int k = 0; k < count; ++k) text += ".rule" + std::to_string(k) + " { color: red; margin: 0 }" + lineEnd;
  return text;
}

class PrintTest : public MainWindowTest {
protected:
  PrintCommands& Printing() const { return window->Printing(); }
  // The cast holds only while the window's print commands use a DocumentPrinter; every PDF check
  // below goes through it.
  DocumentPrinter& Printer() const { return static_cast<DocumentPrinter&>(Printing().Printer()); }

  QString PdfPath() const { return QString::fromStdString(Path("out.pdf")); }
  // Points the printer at a PDF file, so the printout can be read back with the poppler tools
  // instead of reaching a device.
  void ToPdf(const QString& path) {
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(path);
  }
  void Open(const std::string& name, const std::string& text) {
    // An ASSERT in a void helper returns only from the helper. Settle lets the window finish its
    // work on the newly opened file before the test goes on.
    ASSERT_TRUE(Files().OpenDocument(File(name, text)));
    Settle();
  }

  // "Print" with the options dialog set by set, then OK.
  void PrintWith(const std::function<void(PrintOptionsDialog&)>& set) {
    // Removes the PDF of any earlier print in the same test, so a stale file cannot satisfy the
    // checks that follow.
    QFile::remove(PdfPath());
    ToPdf(PdfPath());
    // The script answers only the options dialog and returns false for any other dialog. Its
    // result tells the dialog service whether the dialog was accepted.
    dialogs.script = [set](QDialog& dialog) {
      auto* options = qobject_cast<PrintOptionsDialog*>(&dialog);
      if (!options) return false;
      set(*options);
      options->OkButton()->click();
      return options->result() == QDialog::Accepted;
    };
    // The print goes through the menu action, as a click would, and not through PrintCommands
    // directly.
    window->Actions().Action("actPrint")->trigger();
    Settle();
  }
  QString PdfText(const QStringList& options = {"-layout"}) const {
    // "-layout" keeps each printed line on one text line, so a line number stays in front of its
    // rule. The "-" argument sends the text to standard output, where RunTool collects it.
    return QString::fromUtf8(RunTool("pdftotext", options + QStringList{PdfPath(), "-"}));
  }
  // pdftotext ends every page with a form feed, so counting form feeds counts pages.
  static int PageCount(const QString& text) { return int(text.count('\f')); }
};

TEST_F(PrintTest, HeaderFooterAndLineNumbersArePrintedAndTheVisibleEditorStaysAsItWasPdf) {
  Open("sheet.css", Rules(150, "\r\n"));
  const std::string text = Editor().Utf8Text();
  // The document pointer is kept to prove later that printing never swaps the visible editor's
  // document for another one.
  const long document = Editor().SendScintilla(Sci::SCI_GETDOCPOINTER);
  ASSERT_EQ(Editor().eolMode(), QsciScintilla::EolWindows);
  for (const bool lineNumbers : {true, false}) {
    SCOPED_TRACE(lineNumbers);
    PrintWith([lineNumbers](PrintOptionsDialog& d) {
      d.HeaderBox()->setChecked(true);
      d.LineNumbersBox()->setChecked(lineNumbers);
    });
    const QString pdf = PdfText();
    const int pages = PageCount(pdf);
    ASSERT_GE(pages, 2) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("sheet.css"));
    // The footer's total must be right on both the first and the last page.
    EXPECT_TRUE(pdf.contains(QString("Page 1 of %1").arg(pages)));
    EXPECT_TRUE(pdf.contains(QString("Page %1 of %1").arg(pages)));
    // MultilineOption lets ^ match at each line start. With line numbers the first rule appears as
    // "1" and then ".rule0 {"; without them it starts the line.
    EXPECT_EQ(pdf.contains(QRegularExpression(R"(^\s*1\s+\.rule0 \{)", QRegularExpression::MultilineOption)),
              lineNumbers);
    EXPECT_EQ(pdf.contains(QRegularExpression(R"(^\s*\.rule0 \{)", QRegularExpression::MultilineOption)),
              !lineNumbers);
    EXPECT_EQ(Printer().docName(), "sheet.css");
    // The choices made in the dialog are written back to the stored print settings.
    EXPECT_TRUE(store.Values.Print.pPrintHeader);
    EXPECT_EQ(store.Values.Print.pPrintLineNums, lineNumbers);
  }
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_EQ(Editor().Utf8Text(), text);
  EXPECT_EQ(Editor().eolMode(), QsciScintilla::EolWindows);
  EXPECT_FALSE(Editor().isModified());
  EXPECT_EQ(Editor().SendScintilla(Sci::SCI_GETDOCPOINTER), document);
  // The printout is laid out in a hidden editor that holds a document of its own, which is why the
  // visible editor's text, line ends and modified flag stay untouched.
  EXPECT_NE(Printer().Hidden().SendScintilla(Sci::SCI_GETDOCPOINTER), document);
  EXPECT_FALSE(window->Tabs().IsModified(0));
}

TEST_F(PrintTest, TheSelectedBlockAndAPageRangePrintOnlyThemselvesPdf) {
  Open("sheet.css", Rules(200));
  const std::string text = Editor().Utf8Text();
  // The selection runs from the start of ".rule10 " to the start of ".rule13 ", so it covers rules
  // 10 to 12. The dialog is expected to preselect "selected block" on its own.
  Editor().SelectRange(int(text.find(".rule10 ")), int(text.find(".rule13 ")));
  PrintWith([](PrintOptionsDialog& d) { EXPECT_TRUE(d.SelectedBlockBox()->isChecked()); });
  QString pdf = PdfText();
  EXPECT_EQ(PageCount(pdf), 1);
  for (const char* rule : {".rule10 ", ".rule11 ", ".rule12 "}) EXPECT_TRUE(pdf.contains(rule)) << rule;
  for (const char* rule : {".rule9 ", ".rule13 "}) EXPECT_FALSE(pdf.contains(rule)) << rule;

  // Moving the caret clears the selection, so the page range applies to the whole document.
  Editor().SetCaretOffset(0);
  PrintWith([](PrintOptionsDialog& d) {
    ASSERT_GE(d.PageCount(), 3);
    d.HeaderBox()->setChecked(true);
    d.PagesFromButton()->setChecked(true);
    d.FirstPageBox()->setValue(2);
    d.LastPageBox()->setValue(3);
  });
  pdf = PdfText();
  // The "of" total is counted for the whole printout, not just the chosen range. Printing pages 2
  // to 3 therefore still shows, for example, "Page 2 of 5".
  const int total = Printer().CountPages(Editor(), Printer().Choice());
  EXPECT_EQ(PageCount(pdf), 2);
  EXPECT_TRUE(pdf.contains(QString("Page 2 of %1").arg(total)));
  EXPECT_TRUE(pdf.contains(QString("Page 3 of %1").arg(total)));
  EXPECT_FALSE(pdf.contains("Page 1 of"));
  EXPECT_FALSE(pdf.contains(".rule0 "));
}

// A document with no file name gets an empty name field and an empty header, and the document name
// given to the printer is empty as well.
TEST_F(PrintTest, AnUnnamedDocumentPrintsWithAnEmptyHeaderAndAnEmptyOneWithItsFooterPdf) {
  Files().NewDocument(".a { color: red }\n");
  Settle();
  PrintWith([](PrintOptionsDialog& d) {
    EXPECT_TRUE(d.FileNameField()->text().isEmpty());
    d.HeaderBox()->setChecked(true);
  });
  QStringList lines;
  // Blank lines are dropped, so only the rule and the footer may remain. An empty header adds
  // nothing visible.
  for (const QString& line : PdfText().split('\n'))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], ".a { color: red }");
  EXPECT_EQ(lines[1], "Page 1 of 1");
  EXPECT_TRUE(Printer().docName().isEmpty());

  // An empty document still makes one page, holding only its footer.
  Editor().SetUtf8Text("");
  PrintWith([](PrintOptionsDialog& d) { EXPECT_EQ(d.PageCount(), 1); });
  EXPECT_EQ(PdfText().trimmed(), "Page 1 of 1");
}

TEST_F(PrintTest, UseColorPrintsTheHighlighterColoursAndOtherwiseGreyPdf) {
  ASSERT_NE(Editor().lexer(), nullptr);
  Open("sheet.css", "/* a comment */\n@media print {\n  h1, .title > a:hover { color: #ff0000 !important; }\n}\n" +
                        Rules(20));
  for (const bool colour : {true, false}) {
    SCOPED_TRACE(colour);
    PrintWith([colour](PrintOptionsDialog& d) {
      d.SyntaxPrintBox()->setChecked(true);
      d.UseColorBox()->setChecked(colour);
      d.LineNumbersBox()->setChecked(true);
    });
    const QString prefix = QString::fromStdString(Path("page"));
    // This renders only page 1, at 60 dpi. "-singlefile" writes prefix.png without a page-number
    // suffix.
    RunTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", PdfPath(), prefix});
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QRgb p = page.pixel(x, y);
        // Spread is the largest channel minus the smallest. Grey has equal channels and a spread
        // of 0, while pure red (255,0,0) has 255. The threshold of 60 ignores the slight tints
        // that antialiasing can leave.
        const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
        coloured += spread > 60;
      }
    if (colour) {
      EXPECT_GT(coloured, 50);
    } else {
      EXPECT_EQ(coloured, 0);
    }
  }
}

TEST_F(PrintTest, TheLeftMarginMovesTheTextAndANonNumberIsTwentyPdf) {
  Open("sheet.css", Rules(3));
  const auto textLeft = [this] {
    // "-bbox" makes pdftotext write every word as an element with its box in points. The regex
    // captures the left edge of ".rule0".
    const QRegularExpression word(R"re(<word xMin="([0-9.]+)"[^>]*>\.rule0</word>)re");
    const QRegularExpressionMatch match = word.match(PdfText({"-bbox"}));
    EXPECT_TRUE(match.hasMatch());
    return match.captured(1).toDouble();
  };
  // The position with a margin of 0 is the base that each case is measured from.
  PrintWith([](PrintOptionsDialog& d) { d.LeftMarginEdit()->setText("0"); });
  const double base = textLeft();
  const struct {
    const char* Text;
    int Millimetres;
  } cases[] = {{"40", 40}, {"wide", 20}, {" 12.6 ", 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    PrintWith([&c](PrintOptionsDialog& d) { d.LeftMarginEdit()->setText(c.Text); });
    EXPECT_EQ(store.Values.Print.pLeftMargin, c.Millimetres);
    // Millimetres become points by multiplying by 72/25.4. For example, 40 mm is about 113.4 pt,
    // checked to within 1 pt.
    EXPECT_NEAR(textLeft() - base, c.Millimetres * 72 / 25.4, 1.0);
  }
}

TEST_F(PrintTest, APrintoutThatCannotStartIsToldPdf) {
  Open("sheet.css", Rules(3));
  // The folder does not exist, so the PDF cannot be created and the print cannot start.
  const QString missing = QString::fromStdString(Path("missing/out.pdf"));
  dialogs.script = [](QDialog& dialog) {
    // The cast assumes that the options dialog is the only dialog shown here.
    static_cast<PrintOptionsDialog&>(dialog).OkButton()->click();
    return true;
  };
  ToPdf(missing);
  Printing().Print();
  // The failure is reported as a single error notice that names the document, the path and the
  // reason, and no file is left behind.
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Error);
  const QString notice = dialogs.notices[0].second;
  EXPECT_TRUE(notice.contains("sheet.css") && notice.contains(missing) && notice.contains("does not exist"))
      << notice.toStdString();
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(PrintTest, TheOptionsDialogShowsTheStoredOptionsAndCancelKeepsThem) {
  // The stored values are compared below with the dialog's controls: header, line numbers and
  // colour on, syntax printing and wrapping off, left margin 33.
  store.Values.Print = {true, true, false, true, false, 33};
  const PrintSettings stored = store.Values.Print;
  Open("sheet.css", Rules(150));
  // The page count is taken from the stored settings and must match the bounds of both page spin
  // boxes.
  const int pages = Printer().CountPages(Editor(), PrintChoiceFrom(stored));
  ASSERT_GE(pages, 2);
  ToPdf(PdfPath());
  bool checked = false;
  dialogs.script = [&](QDialog& dialog) {
    // This is the QPrintDialog opened by the "Settings" button. It must work on the same printer,
    // and returning false dismisses it.
    if (auto* settings = qobject_cast<QPrintDialog*>(&dialog)) {
      EXPECT_EQ(settings->printer(), &Printer());
      return false;
    }
    auto& d = static_cast<PrintOptionsDialog&>(dialog);
    EXPECT_EQ(d.windowTitle(), "Print options");
    EXPECT_EQ(d.parentWidget(), window.get());
    EXPECT_EQ(d.FileNameField()->text(), "sheet.css");
    // With no selection, "selected block" is both unchecked and disabled.
    EXPECT_FALSE(d.SelectedBlockBox()->isChecked() || d.SelectedBlockBox()->isEnabled());
    EXPECT_EQ(d.LeftMarginEdit()->text(), "33");
    EXPECT_TRUE(d.HeaderBox()->isChecked() && d.LineNumbersBox()->isChecked() && d.UseColorBox()->isChecked());
    EXPECT_FALSE(d.SyntaxPrintBox()->isChecked() || d.WrapLinesBox()->isChecked());
    EXPECT_TRUE(d.AllPagesButton()->isChecked());
    // The page spin boxes stay disabled while "all pages" is chosen, and "pages from" enables
    // them.
    EXPECT_FALSE(d.FirstPageBox()->isEnabled());
    for (QSpinBox* box : {d.FirstPageBox(), d.LastPageBox()}) {
      EXPECT_EQ(box->minimum(), 1);
      EXPECT_EQ(box->maximum(), pages);
    }
    EXPECT_EQ(d.FirstPageBox()->value(), 1);
    EXPECT_EQ(d.LastPageBox()->value(), pages);
    d.PagesFromButton()->setChecked(true);
    EXPECT_TRUE(d.LastPageBox()->isEnabled());
    for (QWidget* control : d.findChildren<QWidget*>()) {
      // The line edit inside each spin box is skipped; the spin box itself must carry the name.
      const bool insideSpinBox = qobject_cast<QSpinBox*>(control->parentWidget());
      if (qobject_cast<QAbstractButton*>(control) || (qobject_cast<QLineEdit*>(control) && !insideSpinBox) ||
          qobject_cast<QSpinBox*>(control) || qobject_cast<QGroupBox*>(control)) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
      }
    }
    // "Settings" runs the printer dialog as the second dialog run. Wrapping is then switched on
    // and the dialog cancelled, so the change must not be stored.
    d.SettingsButton()->click();
    d.WrapLinesBox()->setChecked(true);
    d.CancelButton()->click();
    checked = true;
    return d.result() == QDialog::Accepted;
  };
  Printing().Print();
  EXPECT_TRUE(checked);
  EXPECT_EQ(dialogs.runs, 2);
  EXPECT_FALSE(store.Values.Print.pWrapLines);
  EXPECT_EQ(store.Values.Print.pLeftMargin, 33);
  // A cancelled dialog prints nothing.
  EXPECT_FALSE(QFile::exists(PdfPath()));

  // With a five-character selection, "selected block" starts checked and enabled, and the
  // selection fits on one page.
  Editor().SelectRange(0, 5);
  dialogs.script = [](QDialog& dialog) {
    auto& d = static_cast<PrintOptionsDialog&>(dialog);
    EXPECT_TRUE(d.SelectedBlockBox()->isChecked() && d.SelectedBlockBox()->isEnabled());
    EXPECT_EQ(d.LastPageBox()->maximum(), 1);
    return false;
  };
  Printing().Print();
}

TEST_F(PrintTest, ThePreviewShowsPagesMovesZoomsAndFollowsApply) {
  store.Values.Print.pPrintHeader = true;
  store.Values.Print.pUseColor = true;
  // A real stylesheet from the source tree gives the preview at least three pages.
  Open("lightweight.css", ReadBytes(STYLEWICK_SOURCE_DIR "/engine/tests/data/real/lightweight.css"));
  window->Actions().Action("actPrintPreview")->trigger();
  PrintPreviewWindow* preview = Printing().Preview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
  const QImage shot = preview->grab().toImage();
  // A screenshot is saved only when STYLEWICK_SHOTS names a folder.
  if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty())
    shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("print-preview.png")));
  EXPECT_EQ(preview->windowTitle(), "Print preview");
  const int pages = preview->View().pageCount();
  ASSERT_GE(pages, 3);
  EXPECT_EQ(pages, Printer().CountPages(Editor(), Printer().Choice()));
  EXPECT_EQ(preview->PageText(), "Page: 1");
  EXPECT_EQ(preview->TotalText(), QString("Total: %1").arg(pages));
  EXPECT_EQ(preview->View().zoomMode(), QPrintPreviewWidget::FitInView);
  EXPECT_EQ(preview->ZoomBox().currentText(), "Whole page");
  for (QWidget* control : preview->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QLabel*>(control) || qobject_cast<QToolBar*>(control)) {
      EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
  }

  // Page Width switches the zoom mode. Moving to another page then shows the actual percentage in
  // the zoom box.
  preview->Action("Page Width")->trigger();
  EXPECT_EQ(preview->View().zoomMode(), QPrintPreviewWidget::FitToWidth);
  EXPECT_EQ(preview->ZoomBox().currentText(), "Page width");
  preview->Action("Next page")->trigger();
  EXPECT_EQ(preview->PageText(), "Page: 2");
  EXPECT_EQ(preview->ZoomBox().currentText(), QString::number(preview->ZoomPercent()) + "%");
  preview->Action("Last page")->trigger();
  EXPECT_EQ(preview->PageText(), QString("Page: %1").arg(pages));
  preview->Action("Prev page")->trigger();
  EXPECT_EQ(preview->PageText(), QString("Page: %1").arg(pages - 1));
  preview->Action("First page")->trigger();
  // "Prev page" on the first page stays on page 1.
  preview->Action("Prev page")->trigger();
  EXPECT_EQ(preview->PageText(), "Page: 1");
  // "Page Height" brings back the whole-page view.
  preview->Action("Page Height")->trigger();
  EXPECT_EQ(preview->ZoomBox().currentText(), "Whole page");

  // The zoom steps and the magnifier: in by 25 below 200, out by 25 from 50.
  QComboBox& zoom = preview->ZoomBox();
  // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's choice
  // would emit it.
  const auto choose = [&zoom](const QString& step) {
    const int index = zoom.findText(step);
    ASSERT_GE(index, 0) << step.toStdString();
    zoom.setCurrentIndex(index);
    emit zoom.activated(index);
  };
  const auto click = [preview](Qt::MouseButton button) {
    // A click in the middle of the page area returns the zoom that follows it.
    QTest::mouseClick(&preview->PageArea(), button, {}, preview->PageArea().rect().center());
    return preview->ZoomPercent();
  };
  choose("150%");
  EXPECT_EQ(preview->ZoomPercent(), 150);
  EXPECT_EQ(click(Qt::LeftButton), 150);  // the magnifier is off
  // With the magnifier on, a left click zooms in by 25: 150, 175, 200, and then it stays at 200. A
  // right click zooms out by 25, from 200 to 175, and from 50 to 25, where it stays.
  preview->Action("Magnifier")->trigger();
  EXPECT_EQ(click(Qt::LeftButton), 175);
  EXPECT_EQ(click(Qt::LeftButton), 200);
  EXPECT_EQ(click(Qt::LeftButton), 200);
  EXPECT_EQ(click(Qt::RightButton), 175);
  EXPECT_EQ(zoom.currentText(), "175%");
  choose("50%");
  EXPECT_EQ(click(Qt::RightButton), 25);
  EXPECT_EQ(click(Qt::RightButton), 25);
  preview->Action("Magnifier")->trigger();
  preview->grab();

  // "Print" in the preview runs the options dialog, whose "Apply" repaints the preview.
  const std::string text = Editor().Utf8Text();
  // The selection is the first line including its newline, so the applied options print one page.
  Editor().SelectRange(0, int(text.find('\n')) + 1);
  dialogs.script = [](QDialog& dialog) {
    auto& d = static_cast<PrintOptionsDialog&>(dialog);
    d.ApplyButton()->click();
    // The script returns false, so the dialog is not accepted. Apply alone must repaint the
    // preview with one page.
    return false;
  };
  preview->Action("Print")->trigger();
  EXPECT_EQ(dialogs.runs, 1);
  EXPECT_EQ(preview->View().pageCount(), 1);
  EXPECT_EQ(preview->TotalText(), "Total: 1");
  preview->grab();

  // Close only hides the preview, and opening it again brings back the same window.
  preview->Action("Close")->trigger();
  EXPECT_FALSE(preview->isVisible());
  window->Actions().Action("actPrintPreview")->trigger();
  EXPECT_EQ(Printing().Preview(), preview);
  EXPECT_TRUE(preview->isVisible());
}

}  // namespace
}  // namespace stylewick
