#pragma once
// The tab strip over the text editor: one tab per document, the caption of a
// modified document in bold dark red, and a close button on the selected tab.

#include <QTabBar>

class QAction;
class QToolButton;

namespace stylewick {

class DocumentTabs : public QTabBar {
  Q_OBJECT
public:
  explicit DocumentTabs(QWidget* parent = nullptr);

  // The caption, with the icon of a file of that name.
  void SetCaption(int index, const QString& caption);
  void SetModified(int index, bool modified);
  bool IsModified(int index) const;
  // The close button's look follows the "Close" action.
  void SetCloseEnabled(bool enabled);
  // The selected tab's close button; null without tabs.
  QToolButton* CloseButton() const;
  // Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp, cycling through the tabs.
  QAction* NextTabAction() const { return next_; }
  QAction* PreviousTabAction() const { return previous_; }
  void SelectNeighbour(int step);

signals:
  void closeRequested();

protected:
  void paintEvent(QPaintEvent* event) override;
  QSize tabSizeHint(int index) const override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;

private:
  void ShowCloseButtonOnSelected();

  bool closeEnabled_ = true;
  QAction* next_;
  QAction* previous_;
};

}  // namespace stylewick
