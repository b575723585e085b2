#pragma once
// Save and Save as of a document that belongs to an HTML page: the
// stylesheet (its own file, or its text into the record), then the page
// written back; Save as names a new page or a new stylesheet file. A page
// another program changed since it was read is not overwritten unasked.

#include <QObject>
#include <string>

#include "editor/app/html_embedding.h"

namespace stylewick {

class HtmlHostLink;
class PageHosts;
class THTMLFileReader;

class HostedSaving : public QObject {
  Q_OBJECT
public:
  HostedSaving(const HtmlEmbedding::Parts& parts, PageHosts& hosts, QObject* parent = nullptr);

  // The document's text is up to date; false when something was not written.
  bool Save(int index);
  bool SaveAs(int index);
  // The page written to its file; a failure is told.
  bool WritePage(THTMLFileReader& reader);

signals:
  void hostChanged();

private:
  // The stylesheet's own part of a save: an embedded one's text into its
  // record, a linked one to its file. False when a write failed (told).
  bool SaveStylesheet(HtmlHostLink& link);
  // The stylesheet under a new name; the page then links it at once.
  bool SaveStylesheetAs(int index);
  bool SavePageAs(int index);
  void Tell(const std::string& text);

  HtmlEmbedding::Parts parts_;
  PageHosts& hosts_;
};

}  // namespace stylewick
