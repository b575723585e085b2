#include "editor/app/completion_popup.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace stylewick {

CompletionPopup::CompletionPopup(QWidget* keyTarget, QWidget* parent)
    : QFrame(parent, Qt::Popup), keyTarget_(keyTarget), title_(new QLabel(this)), list_(new QListView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(list_);
}
void CompletionPopup::SetRows(const std::vector<CompletionRow>&, const std::vector<int>&) {}
void CompletionPopup::SetTitle(const QString& title) { title_->setText(title); }
void CompletionPopup::SetShowSwatches(bool) {}
void CompletionPopup::SetResizable(bool) {}
void CompletionPopup::ShowAt(const QPoint& global, int) { move(global); show(); }
int CompletionPopup::CurrentRow() const { return -1; }
int CompletionPopup::ShownCount() const { return 0; }
void CompletionPopup::keyPressEvent(QKeyEvent* event) { QFrame::keyPressEvent(event); }
void CompletionPopup::hideEvent(QHideEvent* event) { QFrame::hideEvent(event); }

}  // namespace stylewick
