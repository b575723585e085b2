#include "editor/app/document_printer.h"

#include <Qsci/qscidocument.h>
#include <Qsci/qsciscintilla.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "desktop/utf8_text.h"
#include "editor/app/css_editor.h"

namespace stylewick {
namespace {

using Sci = QsciScintillaBase;

constexpr int kLineNumberMargin = 0;
constexpr int kLastStyle = 255;

void CopyStyle(const QsciScintilla& from, QsciScintilla& to, int fromStyle, int toStyle) {
  const long length = from.SendScintilla(Sci::SCI_STYLEGETFONT, fromStyle, static_cast<void*>(nullptr));
  std::vector<char> face(size_t(std::max(0L, length)) + 1, '\0');
  from.SendScintilla(Sci::SCI_STYLEGETFONT, fromStyle, static_cast<void*>(face.data()));
  to.SendScintilla(Sci::SCI_STYLESETFONT, uintptr_t(toStyle), face.data());
  // The weight goes as it is: a negative one is the Qt weight QScintilla passes that way.
  for (const auto& [get, set] : {std::pair{Sci::SCI_STYLEGETSIZEFRACTIONAL, Sci::SCI_STYLESETSIZEFRACTIONAL},
                                 {Sci::SCI_STYLEGETWEIGHT, Sci::SCI_STYLESETWEIGHT},
                                 {Sci::SCI_STYLEGETITALIC, Sci::SCI_STYLESETITALIC},
                                 {Sci::SCI_STYLEGETUNDERLINE, Sci::SCI_STYLESETUNDERLINE},
                                 {Sci::SCI_STYLEGETFORE, Sci::SCI_STYLESETFORE},
                                 {Sci::SCI_STYLEGETBACK, Sci::SCI_STYLESETBACK},
                                 {Sci::SCI_STYLEGETEOLFILLED, Sci::SCI_STYLESETEOLFILLED},
                                 {Sci::SCI_STYLEGETCHARACTERSET, Sci::SCI_STYLESETCHARACTERSET},
                                 {Sci::SCI_STYLEGETCASE, Sci::SCI_STYLESETCASE}})
    to.SendScintilla(set, toStyle, from.SendScintilla(get, fromStyle));
}

// The visible editor's look on the hidden one: every style, or with
// syntaxPrint off every style as the default style.
void CopyStyles(const QsciScintilla& from, QsciScintilla& to, bool syntaxPrint) {
  CopyStyle(from, to, Sci::STYLE_DEFAULT, Sci::STYLE_DEFAULT);
  if (!syntaxPrint) {
    to.SendScintilla(Sci::SCI_STYLECLEARALL);
    return;
  }
  for (int style = 0; style <= kLastStyle; ++style) CopyStyle(from, to, style, style);
}

}  // namespace

// The visible editor's document on the hidden editor for one printout: the
// whole text styled first, since the hidden editor has no lexer of its own
// (the lexer's state belongs to the document), and let go afterwards so
// nothing is left pointing at a document that may close.
class DocumentPrinter::SharedDocument {
public:
  SharedDocument(QsciScintilla& hidden, CssEditor& editor, const PrintChoice& choice) : hidden_(hidden) {
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    CopyStyles(editor, hidden, choice.SyntaxPrint);
    hidden.SendScintilla(Sci::SCI_SETPRINTCOLOURMODE,
                         choice.UseColor ? Sci::SC_PRINT_COLOURONWHITE : Sci::SC_PRINT_BLACKONWHITE);
    hidden.setTabWidth(editor.tabWidth());
    hidden.setMarginType(kLineNumberMargin, QsciScintilla::NumberMargin);
    // Any width shows them: the printout sizes the numbers itself.
    hidden.setMarginWidth(kLineNumberMargin, choice.LineNumbers ? 1 : 0);
    // Attaching a document gives it the attaching editor's line end mode:
    // the visible editor's own keeps Enter as it was.
    hidden.setEolMode(editor.eolMode());
    hidden.setDocument(editor.document());
  }
  ~SharedDocument() { hidden_.setDocument(QsciDocument()); }
  SharedDocument(const SharedDocument&) = delete;
  SharedDocument& operator=(const SharedDocument&) = delete;

private:
  QsciScintilla& hidden_;
};

DocumentPrinter::DocumentPrinter() : QsciPrinter(HighResolution), hidden_(std::make_unique<QsciScintilla>()) {
  hidden_->setObjectName("PrintEditor");
  hidden_->setUtf8(true);
  for (int margin = 1; margin < hidden_->margins(); ++margin) hidden_->setMarginWidth(margin, 0);
  // Underlines of bad words and message marks belong to the screen, not the paper.
  for (int indicator = 0; indicator <= Sci::INDIC_MAX; ++indicator)
    hidden_->SendScintilla(Sci::SCI_INDICSETSTYLE, indicator, Sci::INDIC_HIDDEN);
  SetChoice(choice_);
}

DocumentPrinter::~DocumentPrinter() = default;

void DocumentPrinter::Configure(const PrintChoice& choice, const QString& path) {
  SetChoice(choice);
  header_ = FromUtf8(PrintHeaderText(ToUtf8(path)));
  setDocName(header_);
}

void DocumentPrinter::SetChoice(const PrintChoice& choice) {
  choice_ = choice;
  setWrapMode(choice.WrapLines ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

int DocumentPrinter::CountPages(CssEditor& editor, const PrintChoice& choice) {
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  QPdfWriter standIn(&sink);
  standIn.setResolution(resolution());
  standIn.setPageLayout(pageLayout());
  QPainter painter(&standIn);
  if (!painter.isActive()) return 0;
  const PrintChoice kept = choice_;
  SetChoice(choice);
  int count = 0;
  {
    SharedDocument shared(*hidden_, editor, choice_);
    font_ = editor.EditorFont();
    count = LayOut(painter, RangeToPrint(editor), std::nullopt);
  }
  SetChoice(kept);
  return count;
}

int DocumentPrinter::PrintOn(QPainter& painter, CssEditor& editor, std::optional<PageSpan> pages) {
  SharedDocument shared(*hidden_, editor, choice_);
  font_ = editor.EditorFont();
  const TextRange range = RangeToPrint(editor);
  pageCount_ = LayOut(painter, range, std::nullopt);
  const PageSpan span = pages ? PagesToPrint(pages->First, pages->Last, pageCount_) : PageSpan{1, pageCount_};
  const int copies = supportsMultipleCopies() ? 1 : std::max(1, copyCount());
  for (int copy = 0; copy < copies; ++copy) {
    if (copy > 0 && !newPage()) break;
    LayOut(painter, range, span);
  }
  return pageCount_;
}

// Whole lines: a formatted range runs to the end of the line its end is
// on, so the selection's last line ends the range at its line end.
DocumentPrinter::TextRange DocumentPrinter::RangeToPrint(const CssEditor& editor) const {
  if (!choice_.SelectedBlock || !editor.hasSelectedText()) return {0, hidden_->SendScintilla(Sci::SCI_GETLENGTH)};
  int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
  editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  const LineSpan lines = SelectedLines(lineFrom, lineTo, indexTo);
  return {hidden_->SendScintilla(Sci::SCI_POSITIONFROMLINE, lines.First),
          hidden_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, lines.Last)};
}

int DocumentPrinter::LayOut(QPainter& painter, TextRange range, std::optional<PageSpan> drawn) {
  QsciScintilla& hidden = *hidden_;
  hidden.SendScintilla(Sci::SCI_SETPRINTMAGNIFICATION, magnification());
  hidden.SendScintilla(Sci::SCI_SETPRINTWRAPMODE, long(wrapMode()));
  const QRect page(0, 0, painter.device()->width(), painter.device()->height());
  bool drewPage = false;
  int laidOut = 0;
  // An empty text still makes one page, with its header and footer.
  for (long position = range.Start; laidOut == 0 || position < range.End;) {
    if (drawn && laidOut >= drawn->Last) break;
    const int number = ++laidOut;
    const bool draw = drawn && number >= drawn->First;
    if (draw && drewPage && !newPage()) break;
    drewPage = drewPage || draw;
    QRect area = page;
    formatPage(painter, draw, area, number);
    if (position >= range.End) break;
    const long next = hidden.SendScintilla(Sci::SCI_FORMATRANGE, draw ? 1UL : 0UL, &painter, area, position, range.End);
    if (next <= position) break;  // nothing fits on a page: stop rather than loop
    position = next;
  }
  return laidOut;
}

void DocumentPrinter::formatPage(QPainter& painter, bool drawing, QRect& area, int page) {
  const QRect line = area;
  if (choice_.HeaderAndPageNumber) {
    const QFontMetrics metrics(font_, painter.device());
    const int lineHeight = metrics.height();
    const int reserved = lineHeight + lineHeight / 2;
    // A page too small for them keeps its room for the text.
    if (area.height() > 4 * reserved) {
      if (drawing) {
        painter.save();
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(QRect(line.left(), line.top(), line.width(), lineHeight), Qt::AlignCenter,
                         metrics.elidedText(header_, Qt::ElideMiddle, line.width()));
        painter.drawText(QRect(line.left(), line.bottom() + 1 - lineHeight, line.width(), lineHeight),
                         Qt::AlignCenter, FromUtf8(PageFooterText(page, pageCount_)));
        painter.restore();
      }
      area.setTop(area.top() + reserved);
      area.setBottom(area.bottom() - reserved);
    }
  }
  const int margin = MillimetresToDots(choice_.LeftMargin, painter.device()->logicalDpiX());
  area.setLeft(area.left() + std::min(margin, area.width() / 2));
}

}  // namespace stylewick
