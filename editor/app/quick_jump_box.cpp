/*
 * Fills a combo box with one entry per item from QuickJumpEntries, each carrying its node id as
 * data, and turns a pick by the user into nodeChosen. Show refills the list only when the entries
 * differ from those last shown. Both Show and SelectNode set the current entry without emitting
 * anything.
 */
#include "editor/app/quick_jump_box.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "desktop/utf8_text.h"
#include "editor/app/navigator_panel.h"
#include "editor/core/navigator_tree.h"
#include "engine/document.h"

namespace stylewick {

namespace {

constexpr int kEntryImage = navimage::Import;  // every entry shows image 3
constexpr int kMinimumCharacters = 30;         // long selectors do not widen the toolbar

}  // namespace

QuickJumpBox::QuickJumpBox(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  label_ = new QLabel(" Jump to:", this);
  combo_ = new QComboBox(this);
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo_->setMinimumContentsLength(kMinimumCharacters);
  layout->addWidget(label_);
  layout->addWidget(combo_, 1);
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    bool ok = false;
    // An entry whose data gives no readable id, or a negative one, is ignored.
    int id = combo_->itemData(index).toInt(&ok);
    if (ok && id >= 0) emit nodeChosen(id);
  });
}

void QuickJumpBox::Show(const TCssRoot* document) {
  std::vector<QuickJumpEntry> entries;
  if (document) entries = QuickJumpEntries(*document);
  // Most keystrokes change no rule: filling the list again would cost more than the analysis.
  if (entries != shown_) {
    combo_->clear();
    const QIcon icon = NavigatorIcon(kEntryImage);
    for (const QuickJumpEntry& entry : entries) combo_->addItem(icon, FromUtf8(entry.Text), entry.NodeId);
    shown_ = std::move(entries);
  }
  // This runs even when the list is kept, so no entry stays chosen after Show.
  combo_->setCurrentIndex(-1);
}

// findData gives -1 for an id with no entry, which clears the choice just as a negative id does.
void QuickJumpBox::SelectNode(int id) { combo_->setCurrentIndex(id < 0 ? -1 : combo_->findData(id)); }

}  // namespace stylewick
