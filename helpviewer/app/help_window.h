#pragma once
// The help viewer's main window: the page in the centre, the status bar,
// "help.cfg" read at start and written at close, and the requests of the
// command line and of other programs (kinds 0-4), which share one type.

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpviewer/core/fulltext_matcher.h"
#include "helpviewer/core/help_content.h"
#include "helpviewer/core/help_history.h"
#include "helpviewer/core/help_paths.h"
#include "helpviewer/core/help_request.h"
#include "helpviewer/core/help_settings.h"
#include "services/instance_message.h"

namespace stylewick {

// The viewer's single-instance name, byte for byte (odd bracket included).
inline constexpr char kViewerInstanceName[] = "PAGEWICK [{068C48B0-6550-40F9-A625-9C43F21C322D]]";

class AddressToolbar;
class CustomLinksToolbar;
class DialogService;
class HelpPageView;
class PagePrinter;
class NavigationDock;
class NavigationToolbar;
class HelpStatusBar;
class LocalChannelServer;

// The toolbar and dock layout lies in "help.cfg" under this section and key.
inline constexpr const char* kLayoutSection = "HSLayout";
inline constexpr const char* kLayoutKey = "HSState";

class HelpWindow : public QMainWindow {
  Q_OBJECT

public:
  // Reads the content files and "help.cfg"; the view is laid out in the centre.
  // Without dialogs the real ones are used.
  HelpWindow(HelpPaths paths, std::unique_ptr<HelpPageView> view, DialogService* dialogs = nullptr,
             QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Does what the request asks; false (and a status-bar notice) when it is refused.
  bool Act(const HelpRequest& request);
  bool ActOnArguments(const std::vector<std::string>& arguments);
  // A later start's command line, program path dropped, as if given here.
  bool ActOnForward(const InstanceMessage& message);
  // Listens for requests of other programs under the viewer's caption; false
  // (the reason as a notice) when it cannot.
  bool ListenForRequests();

  // The start page: "DefaultPage" resolved, else "about:blank".
  std::string StartPage() const;
  void ShowAddress(const std::string& address);
  void IndexSearch(const std::string& query);
  void WebSearch(const std::string& query);

  HelpPageView& View() { return *view_; }
  HelpStatusBar& Status() { return *status_; }
  NavigationDock& Navigation() { return *dock_; }
  NavigationToolbar& NavigationBar() { return *toolbar_; }
  AddressToolbar& AddressBar() { return *address_; }
  CustomLinksToolbar& CustomLinks() { return *customLinks_; }
  HelpContent& Content() { return content_; }
  HelpHistory& History() { return history_; }
  HelpSettings& Settings() { return settings_; }
  DialogService& Dialogs() { return *dialogs_; }
  PagePrinter& Printing() { return *printer_; }

  // Writes "help.cfg" and the content files (also done at close).
  void SaveState();

signals:
  // A page has been shown (after the history took it).
  void PageShown();
  void HistoryChanged();

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // A settings file that cannot be read adds to problems.
  void ReadSettings(std::vector<std::string>& problems);
  // "Images": icon size and captions under the images, on every toolbar.
  void ApplyToolbarLook();
  void WriteSettings();
  void PageLoaded();
  // Act without coming forward.
  bool CarryOut(const HelpRequest& request);
  void ConnectTabs();
  void OpenHit(const QString& file, const QString& phrase, const FulltextOptions& options);

  std::unique_ptr<DialogService> ownDialogs_;
  DialogService* dialogs_;
  HelpContent content_;
  HelpSettings settings_;
  HelpHistory history_;
  std::unique_ptr<HelpPageView> view_;
  HelpStatusBar* status_;
  NavigationDock* dock_;
  NavigationToolbar* toolbar_;
  AddressToolbar* address_;
  CustomLinksToolbar* customLinks_;
  PagePrinter* printer_;
  LocalChannelServer* server_ = nullptr;
  // The full-text hit being opened: its phrase is marked once it has loaded.
  struct PendingHighlight {
    QString file;
    QString phrase;
    FulltextOptions options;
  };
  std::optional<PendingHighlight> highlight_;
};

}  // namespace stylewick
