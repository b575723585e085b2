#pragma once
// The "Info" panel below the text: the messages of the last analysis under
// their level choice, the "Status info" log and the full preview's page. It
// carries out the commands on the messages ("Show error info", "Check
// syntax", the four arrangements) and keeps their settings.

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

private:
  ConfigurationValues& values_;
  MessagesPanel* messages_;
  MessagesPage* page_;
  QPlainTextEdit* statusLog_;
};

}  // namespace stylewick
