/*
 * Builds the viewer's status bar from four labelled panels, a file-type icon and a progress bar.
 * Load progress drives panel 0 and the bar, and LoadEnded resets both. Panel 1 shows the location,
 * panel 2 the search totals, and panel 3 the MIME type found from the file name. Notices are timed
 * messages over the panels.
 */
#include "helpviewer/app/help_status_bar.h"

#include <QIcon>
#include <QLabel>
#include <QMimeDatabase>
#include <QProgressBar>
#include <cmath>

namespace stylewick {

namespace {
constexpr int kNoticeMs = 6000;
}

QString ProgressText(int position, int maximum) {
  if (maximum == 0) return QStringLiteral("Complete");
  // Rounded percentage: 37 of 150 gives 24.67, so "25 %". A position under 0.5 % rounds to 0 and
  // shows "Complete".
  const long n = std::lround(double(position) * 100.0 / double(maximum));
  return n == 0 ? QStringLiteral("Complete") : QString::number(n) + " %";
}

HelpStatusBar::HelpStatusBar(QWidget* parent)
    : QStatusBar(parent), typeIcon_(new QLabel(this)), progress_(new QProgressBar(this)) {
  const char* names[4] = {"Progress", "Location", "Search", "File type"};
  for (int k = 0; k < 4; ++k) {
    panels_[k] = new QLabel(this);
    // The icon is added just before panel 3, so it sits to the left of the file-type text.
    if (k == 3) addWidget(typeIcon_);
    panels_[k]->setAccessibleName(names[k]);
    // Only the location panel gets stretch 1, so it takes the spare width.
    addWidget(panels_[k], k == 1 ? 1 : 0);
  }
  panels_[0]->setMinimumWidth(70);
  progress_->setRange(0, 100);
  progress_->setMaximumWidth(150);
  progress_->setAccessibleName("Load progress");
  progress_->hide();
  addPermanentWidget(progress_);
}

void HelpStatusBar::ShowProgress(int position, int maximum) {
  panels_[0]->setText(ProgressText(position, maximum));
  // A maximum of 0 or less still gives the bar a valid 0..100 range.
  progress_->setRange(0, maximum > 0 ? maximum : 100);
  progress_->setValue(position);
  // The bar is shown only while a load is under way: at 100 of 100 it hides again.
  progress_->setVisible(maximum > 0 && position < maximum);
}

void HelpStatusBar::LoadEnded() {
  panels_[0]->setText(ProgressText(0, 0));
  progress_->hide();
}

void HelpStatusBar::ShowLocation(const QString& location) { panels_[1]->setText(location); }
void HelpStatusBar::ShowSearch(const QString& text) { panels_[2]->setText(text); }

void HelpStatusBar::ShowFileType(const QString& localFile) {
  if (localFile.isEmpty()) {
    panels_[3]->clear();
    panels_[3]->setToolTip({});
    typeIcon_->clear();
    return;
  }
  // The type is matched by extension only, so the file is not opened to read its contents.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(localFile, QMimeDatabase::MatchExtension);
  // Falls back to the generic icon name when the theme has no icon for the specific type; with
  // neither, the icon label is cleared.
  const QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  panels_[3]->setText(type.comment());
  panels_[3]->setToolTip(type.name());
  typeIcon_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(16, 16));
}

void HelpStatusBar::ShowNotice(const QString& text) { showMessage(text, kNoticeMs); }

QString HelpStatusBar::PanelText(int panel) const { return panels_[panel]->text(); }

}  // namespace stylewick
