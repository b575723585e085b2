#include "editor/app/full_preview_panel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/app/preview_view.h"

namespace stylewick {

FullPreviewPanel::FullPreviewPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("FullPreviewPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setObjectName("FullPreviewToolbar");
  bar->setIconSize({16, 16});
  tasks_ = new QToolButton(bar);
  tasks_->setText(tr("All preview tasks"));
  tasks_->setAccessibleName(tr("All preview tasks"));
  tasks_->setIcon(QIcon::fromTheme("document-preview"));
  tasks_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tasks_->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(tasks_);
  bar->addSeparator();
  auto* label = new QLabel(tr("Preview file") + ' ', bar);
  bar->addWidget(label);
  files_ = new QComboBox(bar);
  files_->setObjectName("PreviewFileList");
  files_->setAccessibleName(tr("Preview file"));
  files_->setMinimumContentsLength(12);
  files_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  label->setBuddy(files_);
  bar->addWidget(files_);
  view_ = new PreviewView(tr("Full preview"), this);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);
  connect(files_, &QComboBox::activated, this, &FullPreviewPanel::fileEntryChosen);
  ShowFileList({}, true);
}

void FullPreviewPanel::SetTasksMenu(QMenu* menu) { tasks_->setMenu(menu); }

void FullPreviewPanel::ShowFileList(const QString& previewFile, bool generate) {
  const QSignalBlocker quiet(files_);
  files_->clear();
  files_->addItem(tr("Preview generator"));
  if (!previewFile.isEmpty()) {
    files_->addItem(QFileInfo(previewFile).fileName(), previewFile);
    files_->setItemData(1, previewFile, Qt::ToolTipRole);
  }
  files_->setCurrentIndex(generate || previewFile.isEmpty() ? 0 : 1);
}

}  // namespace stylewick
