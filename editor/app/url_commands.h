#pragma once
// "Open URL" and the "Recent URLs" list: the address is fetched; a stylesheet
// becomes a document, a page is saved where the user says and then opened as
// a page; a failure is told, and an address chosen from the recent list that
// failed leaves the list.

#include <QHash>
#include <QObject>
#include <QString>

class QMenu;
class QWidget;

namespace stylewick {

class DialogService;
class DocumentManager;
class MainActions;
class UrlOpener;
struct TextFormat;

class UrlCommands : public QObject {
  Q_OBJECT
public:
  UrlCommands(MainActions& actions, DocumentManager& files, DialogService& dialogs, QWidget* window);

  // The "Download and open" dialog, then the fetch.
  void OpenUrl();
  // Fetches an address; fromRecent when it was chosen from "Recent URLs".
  void Fetch(const QString& url, bool fromRecent, bool saveStylesheet);
  UrlOpener& Opener() const { return *opener_; }

private:
  struct Request {
    bool FromRecent = false;
    bool SaveStylesheet = false;
  };
  void OnStylesheet(const QString& url, const QByteArray& text, const TextFormat& format);
  void OnPage(const QString& url, const QByteArray& bytes);
  void OnFailed(const QString& url, const QString& message);
  void FillRecentUrls();

  DocumentManager& files_;
  DialogService& dialogs_;
  QWidget* window_;
  QMenu* recentUrls_;
  UrlOpener* opener_;
  QHash<QString, Request> requests_;
};

}  // namespace stylewick
