#pragma once
// "Open from HTML file": reads a page (or takes the reader its open
// documents share), lets the user choose one of its stylesheets or merge
// them, and opens the choice as a document tied to its record: an embedded
// block as new text, a linked file from disk, an online or missing one
// downloaded, a missing one created beside the page.

#include <QHash>
#include <QObject>
#include <memory>
#include <string>

#include "editor/app/html_embedding.h"
#include "editor/core/html_host_link.h"
#include "editor/core/page_hosts.h"

namespace stylewick {

class THTMLFileReader;
class UrlOpener;
struct TStyleRec;
struct TextFormat;

class PageOpener : public QObject {
  Q_OBJECT
public:
  PageOpener(const HtmlEmbedding::Parts& parts, PageHosts& hosts, QObject* parent = nullptr);

  void OpenFromHTML(const std::string& page, const std::string& address);
  UrlOpener& Fetcher() const { return *fetcher_; }

  // The page's reader (shared while a document edits the page); null, after
  // telling why, when it cannot be read.
  PageHosts::Opened ReadPage(const std::string& page);
  // Ties the document at index to the record; the record's media, link type
  // and title become the document's, and the page its preview file.
  HtmlHostLink& Bind(int index, const std::shared_ptr<THTMLFileReader>& reader, TStyleRec& style, HtmlMethod method);
  // Detaches the tabs after asking; false when the user said No.
  bool DetachAfterAsking(const std::vector<int>& tabs);

signals:
  void hostChanged();

private:
  using Reader = std::shared_ptr<THTMLFileReader>;
  struct Pending {
    Reader Page;  // kept alive until the stylesheet arrives
    TStyleRec* Style = nullptr;
    std::string LocalPath;  // the file a missing stylesheet is saved as
  };

  void OfferNewStylesheet(const Reader& reader);
  TStyleRec* Merge(const Reader& reader, bool intoLink);
  void OpenStyle(const Reader& reader, TStyleRec& style, bool downloadedPage);
  void OpenEmbedded(const Reader& reader, TStyleRec& style);
  void OpenLocal(const Reader& reader, TStyleRec& style, const std::string& path);
  void OpenMissing(const Reader& reader, TStyleRec& style, bool downloadedPage);
  void Download(const Reader& reader, TStyleRec& style, const std::string& address, const std::string& localPath);
  void OnStylesheet(const QString& url, const QByteArray& text, const TextFormat& format);
  void OnFailed(const QString& url, const QString& message);
  void Tell(const std::string& text);

  HtmlEmbedding::Parts parts_;
  PageHosts& hosts_;
  UrlOpener* fetcher_;
  QHash<QString, Pending> pending_;
};

// Whether the reader still holds the record (it may have been merged away
// while a download ran).
bool ReaderHolds(const THTMLFileReader& reader, const TStyleRec* style);

}  // namespace stylewick
