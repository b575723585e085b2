/*
 * Runs one parse of a stylesheet and collects its reports with their levels, its time and its
 * message counts. AnalyseText clears the document's messages, and BorrowedHooks takes the
 * document's own report and after-read hooks away. It then installs handlers that store reports
 * through RecordMessage and note whether the parse succeeded. When the inner scope closes the
 * original hooks come back, and only after that are the messages counted.
 */
#include "engine/analysis.h"

#include <utility>

#include "engine/document.h"

namespace stylewick {

namespace {

// Lends the document's hooks to one analysis and gives them back however it ends.
class BorrowedHooks {
public:
  // std::exchange leaves both hooks empty and keeps the old ones until the destructor.
  explicit BorrowedHooks(TCssRoot& document)
      : document_(document),
        parserError_(std::exchange(document.OnParserError, nullptr)),
        afterRead_(std::exchange(document.OnAfterRead, nullptr)) {}
  // This runs on every way out of the scope, an exception from Parse included.
  ~BorrowedHooks() {
    document_.OnParserError = std::move(parserError_);
    document_.OnAfterRead = std::move(afterRead_);
  }
  BorrowedHooks(const BorrowedHooks&) = delete;
  BorrowedHooks& operator=(const BorrowedHooks&) = delete;

private:
  TCssRoot& document_;
  TCustomCssRoot::ParserErrorEvent parserError_;
  TCustomCssRoot::AfterReadEvent afterRead_;
};

}  // namespace

void RecordMessage(TCssErrorBuffer& messages, const LevelTable& levels, int32_t position, MessageSource source,
                   const std::string& text, MessageType type) {
  TCssErrorHolder& m = messages.Add();
  m.Position = position;
  m.Type = type;
  m.Text = text;
  m.Level = levels.Get(type);
  m.Source = source;
}

double AnalysisClock::ElapsedMilliseconds() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

AnalysisResult AnalyseText(TCssRoot& document, const std::string& text, const LevelTable& levels) {
  AnalysisResult result;
  document.Messages().Clear();
  AnalysisClock clock;
  {
    BorrowedHooks hooks(document);
    document.OnParserError = [&document, &levels](TCustomCssRoot&, int32_t position, MessageSource source,
                                                  const std::string& message, MessageType type) {
      RecordMessage(document.Messages(), levels, position, source, message, type);
    };
    document.OnAfterRead = [&result](TCustomCssRoot&, bool success) { result.Parsed = success; };
    // Offsets start at 0, so report positions are byte offsets into text.
    document.PositionOffset = 0;
    document.Parse(text);
  }
  result.Milliseconds = clock.ElapsedMilliseconds();
  result.Counts = document.Messages().CountByLevel();
  return result;
}

}  // namespace stylewick
