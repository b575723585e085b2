#pragma once
// What the window needs of a browser: navigation, the shown page's location,
// title, links and text, and scripts on its body. The program uses the web
// engine; widget tests use a fake, so they never start a browser process.

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

namespace stylewick {

struct PageLink {
  QString text;
  QString address;
};

class HelpPageView : public QObject {
  Q_OBJECT

public:
  using LinksHandler = std::function<void(std::vector<PageLink>)>;
  using TextHandler = std::function<void(QString)>;

  using QObject::QObject;
  ~HelpPageView() override = default;

  // The widget that shows the page; the window takes it into its layout.
  virtual QWidget* Widget() = 0;
  virtual void Navigate(const QUrl& url) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Reload() = 0;
  virtual void Stop() = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual QUrl Location() const = 0;
  virtual QString Title() const = 0;
  // The answers come later, on the user-interface thread.
  virtual void RequestLinks(LinksHandler handler) = 0;
  virtual void RequestBodyText(TextHandler handler) = 0;
  virtual void RunScript(const QString& script, TextHandler handler) = 0;
  // Prints the page on printer, which must live until done(success) is called.
  virtual void Print(QPrinter& printer, std::function<void(bool)> done) = 0;

signals:
  void LoadStarted();
  // percent 0..100
  void LoadProgress(int percent);
  void LoadFinished();

};

// A resolved help address as the browser takes it: paths become file URLs.
QUrl HelpUrl(const std::string& address);
// The location as the history, bookmarks and content tree store it: a local
// file's path, anything else as written.
std::string LocationText(const QUrl& url);

}  // namespace stylewick
