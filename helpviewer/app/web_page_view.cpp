/*
 * Wraps a QWebEngineView behind the HelpPageView interface the help window uses. Every view shares
 * one profile built on first use, and each view gets a page that drops console messages and keeps
 * new-window links in the same view. Navigation, history and title calls go straight to the
 * engine. Link and text queries run JavaScript and answer through callbacks later, and printing
 * reports back through a one-shot connection. unplaced_ owns the view until a window reparents it.
 */
#include "helpviewer/app/web_page_view.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

namespace stylewick {

namespace {

// Built once, on the first call. A profile made with only a parent has no storage name, so it is
// off the record.
QWebEngineProfile* HelpProfile() {
  // Owned by the application object, so it outlives every page.
  static QWebEngineProfile* profile = [] {
    auto* made = new QWebEngineProfile(QCoreApplication::instance());
    QWebEngineSettings* settings = made->settings();
    // Lets local help pages load remote resources, and shows the engine's error page for a failed
    // load.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    return made;
  }();
  return profile;
}

// Script errors of pages go nowhere; a link meant for a new window opens here.
class HelpWebPage : public QWebEnginePage {
public:
  using QWebEnginePage::QWebEnginePage;

protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
  // Returning this page makes a link aimed at a new window load into the current page instead.
  QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

}  // namespace

WebPageView::WebPageView(QObject* parent) : HelpPageView(parent), view_(new QWebEngineView) {
  // The new view has no parent yet, so unplaced_ owns it until a layout reparents it.
  unplaced_.reset(view_);
  // The page is a child of the view, so it is deleted along with the view.
  view_->setPage(new HelpWebPage(HelpProfile(), view_));
  view_->setAccessibleName("Page");
  connect(view_, &QWebEngineView::loadStarted, this, &HelpPageView::LoadStarted);
  connect(view_, &QWebEngineView::loadProgress, this, &HelpPageView::LoadProgress);
  // The engine may report false for pages that did load; the page is shown either way.
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool) { emit LoadFinished(); });
}

WebPageView::~WebPageView() {
  // Once a window holds the view as a child, Qt deletes it through that parent; releasing here
  // prevents a second delete. A view that was never placed is deleted by unplaced_.
  if (view_->parent()) unplaced_.release();
}

QWidget* WebPageView::Widget() { return view_; }
void WebPageView::Navigate(const QUrl& url) { view_->load(url); }
void WebPageView::Back() { view_->back(); }
void WebPageView::Forward() { view_->forward(); }
void WebPageView::Reload() { view_->reload(); }
void WebPageView::Stop() { view_->stop(); }
bool WebPageView::CanGoBack() const { return view_->history()->canGoBack(); }
bool WebPageView::CanGoForward() const { return view_->history()->canGoForward(); }
QUrl WebPageView::Location() const { return view_->url(); }
QString WebPageView::Title() const {
  // The engine names an untitled page by its address.
  const QString title = view_->title();
  return title == view_->url().toString() || title == view_->url().toDisplayString() ? QString() : title;
}

void WebPageView::RequestLinks(LinksHandler handler) {
  const QString script = QStringLiteral(
      "JSON.stringify(Array.from(document.links).map(a => [a.innerText.trim(), a.href]))");
  // The engine answers later on the event loop, so the handler runs after this call returns. The
  // script yields a JSON text of [caption, href] pairs, and a.href is already absolute. A result
  // that is not JSON parses to an empty array and hands over no links.
  view_->page()->runJavaScript(script, [handler = std::move(handler)](const QVariant& result) {
    std::vector<PageLink> links;
    for (const QJsonValue& row : QJsonDocument::fromJson(result.toString().toUtf8()).array()) {
      const QJsonArray pair = row.toArray();
      links.push_back({pair.at(0).toString(), pair.at(1).toString()});
    }
    handler(std::move(links));
  });
}

void WebPageView::RequestBodyText(TextHandler handler) {
  RunScript(QStringLiteral("document.body ? document.body.innerText : ''"), std::move(handler));
}

void WebPageView::RunScript(const QString& script, TextHandler handler) {
  view_->page()->runJavaScript(script, [handler = std::move(handler)](const QVariant& result) {
    // A null handler simply drops the result.
    if (handler) handler(result.toString());
  });
}

void WebPageView::Print(QPrinter& printer, std::function<void(bool)> done) {
  // The connection lives in a shared_ptr so the lambda can disconnect itself after the first
  // printFinished; a later Print then triggers only its own callback.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(view_, &QWebEngineView::printFinished, this, [connection, done = std::move(done)](bool ok) {
    disconnect(*connection);
    if (done) done(ok);
  });
  view_->print(&printer);
}

}  // namespace stylewick
