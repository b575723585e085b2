#pragma once
// A preview's page: a click on a rule's link ("internal_goto_object_N", in
// this window or one the page asks for) is reported instead of followed, no
// window is ever opened, and the page's scripts cannot talk to the user.

#include <QWebEnginePage>

namespace stylewick {

class PreviewWebPage : public QWebEnginePage {
  Q_OBJECT
public:
  explicit PreviewWebPage(QObject* parent = nullptr);

signals:
  void internalLinkClicked(const QString& address);

protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptAlert(const QUrl& origin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& value, QString* result) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override;

private:
  // True (after reporting it) when url is a rule's link.
  bool TakeInternalLink(const QUrl& url);
};

}  // namespace stylewick
