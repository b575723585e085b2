#include "editor/app/status_summary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace stylewick {

namespace {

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
  Show({}, {});
}

void StatusSummary::Show(const TCssErrorBuffer::Counts& counts, const std::string& summary) {
  const int values[] = {counts.errors, counts.warnings, counts.hints, counts.notes};
  for (int level = 0; level < 4; ++level) {
    const QString text = QString::number(values[level]) + " " + kCountNames[level];
    buttons_[size_t(level)]->setText(text + (level < 3 ? "," : ""));
    buttons_[size_t(level)]->setAccessibleName(text);
  }
  text_ = QString::fromUtf8(summary.data(), qsizetype(summary.size()));
  // What follows the four counts: "L characters, T ms".
  int cut = 0;
  for (int k = 0; k < 4 && cut >= 0; ++k) cut = text_.indexOf(", ", cut) >= 0 ? text_.indexOf(", ", cut) + 2 : -1;
  rest_->setText(cut > 0 ? text_.mid(cut) : QString());
}

}  // namespace stylewick
