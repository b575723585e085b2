#pragma once
// The syntax highlighter of the text editor: the editor's lexer over the
// styler of a highlighting definition (editor/core/hgl_styler.h). It gives
// the styles their colours and fonts, and keeps the styler's state at the
// end of every line in the editor, so an edit restyles from its line on.

#include <Qsci/qscilexercustom.h>

#include <QFont>

#include "desktop/qt_color.h"
#include "editor/core/hgl_styler.h"
#include "editor/core/highlight_definition.h"

namespace stylewick {

class HglLexer : public QsciLexerCustom {
  Q_OBJECT
public:
  explicit HglLexer(const HighlightDefinition& definition, QObject* parent = nullptr);

  using QsciLexerCustom::defaultColor;
  using QsciLexerCustom::defaultFont;
  using QsciLexerCustom::defaultPaper;

  const char* language() const override;
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  QFont defaultFont(int style) const override;
  const char* wordCharacters() const override;
  void styleText(int start, int end) override;

  // The editor font; each style adds its bold, italic and underline.
  void SetBaseFont(const QFont& font);

  const HighlightDefinition& Definition() const { return definition_; }
  const HglStyler& Styler() const { return styler_; }

private:
  HighlightDefinition definition_;
  HglStyler styler_;
  QFont baseFont_;
};

}  // namespace stylewick
