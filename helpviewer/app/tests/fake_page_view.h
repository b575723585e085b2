/*
 * Keeps a history of visited URLs with a position index. Navigate drops any forward entries before
 * appending, and Back and Forward only move the index. Every load counts in loads_ and emits
 * LoadStarted, LoadProgress(50) and LoadFinished before returning. Scripts and printers passed in
 * are recorded for tests, and the callbacks for links, text, scripts and printing run before the
 * call returns.
 */
#pragma once
// A page view without a browser: a navigation "loads" at once, the title
// and links of each address are what the test set.

#include <QLabel>
#include <QMap>
#include <memory>

#include "helpviewer/app/help_page_view.h"

namespace stylewick {

class FakePageView : public HelpPageView {
public:
  // owned_ holds the label until something reparents it; the destructor then releases it, so the
  // label is not deleted twice.
  FakePageView() : widget_(new QLabel) { owned_.reset(widget_); }
  ~FakePageView() override {
    if (widget_->parent()) owned_.release();
  }

  QWidget* Widget() override { return widget_; }
  void Navigate(const QUrl& url) override {
    // For example, after visiting a, b and c and going Back to b (position 1), the next Navigate
    // cuts the list to two entries, appends the new URL and moves position to 2.
    visited_.resize(size_t(position_ + 1));
    visited_.push_back(url);
    ++position_;
    Load();
  }
  void Back() override {
    if (CanGoBack()) --position_, Load();
  }
  void Forward() override {
    if (CanGoForward()) ++position_, Load();
  }
  void Reload() override { Load(); }
  void Stop() override {}
  bool CanGoBack() const override { return position_ > 0; }
  bool CanGoForward() const override { return position_ + 1 < int(visited_.size()); }
  // position_ is -1 before the first navigation, which gives an empty URL.
  QUrl Location() const override { return position_ < 0 ? QUrl() : visited_[size_t(position_)]; }
  QString Title() const override { return titles_.value(Location()); }
  void RequestLinks(LinksHandler handler) override { handler(links_.value(Location())); }
  void RequestBodyText(TextHandler handler) override { handler(widget_->text()); }
  void RunScript(const QString& script, TextHandler handler) override {
    scripts_.push_back(script);
    if (handler) handler({});
  }

  void Print(QPrinter& printer, std::function<void(bool)> done) override {
    printed_.push_back(&printer);
    if (done) done(true);
  }

  void SetTitle(const QUrl& url, const QString& title) { titles_[url] = title; }
  void SetLinks(const QUrl& url, std::vector<PageLink> links) { links_[url] = std::move(links); }
  // Every navigation, in order.
  const std::vector<QUrl>& Navigations() const { return visited_; }
  int Loads() const { return loads_; }
  const std::vector<QString>& Scripts() const { return scripts_; }
  const std::vector<QPrinter*>& Printed() const { return printed_; }
  // The body text RequestBodyText answers.
  void SetBodyText(const QString& text) { widget_->setText(text); }

private:
  void Load() {
    ++loads_;
    emit LoadStarted();
    emit LoadProgress(50);
    emit LoadFinished();
  }

  QLabel* widget_;
  std::unique_ptr<QLabel> owned_;
  std::vector<QUrl> visited_;
  int position_ = -1;
  int loads_ = 0;
  QMap<QUrl, QString> titles_;
  QMap<QUrl, std::vector<PageLink>> links_;
  std::vector<QString> scripts_;
  std::vector<QPrinter*> printed_;
};

}  // namespace stylewick
