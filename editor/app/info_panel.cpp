/*
 * A tab panel at the bottom that holds the messages, a status log and a full-preview slot. The
 * constructor builds the tabs from the stored configuration and writes changes to the output level
 * back into it. TakeOver, called once the actions and the analysis cycle exist, connects the
 * cycle's signals to the message list and the log. It also hooks up the syntax-check action and
 * the four arrangement actions, whose choice is stored in the configuration. PutFullPreview moves
 * a preview widget into its tab, which is shown or hidden as a whole.
 */
#include "editor/app/info_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "editor/app/analysis_cycle.h"
#include "editor/app/main_actions.h"
#include "editor/app/messages_page.h"
#include "editor/app/messages_panel.h"
#include "editor/core/config/config_values.h"

namespace stylewick {

InfoPanel::InfoPanel(DialogService& dialogs, ConfigurationValues& values, QWidget* parent)
    : QTabWidget(parent), values_(values) {
  messages_ = new MessagesPanel(dialogs);
  messages_->setObjectName("MessagesPanel");
  messages_->SetArrangement(values_.Parser.OutputSorting);
  page_ = new MessagesPage(messages_);
  page_->SetOutputLevel(values_.Lexer.OutputLevel);
  statusLog_ = new QPlainTextEdit;
  statusLog_->setReadOnly(true);
  statusLog_->setObjectName("StatusInfo");
  setDocumentMode(true);
  setTabPosition(QTabWidget::South);
  addTab(page_, tr("Messages"));
  addTab(statusLog_, tr("Status info"));
  fullPreview_ = new QWidget;
  fullPreview_->setObjectName("FullPreviewPage");
  auto* previewLayout = new QVBoxLayout(fullPreview_);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  addTab(fullPreview_, tr("Full preview"));
  // Tab 1 is the status info tab, hidden at start.
  setTabVisible(1, false);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    // Fires whenever the full-preview tab becomes current, whether the user or the code selected
    // it.
    if (widget(index) == fullPreview_) emit fullPreviewChosen();
  });
  connect(page_, &MessagesPage::outputLevelChanged, this, [this](int level) { values_.Lexer.OutputLevel = level; });
}

void InfoPanel::TakeOver(MainActions& actions, AnalysisCycle& cycle) {
  connect(&cycle, &AnalysisCycle::documentShown, messages_, &MessagesPanel::Clear);
  connect(&cycle, &AnalysisCycle::analysed, messages_, &MessagesPanel::Show);
  connect(&cycle, &AnalysisCycle::messagesChanged, messages_, &MessagesPanel::Show);
  connect(&cycle, &AnalysisCycle::logged, statusLog_, &QPlainTextEdit::appendPlainText);
  connect(messages_, &MessagesPanel::positionChosen, &cycle, &AnalysisCycle::ShowPosition);

  connect(actions.Use("actShowErrorInfo"), &QAction::triggered, messages_, &MessagesPanel::ShowBalloon);
  // Brings the messages forward, syncs the editor's text into the document, and then runs the
  // analysis again.
  connect(actions.Use("actCheckSyntax"), &QAction::triggered, this, [this, &cycle] {
    ShowMessages();
    cycle.SyncDocument();
    cycle.ReloadAnalysis();
  });
  auto* arrangements = new QActionGroup(this);
  // The position in this list is the mode number (0 to 3) stored in OutputSorting; the group lets
  // only one of the actions be checked.
  const char* modes[] = {"actMessagesPlainList", "actMessagesBySource", "actMessagesByLevel", "actMessagesByType"};
  for (int mode = 0; mode < 4; ++mode) {
    QAction* action = actions.Use(modes[mode]);
    arrangements->addAction(action);
    actions.Menu("Messages")->addAction(action);
    // Only the action for the stored mode is checked; a stored value outside 0 to 3 leaves none
    // checked.
    action->setChecked(mode == values_.Parser.OutputSorting);
    connect(action, &QAction::triggered, this, [this, mode] {
      values_.Parser.OutputSorting = mode;
      messages_->SetArrangement(mode);
    });
  }
}

void InfoPanel::ShowMessages() {
  // The panel sits in a dock that may be hidden.
  if (QWidget* dock = parentWidget()) dock->show();
  setCurrentWidget(page_);
}

void InfoPanel::ShowOutputLevel(int outputLevel) {
  page_->SetOutputLevel(outputLevel);
  ShowMessages();
}

void InfoPanel::PutFullPreview(QWidget* panel) {
  // A panel that is already here is left alone; one from elsewhere is reparented into this tab's
  // layout.
  if (panel->parentWidget() == fullPreview_) return;
  fullPreview_->layout()->addWidget(panel);
}

void InfoPanel::SetFullPreviewShown(bool shown) {
  const int index = indexOf(fullPreview_);
  // Hiding the tab while it is current switches to the messages first.
  if (!shown && currentIndex() == index) setCurrentWidget(page_);
  setTabVisible(index, shown);
}

bool InfoPanel::FullPreviewShown() const { return isTabVisible(indexOf(fullPreview_)); }

// FullPreviewShown only means the tab exists; visible also requires the panel to be visible and
// the tab to be current.
bool InfoPanel::FullPreviewVisible() const { return isVisible() && currentWidget() == fullPreview_; }

void InfoPanel::ShowFullPreview() {
  // Does nothing while the tab is hidden.
  if (!FullPreviewShown()) return;
  if (QWidget* dock = parentWidget(); dock && !dock->isVisible()) dock->show();
  setCurrentWidget(fullPreview_);
}

}  // namespace stylewick
