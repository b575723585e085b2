/*
 * Connects a highlighting definition's styler to a QScintilla custom lexer. The constructor copies
 * the definition and builds the styler over that copy. The style queries answer from the styler's
 * style table and fall back to the base class for an index outside the table or marked unused.
 * styleText restarts at the beginning of the line that holds start and seeds the styler with the
 * state saved at the end of the previous line. A local sink writes each styled run and each line's
 * end state into the editor, so a later pass can resume from any line.
 */
#include "editor/app/hgl_lexer.h"

#include <Qsci/qsciscintilla.h>

namespace stylewick {

HglLexer::HglLexer(const HighlightDefinition& definition, QObject* parent)
    : QsciLexerCustom(parent), definition_(definition), styler_(definition_) {
  // Style 0, the front of the table, gives the editor its default foreground and paper, so the
  // table must hold at least one style.
  const HglStyler::Style& root = styler_.Styles().front();
  setDefaultColor(ToQColor(root.Foreground));
  setDefaultPaper(ToQColor(root.Background));
}

const char* HglLexer::language() const { return "CSS"; }

QString HglLexer::description(int style) const {
  const auto& styles = styler_.Styles();
  // A negative index, an index past the table, or an unused style gets an empty description.
  if (style < 0 || size_t(style) >= styles.size() || !styles[size_t(style)].Used) return QString();
  return QString::fromStdString(styles[size_t(style)].Description);
}

QColor HglLexer::defaultColor(int style) const {
  const auto& styles = styler_.Styles();
  if (style < 0 || size_t(style) >= styles.size() || !styles[size_t(style)].Used)
    return QsciLexerCustom::defaultColor(style);
  return ToQColor(styles[size_t(style)].Foreground);
}

QColor HglLexer::defaultPaper(int style) const {
  const auto& styles = styler_.Styles();
  if (style < 0 || size_t(style) >= styles.size() || !styles[size_t(style)].Used)
    return QsciLexerCustom::defaultPaper(style);
  return ToQColor(styles[size_t(style)].Background);
}

QFont HglLexer::defaultFont(int style) const {
  // Starts from the font last given to SetBaseFont and sets only the four attributes from the
  // style's bits; an out-of-range or unused style gets the base font as it is.
  QFont font = baseFont_;
  const auto& styles = styler_.Styles();
  if (style >= 0 && size_t(style) < styles.size() && styles[size_t(style)].Used) {
    const int bits = styles[size_t(style)].Bits;
    font.setBold(bits & hglstyle::Bold);
    font.setItalic(bits & hglstyle::Italic);
    font.setUnderline(bits & hglstyle::Underline);
    font.setStrikeOut(bits & hglstyle::StrikeOut);
  }
  return font;
}

const char* HglLexer::wordCharacters() const {
  return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
}

void HglLexer::SetBaseFont(const QFont& font) {
  baseFont_ = font;
  setDefaultFont(font);
  const auto& styles = styler_.Styles();
  // Each used style gets a font built by defaultFont from the new base font, with its own bold,
  // italic, underline and strike-out.
  for (size_t style = 0; style < styles.size(); ++style)
    if (styles[style].Used) setFont(defaultFont(int(style)), int(style));
}

void HglLexer::styleText(int start, int end) {
  QsciScintilla* edit = editor();
  // Nothing is styled without an attached editor or for an empty or reversed range.
  if (!edit || end <= start) return;
  class ToEditor : public HglStyler::Sink {
  public:
    ToEditor(HglLexer& lexer, QsciScintilla& edit, int line) : lexer_(lexer), edit_(edit), line_(line) {}
    // Each run extends the styling begun at lineStart by length characters, so runs must arrive in
    // text order with no gaps.
    void Run(size_t length, int style) override { lexer_.setStyling(int(length), style); }
    // Stores the state on the current line, then moves on one line, so the line numbers follow the
    // order in which the styler reports line ends.
    void LineEnd(int state) override { edit_.SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line_++, state); }

  private:
    HglLexer& lexer_;
    QsciScintilla& edit_;
    int line_;
  };
  const long length = edit->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  // Reads the document through Scintilla's direct character pointer; the view below covers length
  // bytes.
  const char* text = reinterpret_cast<const char*>(edit->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  const int line = int(edit->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
  const int lineStart = int(edit->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  const int state =
      line > 0 ? int(edit->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1)) : HglStyler::kStartState;
  startStyling(lineStart);
  ToEditor sink(*this, *edit, line);
  // The styler gets the whole text but styles only from lineStart up to end.
  styler_.StyleText(std::string_view(text, size_t(length)), size_t(lineStart), size_t(end), state, sink);
}

}  // namespace stylewick
