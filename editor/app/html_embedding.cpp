/*
 * Wires the HTML-page commands to the document list. It owns the dialog messages and the page
 * hosts built over them, plus a page opener and a saver that share those hosts and forward their
 * changes through its own hostChanged. It registers itself as the document manager's page handler
 * and unregisters in its destructor. The insert and properties commands act on the current
 * document: they sync it from the editor, ask the user, and then bind, detach or rewrite the
 * document's tie to its page.
 */
#include "editor/app/html_embedding.h"

#include <QAction>
#include <QFileInfo>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/dialog_html_messages.h"
#include "editor/app/document_manager.h"
#include "editor/app/document_properties_dialog.h"
#include "editor/app/hosted_saving.h"
#include "editor/app/insert_stylesheet_dialog.h"
#include "editor/app/main_actions.h"
#include "editor/app/page_opener.h"
#include "editor/core/document_captions.h"
#include "editor/core/document_list.h"
#include "editor/core/document_properties.h"
#include "editor/core/page_embedding.h"
#include "editor/core/page_hosts.h"
#include "editor/core/page_style_rows.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

const char* const kPageFilter = "HTML files (*.htm; *.html)|*.htm;*.html";

}  // namespace

HtmlEmbedding::HtmlEmbedding(const Parts& parts, QObject* parent)
    : QObject(parent),
      parts_(parts),
      messages_(std::make_unique<DialogHtmlMessages>(*parts.Dialogs, parts.Window)),
      hosts_(std::make_unique<PageHosts>(*messages_)),
      opener_(new PageOpener(parts, *hosts_, this)),
      saving_(new HostedSaving(parts, *hosts_, this)) {
  // Both children's signals are forwarded, so listeners need to connect only to this object.
  connect(opener_, &PageOpener::hostChanged, this, &HtmlEmbedding::hostChanged);
  connect(saving_, &HostedSaving::hostChanged, this, &HtmlEmbedding::hostChanged);
  MainActions& a = *parts_.Actions;
  connect(a.Use("actOpenFromHTML"), &QAction::triggered, this, &HtmlEmbedding::OpenPageDialog);
  connect(a.Use("actInsertStylesheet"), &QAction::triggered, this, &HtmlEmbedding::InsertStylesheet);
  connect(a.Use("actFileProperties"), &QAction::triggered, this, &HtmlEmbedding::ShowProperties);
  // The destructor clears this registration again, checking Files for null first.
  parts_.Files->SetPageHandler(this);
}

HtmlEmbedding::~HtmlEmbedding() {
  if (parts_.Files) parts_.Files->SetPageHandler(nullptr);
}

UrlOpener& HtmlEmbedding::Fetcher() const { return opener_->Fetcher(); }

void HtmlEmbedding::OpenFromHTML(const std::string& page, const std::string& address) {
  opener_->OpenFromHTML(page, address);
}

bool HtmlEmbedding::Hosted(int index) const {
  // True only for an index inside the list whose document has a host link; an out-of-range index
  // gives false before Host is called.
  return index >= 0 && index < parts_.Documents->Count() && parts_.Documents->Host(index);
}

bool HtmlEmbedding::Save(int index) { return saving_->Save(index); }
bool HtmlEmbedding::SaveAs(int index) { return saving_->SaveAs(index); }

void HtmlEmbedding::OpenPageDialog() {
  const auto& recent = parts_.Files->Recent().HtmlFiles.Items();
  // The dialog starts in the folder of the first entry in the recent HTML files, or with no folder
  // when that list is empty.
  const QString folder = recent.empty() ? QString() : QFileInfo(FromUtf8(recent.front())).absolutePath();
  const QStringList names =
      parts_.Dialogs->OpenFileNames(parts_.Window, tr("Open from HTML file"), folder, kPageFilter);
  // Only the first chosen name is opened, with an empty address, that is, as a local page.
  if (!names.isEmpty()) OpenFromHTML(ToUtf8(names.front()));
}

void HtmlEmbedding::InsertStylesheet() {
  // Needs a current document; a negative index ends the command.
  const int index = parts_.Files->Current();
  if (index < 0) return;
  const QStringList names =
      parts_.Dialogs->OpenFileNames(parts_.Window, tr("Embed or link into HTML"), {}, kPageFilter);
  if (names.isEmpty()) return;
  // Brings the editor's text into the document before document.Source is used as the stylesheet's
  // text.
  parts_.Cycle->SyncDocument();
  const std::shared_ptr<THTMLFileReader> reader = opener_->ReadPage(ToUtf8(names.front())).Reader;
  // A page that could not be read gives no reader and ends the command.
  if (!reader) return;
  TCssRoot& document = parts_.Documents->Document(index);
  // Linking is offered only when the document has a file name and that file exists.
  const bool canLink = !document.FileName.empty() && FileExists(document.FileName);
  const std::optional<InsertStylesheetChoice> choice = InsertStylesheetDialog::Ask(
      *parts_.Dialogs, reader->FileName, PageStyleRows(*reader, *parts_.Documents), canLink, parts_.Window);
  if (!choice) return;

  // Records of the checked rows, collected only when the dialog's clear option is set.
  std::vector<const TStyleRec*> cleared;
  if (choice->ClearChecked)
    for (int row : choice->Checked) cleared.push_back(reader->StyleAt(row));
  // Tabs that edit any cleared record must be let go. A refusal cancels the command before
  // anything has changed.
  if (!opener_->DetachAfterAsking(TabsEditingStyles(cleared, *parts_.Documents, index))) return;
  // Its own earlier record (perhaps among the cleared) lets go first.
  parts_.Documents->Detach(index);
  // The cleared records are removed only after the detaching, which released the tabs that used
  // them.
  for (const TStyleRec* style : cleared) reader->RemoveStyle(*style);
  // A linked record gets the document's file name in comparable form together with its text; an
  // embedded record gets only the text.
  TStyleRec& style = choice->Link ? AddLinkedStyle(*reader, ComparablePath(document.FileName), document.Source)
                                  : AddEmbeddedStyle(*reader, document.Source);
  // Attaches the document to the shared reader and the new record, with the method that matches
  // the choice.
  opener_->Bind(index, reader, style, choice->Link ? HtmlMethod::Link : HtmlMethod::Embedded);
  emit hostChanged();
  emit parts_.Files->stateChanged();
}

void HtmlEmbedding::ShowProperties() {
  const int index = parts_.Files->Current();
  if (index < 0) return;
  // Syncing first makes the statistics count the editor's current text.
  parts_.Cycle->SyncDocument();
  TCssRoot& document = parts_.Documents->Document(index);
  const HtmlHostLink* link = parts_.Documents->Host(index);
  DocumentPropertiesValues values;
  values.FileName = FromUtf8(document.FileName);
  values.Url = FromUtf8(document.BaseURL);
  values.PreviewFile = FromUtf8(parts_.Documents->EditorState(index).PreviewFile);
  // Page fields are filled only for a hosted document, and HasHost marks them as set.
  if (link) {
    values.HtmlFileName = FromUtf8(link->HtmlFileName());
    values.Method = link->Method;
    values.Media = link->MediaType;
    values.LinkType = link->LinkType;
    values.LinkTitle = FromUtf8(link->LinkTitle);
    values.PageUrl = FromUtf8(link->Reader().BaseUrl);
    values.HasHost = true;
  }
  values.Statistics = StatisticsLines(StatisticsOf(document));
  const std::optional<DocumentPropertiesValues> changed =
      DocumentPropertiesDialog::Ask(*parts_.Dialogs, values, parts_.Window);
  // A cancelled dialog gives no values, and nothing changes.
  if (changed) ApplyProperties(index, *changed);
}

void HtmlEmbedding::ApplyProperties(int index, const DocumentPropertiesValues& values) {
  TCssRoot& document = parts_.Documents->Document(index);
  // The base URL and preview file are written even when they are unchanged.
  document.BaseURL = ToUtf8(values.Url);
  parts_.Documents->EditorState(index).PreviewFile = ToUtf8(values.PreviewFile);
  if (HtmlHostLink* link = parts_.Documents->Host(index)) {
    link->Reader().BaseUrl = ToUtf8(values.PageUrl);
    const std::string title = ToUtf8(values.LinkTitle);
    // The link's attributes are applied to the page, and the document marked modified, only when
    // the media, link type or title differs. Accepting the dialog unchanged therefore leaves the
    // document unmodified.
    if (link->MediaType != values.Media || link->LinkType != values.LinkType || link->LinkTitle != title) {
      link->MediaType = values.Media;
      link->LinkType = uint8_t(values.LinkType);
      link->LinkTitle = title;
      ApplyLinkProperties(*link);
      document.SetModified(true);
    }
    // Runs after every other use of link, because the None case detaches it.
    if (values.Method != link->Method) ChangeMethod(index, *link, values.Method);
    // Emitted for every hosted document, even when nothing in the link changed.
    emit hostChanged();
  }
  emit parts_.Files->stateChanged();
}

void HtmlEmbedding::ChangeMethod(int index, HtmlHostLink& link, HtmlMethod method) {
  TCssRoot& document = parts_.Documents->Document(index);
  DocumentManager& files = *parts_.Files;
  switch (method) {
    case HtmlMethod::None:
      parts_.Documents->Detach(index);  // link is gone from here on
      // A detached document with no file gets the next untitled caption; otherwise its caption
      // comes from its file name.
      files.SetDocumentCaption(index, document.FileName.empty() ? parts_.Documents->NextNonameCaption()
                                                                : FileCaption(document.FileName));
      break;
    case HtmlMethod::Embedded:
      // The document's current source becomes the page's embedded text.
      MakeEmbedded(link, document.Source);
      document.FileName.clear();  // the stylesheet now lives in the page
      files.SetDocumentCaption(index, EmbeddedCaption(link.HtmlFileName()));
      // Marked modified so that the next Save writes the page with the embedded text.
      document.SetModified(true);
      break;
    case HtmlMethod::Link:
      // The record takes the file as the stylesheet is written.
      if (files.SaveStylesheetAs(index)) {
        // The record becomes a link only after a successful Save as; a cancelled or failed one
        // leaves the method as it was.
        MakeLinked(link, document.FileName, document.Source);
        document.SetModified(true);  // the page still links the old way
      }
      break;
  }
}

}  // namespace stylewick
