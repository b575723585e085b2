#pragma once
// The "Info" panel below the text: the messages of the last analysis under
// their level choice, the "Status info" log and the full preview's page. It
// carries out the commands on the messages ("Show error info", "Check
// syntax", the four arrangements) and keeps their settings. The full
// preview's panel is put into its page by the page tabs.

#include <QTabWidget>

class QPlainTextEdit;

namespace stylewick {

class AnalysisCycle;
class DialogService;
class MainActions;
class MessagesPage;
class MessagesPanel;
struct ConfigurationValues;

class InfoPanel : public QTabWidget {
  Q_OBJECT
public:
  InfoPanel(DialogService& dialogs, ConfigurationValues& values, QWidget* parent = nullptr);

  // Follows the cycle's analyses and log, and carries out the message actions.
  void TakeOver(MainActions& actions, AnalysisCycle& cycle);

  MessagesPanel& Messages() const { return *messages_; }
  MessagesPage& Page() const { return *page_; }
  QPlainTextEdit& StatusLog() const { return *statusLog_; }

  // Shows the messages page, and the panel if it was hidden.
  void ShowMessages();
  // Lists the messages up to outputLevel and shows them.
  void ShowOutputLevel(int outputLevel);

  // The full preview's panel goes into the "Full preview" page.
  void PutFullPreview(QWidget* panel);
  // The page's tab shows or goes (the panel stands beside the editor);
  // "Messages" is shown when it goes.
  void SetFullPreviewShown(bool shown);
  bool FullPreviewShown() const;
  // The panel is visible and its current page is "Full preview".
  bool FullPreviewVisible() const;
  // Shows the panel and its "Full preview" page (when that page is there).
  void ShowFullPreview();

signals:
  // The user switched to the "Full preview" page.
  void fullPreviewChosen();

private:
  ConfigurationValues& values_;
  MessagesPanel* messages_;
  MessagesPage* page_;
  QPlainTextEdit* statusLog_;
  QWidget* fullPreview_;
};

}  // namespace stylewick
