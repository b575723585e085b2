/*
 * Builds the full preview panel: a toolbar row with a drop-down button for the preview tasks menu
 * and a labelled "Preview file" list, above a PreviewView that takes the remaining height. When
 * the user picks a list entry, its index is passed on as fileEntryChosen. ShowFileList rebuilds
 * the entries, and the constructor calls it with no file, so the list starts with only the
 * generator entry.
 */
#include "editor/app/full_preview_panel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/app/preview_view.h"

namespace stylewick {

FullPreviewPanel::FullPreviewPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("FullPreviewPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A row that shrinks with the panel, so the list stays in reach when the
  // preview stands beside the text.
  auto* bar = new QWidget(this);
  bar->setObjectName("FullPreviewToolbar");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  tasks_ = new QToolButton(bar);
  tasks_->setText(tr("All preview tasks"));
  tasks_->setAccessibleName(tr("All preview tasks"));
  tasks_->setToolTip(tr("All preview tasks"));
  tasks_->setIcon(QIcon::fromTheme("document-preview", QIcon::fromTheme("view-preview")));
  // Without a themed icon the button shows its text instead, so it never appears blank.
  tasks_->setToolButtonStyle(tasks_->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  tasks_->setPopupMode(QToolButton::InstantPopup);
  tasks_->setAutoRaise(true);
  row->addWidget(tasks_);
  auto* label = new QLabel(tr("Preview file"), bar);
  row->addWidget(label);
  files_ = new QComboBox(bar);
  files_->setObjectName("PreviewFileList");
  files_->setAccessibleName(tr("Preview file"));
  files_->setMinimumContentsLength(8);
  files_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  label->setBuddy(files_);
  // Stretch 1 lets the list take the row's spare width while its minimum contents length keeps it
  // narrow when the panel shrinks.
  row->addWidget(files_, 1);
  view_ = new PreviewView(tr("Full preview"), this);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);
  connect(files_, &QComboBox::activated, this, &FullPreviewPanel::fileEntryChosen);
  ShowFileList({}, true);
}

void FullPreviewPanel::SetTasksMenu(QMenu* menu) { tasks_->setMenu(menu); }

void FullPreviewPanel::ShowFileList(const QString& previewFile, bool generate) {
  // The blocker silences the list's own signals while it is cleared and refilled.
  const QSignalBlocker quiet(files_);
  files_->clear();
  files_->addItem(tr("Preview generator"));
  if (!previewFile.isEmpty()) {
    files_->addItem(QFileInfo(previewFile).fileName());
    files_->setItemData(1, previewFile, Qt::ToolTipRole);
  }
  // With "/site/a.html" and generate false, entry 1 "a.html" (full path as its tooltip) is
  // selected; with an empty path or generate true, entry 0 is.
  files_->setCurrentIndex(generate || previewFile.isEmpty() ? 0 : 1);
}

}  // namespace stylewick
