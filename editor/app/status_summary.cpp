/*
 * Shows an analysis's counts as four clickable buttons followed by a label with the text length
 * and the time taken. Each button emits levelChosen with its index, 0 for errors through 3 for
 * notes. Show fills the buttons, the label and text_ from the engine's formatting helpers, and
 * ShowAnalysis calls it only for a parsed document.
 */
#include "editor/app/status_summary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "desktop/utf8_text.h"
#include "engine/analysis_summary.h"
#include "engine/document.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

// Indexed by level, so this order must match the buttons_ slots and the levels emitted.
const char* const kCountNames[] = {"errors", "warnings", "hints", "notes"};

}  // namespace

StatusSummary::StatusSummary(QWidget* parent) : QWidget(parent), rest_(new QLabel) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (int level = 0; level < 4; ++level) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(QString("Count_") + kCountNames[level]);
    button->setToolTip(tr("List the messages up to the %1").arg(kCountNames[level]));
    connect(button, &QToolButton::clicked, this, [this, level] { emit levelChosen(level); });
    layout->addWidget(button);
    buttons_[size_t(level)] = button;
  }
  rest_->setObjectName("SummaryRest");
  layout->addWidget(rest_);
  layout->addStretch(1);
  // Empty counts and zeros fill every button and the label at once, so the bar never starts with
  // blank buttons.
  Show({}, 0, 0);
}

void StatusSummary::Show(const TCssErrorBuffer::Counts& counts, size_t textLength, double milliseconds) {
  const std::array<std::string, 4> texts = CountTexts(counts);
  for (size_t level = 0; level < texts.size(); ++level) {
    const QString text = FromUtf8(texts[level]);
    // Only the first three counts get a trailing comma, since the label comes after the last.
    buttons_[level]->setText(text + (level < 3 ? "," : ""));
    buttons_[level]->setAccessibleName(text);
  }
  rest_->setText(FromUtf8(LengthAndTime(textLength, milliseconds)));
  text_ = FromUtf8(AnalysisSummary(counts, textLength, milliseconds));
}

void StatusSummary::ShowAnalysis(const TCssRoot* document, double milliseconds, bool parsed) {
  // A null document or a failed parse returns without changing anything, so the previous summary
  // stays.
  if (document && parsed) Show(document->Messages().CountByLevel(), Utf8Length(document->Source), milliseconds);
}

}  // namespace stylewick
