#pragma once
// The printout of the editor's text: a QScintilla printer that reserves the
// left margin and, with "Header / Page number", a header line with the file
// name and a footer line "Page n of m". It prints from a hidden editor that
// shares the visible editor's document only while a printout is made, set up
// with the visible editor's styles and the chosen options, so the visible
// editor never changes.

#include <Qsci/qsciprinter.h>

#include <QFont>
#include <QString>
#include <memory>
#include <optional>

#include "editor/core/print_options.h"

class QsciScintilla;

namespace stylewick {

class CssEditor;

class DocumentPrinter : public QsciPrinter {
public:
  DocumentPrinter();
  ~DocumentPrinter() override;

  // The options and the document's path (empty when unnamed) of the
  // printouts from now on; the print title is the file name.
  void Configure(const PrintChoice& choice, const QString& path);
  const PrintChoice& Choice() const { return choice_; }
  QString HeaderText() const { return header_; }

  // The pages the editor's text takes with those options, formatted on a
  // stand-in with this printer's page and resolution: nothing is printed.
  int CountPages(CssEditor& editor, const PrintChoice& choice);
  // Prints onto painter, begun on this printer, the pages of the printout
  // that pages names (all without it), as many copies as the printer does
  // not make itself. Returns the page count of the whole printout.
  int PrintOn(QPainter& painter, CssEditor& editor, std::optional<PageSpan> pages = {});

  // The hidden editor the printouts come from.
  QsciScintilla& Hidden() const { return *hidden_; }

  void formatPage(QPainter& painter, bool drawing, QRect& area, int page) override;

private:
  class SharedDocument;
  // Byte offsets of the text to print, End not included.
  struct TextRange {
    long Start = 0;
    long End = 0;
  };

  void SetChoice(const PrintChoice& choice);
  // The whole text, or the lines of the selection with "Print selected block".
  TextRange RangeToPrint(const CssEditor& editor) const;
  // Lays the range out page after page on painter's device, drawing the
  // pages drawn names (none: measures only); returns the pages laid out.
  int LayOut(QPainter& painter, TextRange range, std::optional<PageSpan> drawn);

  std::unique_ptr<QsciScintilla> hidden_;
  PrintChoice choice_;
  QString header_;
  QFont font_;
  int pageCount_ = 0;
};

}  // namespace stylewick
