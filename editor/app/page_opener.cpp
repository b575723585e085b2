/*
 * Opens a page's stylesheets for editing. It reads the page through PageHosts, lets the user pick
 * one stylesheet or merge them, and attaches the resulting document to the page with Bind.
 * Embedded styles become new documents, local links open their file, missing ones are downloaded
 * or created, and online ones are fetched asynchronously by UrlOpener. Requests in flight wait in
 * pending_, keyed by normalized URL, until OnStylesheet finishes them or OnFailed drops them.
 */
#include "editor/app/page_opener.h"

#include <QFileInfo>
#include <QStringList>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/document_files.h"
#include "editor/app/document_manager.h"
#include "editor/app/no_styles_dialog.h"
#include "editor/app/select_style_dialog.h"
#include "editor/app/url_opener.h"
#include "editor/core/document_list.h"
#include "editor/core/page_embedding.h"
#include "editor/core/page_hosts.h"
#include "editor/core/page_style_rows.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

const char* const kStylesheetFilter = "Cascading Stylesheet (*.css)|*.css|Any file (*.*)|*.*";

// A stylesheet another page's record already edits stays with that page.
std::string HeldByPageMessage(const std::string& what, const HtmlHostLink& holder) {
  return what + " is already open as a stylesheet of page " + holder.HtmlFileName() + ".";
}

}  // namespace

// A linear search by pointer identity; OnStylesheet uses it to check that the style record still
// belongs to the page when a download arrives.
bool ReaderHolds(const THTMLFileReader& reader, const TStyleRec* style) {
  for (int k = 0; k < reader.StyleCount(); ++k)
    if (reader.StyleAt(k) == style) return true;
  return false;
}

PageOpener::PageOpener(const HtmlEmbedding::Parts& parts, PageHosts& hosts, QObject* parent)
    : QObject(parent), parts_(parts), hosts_(hosts), fetcher_(new UrlOpener(this)) {
  connect(fetcher_, &UrlOpener::stylesheetReady, this, &PageOpener::OnStylesheet);
  connect(fetcher_, &UrlOpener::failed, this, &PageOpener::OnFailed);
}

void PageOpener::Tell(const std::string& text) {
  parts_.Files->Io().Tell(DialogService::Kind::Error, FromUtf8(text));
}

// Any exception from opening the page is reported and turned into an empty Opened, whose null
// Reader makes OpenFromHTML stop.
PageHosts::Opened PageOpener::ReadPage(const std::string& page) {
  try {
    return hosts_.Open(page);
  } catch (const std::exception& e) {
    Tell(e.what());
    return {};
  }
}

void PageOpener::OpenFromHTML(const std::string& page, const std::string& address) {
  const PageHosts::Opened opened = ReadPage(page);
  const Reader reader = opened.Reader;
  if (!reader) return;  // no head: the reader told why
  // BaseUrl is set only on a fresh page record, so reopening a page that is already held keeps its
  // earlier base address.
  if (opened.Fresh && !address.empty()) reader->BaseUrl = address;
  parts_.Files->Recent().HtmlFiles.Add(reader->FileName);

  // hostChanged is emitted here even when the offer was cancelled.
  if (reader->StyleCount() == 0) {
    OfferNewStylesheet(reader);
    emit hostChanged();
    return;
  }
  const std::optional<SelectStyleChoice> choice =
      SelectStyleDialog::Ask(*parts_.Dialogs, reader->FileName, PageStyleRows(*reader, *parts_.Documents),
                             parts_.Window);
  if (!choice) return;
  // Without a merge, the chosen row is used as an index into the page's style records.
  TStyleRec* style = choice->Merge ? Merge(reader, choice->MergeIntoLink) : reader->StyleAt(choice->Row);
  if (!style) return;
  OpenStyle(reader, *style, !address.empty());
  emit hostChanged();
}

// Attach comes first because the link it returns receives the style's media, kind and title; the
// document's preview is then pointed at the page.
HtmlHostLink& PageOpener::Bind(int index, const Reader& reader, TStyleRec& style, HtmlMethod method) {
  HtmlHostLink& link = parts_.Documents->Attach(index, reader, style, method);
  link.MediaType = style.Media;
  link.LinkType = style.Kind;
  link.LinkTitle = style.Title;
  parts_.Documents->EditorState(index).PreviewFile = reader->FileName;
  // The page is written at the next save.
  parts_.Documents->Document(index).SetModified(true);
  return link;
}

// Only documents with a file name are offered for linking. Embedding creates a document from the
// default page stylesheet text and adds an embedded style record built from its source. Linking
// opens the chosen file and refuses it when another page already hosts it.
void PageOpener::OfferNewStylesheet(const Reader& reader) {
  QStringList openFiles;
  for (int k = 0; k < parts_.Documents->Count(); ++k)
    if (!parts_.Documents->Document(k).FileName.empty()) openFiles << FromUtf8(parts_.Documents->Document(k).FileName);
  const std::optional<NoStylesChoice> choice =
      NoStylesDialog::Ask(*parts_.Dialogs, FromUtf8(reader->FileName), openFiles, parts_.Window);
  if (!choice) return;
  if (!choice->Link) {
    TCssRoot& document = parts_.Files->NewDocument(NewPageStylesheetText(), reader->FileName);
    TStyleRec& style = AddEmbeddedStyle(*reader, document.Source);
    Bind(parts_.Documents->IndexOf(&document), reader, style, HtmlMethod::Embedded);
    return;
  }
  // The same comparable form is used both to open the file and for the lookup that follows, so the
  // two agree.
  const std::string file = ComparablePath(ToUtf8(choice->File));
  if (!parts_.Files->OpenDocument(file)) return;
  const int index = parts_.Documents->FindDocumentByFileName(file);
  if (index < 0) return;
  // The file stays open, but nothing is attached to this page.
  if (const HtmlHostLink* other = parts_.Documents->Host(index)) {
    Tell(HeldByPageMessage("File " + file, *other));
    return;
  }
  TStyleRec& style = AddLinkedStyle(*reader, file, parts_.Documents->Document(index).Source);
  Bind(index, reader, style, HtmlMethod::Link);
}

// An empty list needs no question. Otherwise one Yes detaches every listed tab; any other answer
// leaves them all attached and returns false.
bool PageOpener::DetachAfterAsking(const std::vector<int>& tabs) {
  if (tabs.empty()) return true;
  const auto answer = parts_.Files->Io().Ask(FromUtf8(DetachTabsQuestion(*parts_.Documents, tabs)), false);
  if (answer != DialogService::Answer::Yes) return false;
  for (int tab : tabs) parts_.Documents->Detach(tab);
  return true;
}

// Three gates come before merging: confirm dropping styles without text, detach tabs editing this
// page, and, for a linked merge, pick a file. A name typed without an extension gets .css, so
// "site" becomes "site.css" while "site.txt" stays as it is. Failures from MergeLinked are
// reported and give null.
TStyleRec* PageOpener::Merge(const Reader& reader, bool intoLink) {
  const std::vector<const TStyleRec*> empty = StylesWithoutText(*reader);
  if (!empty.empty() &&
      parts_.Files->Io().Ask(FromUtf8(MergeDropsQuestion(empty)), false) != DialogService::Answer::Yes)
    return nullptr;
  if (!DetachAfterAsking(TabsEditingPage(*reader, *parts_.Documents))) return nullptr;
  if (!intoLink) return &MergeEmbedded(*reader);
  const QString folder = QFileInfo(FromUtf8(reader->FileName)).absolutePath();
  QString file = parts_.Dialogs->SaveFileName(parts_.Window, tr("Save stylesheet"), folder, kStylesheetFilter);
  if (file.isEmpty()) return nullptr;
  if (QFileInfo(file).suffix().isEmpty()) file += ".css";
  try {
    return &MergeLinked(*reader, ComparablePath(ToUtf8(file)));
  } catch (const std::exception& e) {
    Tell(e.what());
    return nullptr;
  }
}

// A style already open just shows its tab. Otherwise the record's fields choose the case: no file
// name means embedded; Online asks, then downloads from the address held in FileName with no local
// path; a present file opens locally; the rest counts as missing.
void PageOpener::OpenStyle(const Reader& reader, TStyleRec& style, bool downloadedPage) {
  if (const int open = parts_.Documents->IndexOfStyle(&style); open >= 0) {
    parts_.Files->ShowDocument(open);
    return;
  }
  if (style.FileName.empty()) {
    OpenEmbedded(reader, style);
  } else if (style.Online) {
    const QString question = FromUtf8("Stylesheet " + style.Href + " is online, continue with download?");
    if (parts_.Files->Io().Ask(question, false) == DialogService::Answer::Yes)
      Download(reader, style, style.FileName, {});
  } else if (!style.Missing) {
    OpenLocal(reader, style, style.FileName);
  } else {
    OpenMissing(reader, style, downloadedPage);
  }
}

void PageOpener::OpenEmbedded(const Reader& reader, TStyleRec& style) {
  // Trimmed text is loaded into a new document attached to the page file name.
  TCssRoot& document = parts_.Files->NewDocument(Trim(style.Text), reader->FileName);
  Bind(parts_.Documents->IndexOf(&document), reader, style, HtmlMethod::Embedded);
}

// A file already open but hosted by another page is shown and refused. An open document without a
// host goes on to OpenDocument like a closed one. The style's FileName becomes the comparable
// path, so later lookups match.
void PageOpener::OpenLocal(const Reader& reader, TStyleRec& style, const std::string& path) {
  const std::string file = ComparablePath(path);
  const int before = parts_.Documents->FindDocumentByFileName(file);
  if (before >= 0) {
    if (const HtmlHostLink* other = parts_.Documents->Host(before)) {
      parts_.Files->ShowDocument(before);
      Tell(HeldByPageMessage("File " + file, *other));
      return;
    }
  }
  if (!parts_.Files->OpenDocument(file)) return;
  const int index = parts_.Documents->FindDocumentByFileName(file);
  if (index < 0) return;
  style.FileName = file;
  Bind(index, reader, style, HtmlMethod::Link);
}

// For a downloaded page the question is skipped and Yes is assumed. Yes downloads from
// MissingStylesheetAddress, or from a typed URL when that is empty, and passes LocalPathOfHref as
// the place to keep it. No creates the file and opens it as a local link. Cancel ends.
void PageOpener::OpenMissing(const Reader& reader, TStyleRec& style, bool downloadedPage) {
  DialogService::Answer answer = DialogService::Answer::Yes;
  if (!downloadedPage) {
    const QString question = FromUtf8("Local file " + style.FileName +
                                      " not found. Try to download? Click Yes to prompt for URL for style link, No "
                                      "to create a new stylesheet file or Cancel to abort");
    answer = parts_.Files->Io().Ask(question, true);
  }
  if (answer == DialogService::Answer::Cancel) return;
  if (answer == DialogService::Answer::Yes) {
    std::string address = MissingStylesheetAddress(*reader, style);
    if (address.empty()) {
      const std::optional<QString> typed =
          parts_.Dialogs->PromptText(parts_.Window, tr("Enter full URL"), tr(" URL"), FromUtf8(style.Href));
      // A cancelled prompt or a blank URL ends here.
      if (!typed || typed->trimmed().isEmpty()) return;
      address = ToUtf8(typed->trimmed());
    }
    Download(reader, style, address, LocalPathOfHref(*reader, style));
    return;
  }
  const MissingStylesheet created = CreateMissingStylesheet(*reader, style);
  if (!created.Error.empty()) {
    Tell(created.Error);
    return;
  }
  OpenLocal(reader, style, created.Path);
  // Missing is cleared only when the style was actually bound to a document.
  if (parts_.Documents->IndexOfStyle(&style) >= 0) style.Missing = 0;
}

// Requests are keyed by normalized URL; a second request for the same URL before the first
// finishes replaces the pending entry.
void PageOpener::Download(const Reader& reader, TStyleRec& style, const std::string& address,
                          const std::string& localPath) {
  const QString url = FromUtf8(NormalizedUrl(address));
  pending_.insert(url, {reader, &style, localPath});
  fetcher_->Fetch(url, UrlRequestKind::Stylesheet);
}

void PageOpener::OnStylesheet(const QString& url, const QByteArray& bytes, const TextFormat& format) {
  // take removes the entry. For an unknown URL the default Pending has a null Page, which ends
  // here.
  const Pending request = pending_.take(url);
  if (!request.Page || !ReaderHolds(*request.Page, request.Style)) return;  // merged away meanwhile
  TStyleRec& style = *request.Style;
  if (const int open = parts_.Documents->IndexOfStyle(&style); open >= 0) {
    parts_.Files->ShowDocument(open);
    return;
  }
  // The explicit size keeps every byte, including any embedded nulls.
  const std::string text(bytes.constData(), size_t(bytes.size()));
  const std::string address = ToUtf8(url);
  // A document already open from this URL and hosted by a page wins: it is shown, and nothing is
  // bound.
  if (const int open = parts_.Documents->FindDocumentByURL(address); open >= 0 && parts_.Documents->Host(open)) {
    parts_.Files->ShowDocument(open);
    Tell(HeldByPageMessage("Stylesheet " + address, *parts_.Documents->Host(open)));
    return;
  }
  parts_.Files->OpenTextAsDocument(address, text, format);
  const int index = parts_.Documents->FindDocumentByURL(address);
  if (index < 0) return;
  TCssRoot& document = parts_.Documents->Document(index);
  // A missing file keeps its place beside the page: the first save writes it there.
  if (!request.LocalPath.empty()) {
    document.FileName = request.LocalPath;
    style.FileName = request.LocalPath;
  }
  // The record's text is set from the document's source, as loaded by OpenTextAsDocument.
  style.Text = document.Source;
  Bind(index, request.Page, style, HtmlMethod::Link);
  emit hostChanged();
}

// The pending entry is dropped so a later reply for the same URL finds nothing to bind.
void PageOpener::OnFailed(const QString& url, const QString& message) {
  pending_.remove(url);
  parts_.Files->Io().Tell(DialogService::Kind::Error, message);
}

}  // namespace stylewick
