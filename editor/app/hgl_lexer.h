#pragma once
// The syntax highlighter of the text editor: a highlighting definition turned
// into editor styles, and a small state machine that styles CSS text line by
// line. The state at the end of every line is kept, so an edit restyles from
// the start of its line and never from the top of the text.

#include <Qsci/qscilexercustom.h>

#include <QFont>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/core/highlight_definition.h"
#include "services/text_util.h"

namespace stylewick {

// The styling itself, free of Qt so that it can be tested on plain text.
class HglStyler {
public:
  struct Style {
    bool Used = false;  // numbers 32 to 39 are the editor's own styles
    ColorValue Foreground = 0;  // resolved: never NoColor
    ColorValue Background = 0;
    int Bits = 0;  // hglstyle bits
    std::string Description;
  };

  // Receives the styles of consecutive runs of text and the state at the end
  // of each line, to be handed back when styling resumes after that line.
  class Sink {
  public:
    virtual ~Sink() = default;
    virtual void Run(size_t length, int style) = 0;
    virtual void LineEnd(int state) = 0;
  };

  static constexpr int kStartState = 0;  // the state before the first line

  explicit HglStyler(const HighlightDefinition& definition);

  // By style number.
  const std::vector<Style>& Styles() const { return styles_; }

  // Styles text from `from`, the start of a line, to at least `to`, starting
  // in state (the state of the line before, or kStartState). text is the
  // whole document, so that the styler can look ahead.
  void StyleText(std::string_view text, size_t from, size_t to, int state, Sink& sink) const;

  // The style of every byte of text, for tests and tools.
  std::vector<uint8_t> StyleAll(std::string_view text) const;

private:
  friend class HglScan;
  enum Context { kItemStart, kSelector, kAttribute, kAtRule, kProperty, kValue, kBlock, kRoot, kContextCount };
  using KeywordMap = std::unordered_map<std::string, int, StringHash, std::equal_to<>>;

  // What the styler uses while it is in one context.
  struct ContextStyles {
    int text = 0;
    int number = 0;
    int comment = 0;
    int string = 0;
    int url = 0;
    int color = 0;
    int important = 0;
    const KeywordMap* keywords = nullptr;
  };

  int AddStyle(const HighlightAttributes& own, ColorValue inheritedForeground, ColorValue inheritedBackground,
               const std::string& description);

  std::vector<Style> styles_;
  std::vector<KeywordMap> keywordMaps_;  // one per range, by index in DFS order
  ContextStyles contexts_[kContextCount];
};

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

// A ColorValue (system colours resolved) as a QColor.
QColor ToQColor(ColorValue color);

}  // namespace stylewick
