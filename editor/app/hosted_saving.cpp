#include "editor/app/hosted_saving.h"

#include <QFileInfo>
#include <filesystem>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/document_files.h"
#include "editor/app/document_manager.h"
#include "editor/app/page_save_choice_dialog.h"
#include "editor/core/document_captions.h"
#include "editor/core/document_list.h"
#include "editor/core/page_embedding.h"
#include "editor/core/page_hosts.h"

namespace stylewick {

namespace {

const char* const kPageSaveFilter = "Hypertext document (*.htm; html)|*.htm;*.html|Any file (*.*)|*.*";

bool Embedded(const TStyleRec& style) { return style.FileName.empty(); }

}  // namespace

HostedSaving::HostedSaving(const HtmlEmbedding::Parts& parts, PageHosts& hosts, QObject* parent)
    : QObject(parent), parts_(parts), hosts_(hosts) {}

void HostedSaving::Tell(const std::string& text) {
  parts_.Files->Io().Tell(DialogService::Kind::Error, FromUtf8(text));
}

bool HostedSaving::WritePage(THTMLFileReader& reader) {
  if (reader.HasFileChanged()) {
    const QString question = FromUtf8("Page " + reader.FileName +
                                      " was changed by another program since it was opened. Overwrite it?");
    if (parts_.Files->Io().Ask(question, false) != DialogService::Answer::Yes) return false;
  }
  try {
    reader.WriteToFile();
  } catch (const std::exception& e) {
    Tell("Page " + reader.FileName + " was not written: " + e.what());
    return false;
  }
  emit hostChanged();
  return true;
}

bool HostedSaving::SaveStylesheet(HtmlHostLink& link) {
  TCssRoot& document = link.Document();
  TStyleRec& style = link.Style();
  if (Embedded(style)) {
    style.Text = EmbeddedTextOf(style.Text, document.Source);
    return true;
  }
  if (style.Online || document.FileName.empty()) return true;  // no file of its own yet
  // A stylesheet the page missed goes back where the page links it,
  // inside the page's folder, whose sub-folders may not exist yet.
  std::error_code ignored;
  if (style.Missing)
    std::filesystem::create_directories(std::filesystem::path(document.FileName).parent_path(), ignored);
  return parts_.Files->Io().Write(document, document.FileName);
}

bool HostedSaving::Save(int index) {
  HtmlHostLink* link = parts_.Documents->Host(index);
  if (!link) return false;
  TCssRoot& document = parts_.Documents->Document(index);
  const TStyleRec& style = link->Style();
  // An online stylesheet has no file to write to: it gets one now.
  if (!Embedded(style) && (style.Online || document.FileName.empty())) return SaveStylesheetAs(index);
  // No page write follows a failed stylesheet write.
  if (!SaveStylesheet(*link)) return false;
  if (!WritePage(link->Reader())) return false;
  document.SetModified(false);
  return true;
}

bool HostedSaving::SaveAs(int index) {
  HtmlHostLink* link = parts_.Documents->Host(index);
  if (!link) return false;
  PageSaveChoice choice = PageSaveChoice::HtmlFile;
  if (!Embedded(link->Style())) {
    const std::optional<PageSaveChoice> asked = PageSaveChoiceDialog::Ask(*parts_.Dialogs, parts_.Window);
    if (!asked) return false;
    choice = *asked;
  }
  return choice == PageSaveChoice::CssFile ? SaveStylesheetAs(index) : SavePageAs(index);
}

bool HostedSaving::SaveStylesheetAs(int index) {
  HtmlHostLink* link = parts_.Documents->Host(index);
  // The record takes the new file and its href as the stylesheet is written.
  if (!parts_.Files->SaveStylesheetAs(index)) return false;
  link->Method = HtmlMethod::Link;
  TCssRoot& document = parts_.Documents->Document(index);
  // Nothing else would write the new link: the now unmodified document offers no Save.
  if (!WritePage(link->Reader())) {
    document.SetModified(true);
    return false;
  }
  return true;
}

bool HostedSaving::SavePageAs(int index) {
  HtmlHostLink* link = parts_.Documents->Host(index);
  THTMLFileReader& reader = link->Reader();
  TCssRoot& document = parts_.Documents->Document(index);
  const QString chosen =
      parts_.Dialogs->SaveFileName(parts_.Window, tr("Save HTML document"), FromUtf8(reader.FileName), kPageSaveFilter);
  if (chosen.isEmpty()) return false;
  const std::string oldPage = ComparablePath(reader.FileName);
  const std::string newPage = ComparablePath(PageSaveAsName(ToUtf8(chosen)));
  if (newPage == oldPage) return Save(index);
  const std::shared_ptr<THTMLFileReader> other = hosts_.Find(newPage);
  if ((other && other.get() != &reader) || parts_.Documents->FindDocumentByFileName(newPage) >= 0) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Warning,
                           FromUtf8(OpenInAnotherTabMessage(newPage)));
    return false;
  }

  // The stylesheet and the page under its current name first, then the copy.
  if (!SaveStylesheet(*link) || !WritePage(reader)) return false;
  RebaseHrefs(reader, newPage);
  try {
    reader.WriteToFile(newPage);
  } catch (const std::exception& e) {
    RebaseHrefs(reader, oldPage);
    Tell("Page " + newPage + " was not written: " + e.what());
    return false;
  }
  hosts_.Rename(reader, newPage);
  parts_.Files->Recent().HtmlFiles.Add(newPage);
  // Every document of the page follows it to its new name.
  for (int k = 0; k < parts_.Documents->Count(); ++k) {
    HtmlHostLink* host = parts_.Documents->Host(k);
    if (!host || &host->Reader() != &reader) continue;
    std::string& preview = parts_.Documents->EditorState(k).PreviewFile;
    if (preview.empty() || ComparablePath(preview) == oldPage) preview = newPage;
    if (Embedded(host->Style())) parts_.Files->SetDocumentCaption(k, EmbeddedCaption(newPage));
  }
  document.SetModified(false);
  emit hostChanged();
  return true;
}

}  // namespace stylewick
