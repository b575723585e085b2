#pragma once
// The previews: "Preview stylesheet", "Select preview file", "Refresh
// internal preview", "Live preview", the Preview menu's choices, the full
// preview with its "Preview file" list, the editor's page tabs, the
// selector preview and the host page. Pages are built by the editor core and
// written by PreviewFiles; a page shown is refreshed after each analysis
// while live preview is on, at most one load at a time per view.

#include <QObject>
#include <QString>
#include <memory>
#include <set>
#include <string>

#include "editor/app/feature_parts.h"

class QDockWidget;
class QTimer;

namespace stylewick {

class DialogHtmlMessages;
class HtmlMessages;
class DocumentList;
class FullPreviewPanel;
class HtmlEmbedding;
class InfoPanel;
class PageTabs;
class PreviewFiles;
enum class PreviewPageKind;
class PreviewMenu;
class PreviewView;
class QtShellAccess;
class SelectorPreview;
class TCssRoot;
struct PreviewTarget;

class PreviewController : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    DocumentList* Documents = nullptr;
    InfoPanel* Info = nullptr;
    QDockWidget* InfoDock = nullptr;
    QDockWidget* SelectorDock = nullptr;
    SelectorPreview* Selector = nullptr;
    FullPreviewPanel* Panel = nullptr;
    PageTabs* Tabs = nullptr;
    HtmlEmbedding* Pages = nullptr;
  };

  PreviewController(const Parts& parts, QObject* parent = nullptr);
  ~PreviewController() override;

  // "Preview stylesheet" on the configured target.
  void Preview();
  // "Select preview file"; then the preview when asked for.
  bool SelectPreviewFile(bool thenPreview);
  // "Refresh internal preview".
  void RefreshInternalPreview();
  bool Live() const { return live_; }
  PreviewFiles& Files() const { return *files_; }
  PreviewMenu& Menu() const { return *menu_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum Dirty { FullPage = 1, HostPage = 2, RulePage = 4 };

  void ConnectActions();
  void FollowWindow();
  // target: the configured one unless forced; forceGenerate: a generated page
  // when there is no preview file; reveal: the "Info" panel comes forward.
  void ShowPreview(const PreviewTarget& target, bool forceGenerate, bool reveal);
  // The page's path; empty when there is none (told to the user).
  QString WriteFullPage(TCssRoot& document, int index, bool external, bool forceGenerate, HtmlMessages& messages);
  void Schedule(int what);
  void RefreshDue();
  bool TakeDue(int due, int page, bool visible, const PreviewView& view);
  void RefreshFull();
  void RefreshHost();
  void RefreshRule();
  // Whether each view is on screen, so worth a refresh.
  bool FullVisible() const;
  bool HostVisible() const;
  bool RuleVisible() const;
  void ShowFileList();
  void FollowHost();
  void OpenLink(const QString& address);
  void ForgetClosedDocuments();
  // The folder the document's relative addresses start from; empty for none.
  std::string DocumentFolder(int index) const;
  // Writes a page, telling a failure; empty then.
  QString Write(const void* document, PreviewPageKind kind, const std::string& beside, bool external,
                const std::string& page);

  Parts parts_;
  std::unique_ptr<PreviewFiles> files_;
  std::unique_ptr<DialogHtmlMessages> messages_;
  std::unique_ptr<QtShellAccess> shell_;
  PreviewMenu* menu_;
  QTimer* refresh_;
  int dirty_ = 0;
  bool live_ = true;
  bool shown_ = false;
  std::set<const void*> written_;
};

}  // namespace stylewick
