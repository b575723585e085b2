/*
 * Hosts one preview's browser in a stacked layout behind a note label, and loads page files into
 * it one at a time. Load either starts a load or parks the path in waiting_. OnLoadFinished
 * restores the scroll position when the same address came back, marks the highlighted element
 * through kMarkScript, and then starts the parked path. SetHighlight marks at once only when no
 * load is running.
 */
#include "editor/app/preview_view.h"

#include <QLabel>
#include <QStackedLayout>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <utility>

#include "editor/app/preview_engine.h"
#include "editor/app/preview_web_page.h"

namespace stylewick {

namespace {

// Takes the mark off the element that had it and puts it on every element
// with the id; the element's own inline values come back when it loses it.
const char* const kMarkScript = R"JS(
(function (id, scroll) {
  for (const e of document.querySelectorAll('[data-stylewick-mark]')) {
    e.style.paddingLeft = e.dataset.stylewickPadding;
    e.style.borderLeft = e.dataset.stylewickBorder;
    delete e.dataset.stylewickMark;
  }
  if (!id) return 0;
  const found = document.querySelectorAll('[id="' + CSS.escape(id) + '"]');
  for (const e of found) {
    e.dataset.stylewickPadding = e.style.paddingLeft;
    e.dataset.stylewickBorder = e.style.borderLeft;
    e.dataset.stylewickMark = '1';
    e.style.paddingLeft = '10px';
    e.style.borderLeft = 'blue 5px solid';
  }
  if (scroll && found.length) found[0].scrollIntoView();
  return found.length;
})(%1, %2)
)JS";

// Makes a single-quoted script literal: backslashes are doubled first, so the escapes added after
// them stay single; for example a'b becomes 'a\'b'.
QString JsString(const QString& text) {
  QString quoted = text;
  quoted.replace('\\', "\\\\").replace('\'', "\\'").replace('\n', "\\n").replace('\r', "\\r");
  return '\'' + quoted + '\'';
}

}  // namespace

PreviewView::PreviewView(const QString& accessibleName, QWidget* parent) : QWidget(parent) {
  setAccessibleName(accessibleName);
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  note_ = new QLabel(tr("The preview shows here."), this);
  note_->setAlignment(Qt::AlignCenter);
  note_->setAccessibleName(accessibleName);
  stack_->addWidget(note_);
}

bool PreviewView::EnsureView() {
  if (view_) return true;
  if (!previewengine::Enabled()) {
    note_->setText(tr("The preview is not available in this process."));
    return false;
  }
  view_ = new QWebEngineView(this);
  view_->setAccessibleName(accessibleName());
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  page_ = new PreviewWebPage(view_);
  view_->setPage(page_);
  connect(page_, &PreviewWebPage::internalLinkClicked, this, &PreviewView::internalLinkClicked);
  connect(page_, &QWebEnginePage::loadFinished, this, &PreviewView::OnLoadFinished);
  // This blank page finishes loading with loading_ still false, and OnLoadFinished ignores it.
  page_->setHtml("<html><body></body></html>");
  stack_->addWidget(view_);
  stack_->setCurrentWidget(view_);
  return true;
}

void PreviewView::Load(const QString& path) {
  if (!EnsureView()) return;
  if (loading_) {
    // Only the latest path waits: one asked for earlier and not yet started is dropped.
    waiting_ = path;
    return;
  }
  StartLoad(path);
}

void PreviewView::StartLoad(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(path);
  // The scroll position is kept only when the same file is loaded again, and it is read before the
  // load replaces the page.
  keepScroll_ = url == shown_;
  if (keepScroll_) scroll_ = page_->scrollPosition();
  shown_ = url;
  loading_ = true;
  page_->load(url);
}

// The engine reports some good loads as failed, so the flag is not read.
void PreviewView::OnLoadFinished() {
  if (!loading_) return;  // the blank first page
  loading_ = false;
  ++loads_;
  if (keepScroll_)
    page_->runJavaScript(QString("window.scrollTo(%1, %2)").arg(scroll_.x()).arg(scroll_.y()),
                         QWebEngineScript::ApplicationWorld);
  // A page reloaded at its old place is not scrolled to the highlight; a new page is.
  Mark(!keepScroll_);
  emit loaded();
  // waiting_ is cleared before the next load starts, so the path is not loaded twice.
  if (!waiting_.isEmpty()) StartLoad(std::exchange(waiting_, QString()));
}

void PreviewView::SetHighlight(const QString& elementId) {
  if (elementId == highlight_) return;
  highlight_ = elementId;
  // During a load, the new id is marked by OnLoadFinished instead.
  if (page_ && !loading_) Mark(true);
}

void PreviewView::Mark(bool scroll) {
  page_->runJavaScript(QString(kMarkScript).arg(JsString(highlight_), scroll ? "true" : "false"),
                       QWebEngineScript::ApplicationWorld);
}

}  // namespace stylewick
