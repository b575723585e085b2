/*
 * Puts a labelled level combo above the messages panel and keeps the two in step. A choice in the
 * combo sets the panel's level and emits outputLevelChanged. SetOutputLevel only moves the combo,
 * and the combo's handler then updates the panel.
 */
#include "editor/app/messages_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/app/messages_panel.h"

namespace stylewick {

MessagesPage::MessagesPage(MessagesPanel* panel, QWidget* parent)
    : QWidget(parent), panel_(panel), levels_(new QComboBox) {
  levels_->setObjectName("OutputLevel");
  levels_->setAccessibleName(tr("Message levels shown"));
  levels_->addItems({tr("Errors"), tr("Errors and warnings"), tr("Errors, warnings and hints"),
                     tr("Errors, warnings, hints and notes")});
  // Not Alt+S: that opens the Search menu.
  auto* label = new QLabel(tr("Sh&ow:"));
  label->setBuddy(levels_);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addWidget(label);
  bar->addWidget(levels_);
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(panel_, 1);
  // Set before the connect below, so this first sync does not run the handler or emit
  // outputLevelChanged.
  levels_->setCurrentIndex(panel_->OutputLevel());
  connect(levels_, &QComboBox::currentIndexChanged, this, [this](int level) {
    // Index -1 appears when the combo is emptied; a level equal to the panel's needs no refill and
    // no signal.
    if (level < 0 || level == panel_->OutputLevel()) return;
    panel_->SetOutputLevel(level);
    emit outputLevelChanged(level);
  });
}

void MessagesPage::SetOutputLevel(int outputLevel) {
  // Clamped to the four entries: for example 7 selects index 3 and -2 selects index 0.
  levels_->setCurrentIndex(std::clamp(outputLevel, 0, 3));  // the choice sets the panel
}

}  // namespace stylewick
