#pragma once
// Stylesheets of HTML pages: "Open from HTML file", "Embed or link into
// HTML", "Document properties", and the Save and Save as of documents that
// belong to a page. Each page has one reader, shared by its documents.

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>

#include "editor/app/feature_parts.h"

namespace stylewick {

class DialogHtmlMessages;
class DocumentList;
class HostedSaving;
class HtmlHostLink;
enum class HtmlMethod : uint8_t;
class PageHosts;
class PageOpener;
class UrlOpener;

class HtmlEmbedding : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    DocumentList* Documents = nullptr;
  };

  HtmlEmbedding(const Parts& parts, QObject* parent = nullptr);
  ~HtmlEmbedding() override;

  // A page's stylesheets, from its file; address is where it was downloaded
  // from (empty for a local page).
  void OpenFromHTML(const std::string& page, const std::string& address = {});
  // The document at index belongs to a page.
  bool Hosted(int index) const;
  // Save and Save as of such a document; false when nothing was written.
  bool Save(int index);
  bool SaveAs(int index);

  // "Open from HTML file": the open dialog, then OpenFromHTML.
  void OpenPageDialog();
  // "Embed or link into HTML".
  void InsertStylesheet();
  // "Document properties".
  void ShowProperties();

  PageHosts& Hosts() const { return *hosts_; }
  UrlOpener& Fetcher() const;

signals:
  // A document's page changed: attached, detached, written or renamed.
  void hostChanged();

private:
  void ApplyProperties(int index, const struct DocumentPropertiesValues& values);
  // "Properties" moved the stylesheet into the page, out to a file, or out of the page.
  void ChangeMethod(int index, HtmlHostLink& link, HtmlMethod method);

  Parts parts_;
  std::unique_ptr<DialogHtmlMessages> messages_;
  std::unique_ptr<PageHosts> hosts_;
  PageOpener* opener_;
  HostedSaving* saving_;
};

}  // namespace stylewick
