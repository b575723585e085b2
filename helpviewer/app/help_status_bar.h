#pragma once
// The viewer's status bar: panel 0 the load progress, panel 1 the location,
// panel 2 the full-text search, panel 3 the page's file type with its icon,
// and a progress bar while a page loads. Notices show over the panels.

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace stylewick {

// n + " %" with n = round(position * 100 / maximum); "Complete" when n or
// the maximum is 0.
QString ProgressText(int position, int maximum);

class HelpStatusBar : public QStatusBar {
  Q_OBJECT

public:
  explicit HelpStatusBar(QWidget* parent = nullptr);

  void ShowProgress(int position, int maximum);
  void LoadEnded();
  void ShowLocation(const QString& location);
  void ShowSearch(const QString& text);
  // The type of the file a location shows, by name; empty for web pages.
  void ShowFileType(const QString& localFile);
  // For a few seconds, over the panels.
  void ShowNotice(const QString& text);

  QString PanelText(int panel) const;

private:
  QLabel* panels_[4];
  QLabel* typeIcon_;
  QProgressBar* progress_;
};

}  // namespace stylewick
