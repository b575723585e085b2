/*
 * Gives preview pages the shared preview profile, turns rule links into the internalLinkClicked
 * signal instead of navigation, and silences the dialogs and console output of the page's scripts.
 */
#include "editor/app/preview_web_page.h"

#include <QWebEngineNewWindowRequest>

#include "editor/app/preview_engine.h"
#include "editor/core/internal_goto_index.h"

namespace stylewick {

PreviewWebPage::PreviewWebPage(QObject* parent) : QWebEnginePage(previewengine::Profile(), parent) {
  // A request nobody opens is dropped: no window appears.
  connect(this, &QWebEnginePage::newWindowRequested, this,
          [this](QWebEngineNewWindowRequest& request) { TakeInternalLink(request.requestedUrl()); });
}

bool PreviewWebPage::TakeInternalLink(const QUrl& url) {
  const QString address = url.toString();
  if (!IsInternalGotoAddress(address.toStdString())) return false;
  emit internalLinkClicked(address);
  return true;
}

bool PreviewWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // Returning false stops the navigation, so the shown page stays where it is after a rule link.
  if (TakeInternalLink(url)) return false;
  return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void PreviewWebPage::javaScriptAlert(const QUrl&, const QString&) {}
// Confirm and prompt answer as if the user cancelled; alerts and console messages are dropped.
bool PreviewWebPage::javaScriptConfirm(const QUrl&, const QString&) { return false; }
bool PreviewWebPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) { return false; }
void PreviewWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) {}

}  // namespace stylewick
