#pragma once
// The page view in the web engine: an off-the-record profile, new-window
// links opened in the same view, script errors kept silent.

#include <memory>

#include "helpviewer/app/help_page_view.h"

class QWebEngineView;

namespace stylewick {

class WebPageView : public HelpPageView {
  Q_OBJECT

public:
  explicit WebPageView(QObject* parent = nullptr);
  ~WebPageView() override;

  QWidget* Widget() override;
  void Navigate(const QUrl& url) override;
  void Back() override;
  void Forward() override;
  void Reload() override;
  void Stop() override;
  bool CanGoBack() const override;
  bool CanGoForward() const override;
  QUrl Location() const override;
  QString Title() const override;
  void RequestLinks(LinksHandler handler) override;
  void RequestBodyText(TextHandler handler) override;
  void RunScript(const QString& script, TextHandler handler) override;
  void Print(QPrinter& printer, std::function<void(bool)> done) override;

private:
  QWebEngineView* view_;  // owned by the window it is laid out in, else by us
  std::unique_ptr<QWebEngineView> unplaced_;
};

}  // namespace stylewick
