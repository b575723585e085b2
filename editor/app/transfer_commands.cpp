#include "editor/app/transfer_commands.h"

#include <QAction>
#include <QMenu>

#include "desktop/dialog_service.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/main_actions.h"
#include "engine/document.h"
#include "engine/rewrite.h"

namespace stylewick {

TransferCommands::TransferCommands(const FeatureParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
  MainActions& a = *parts_.Actions;
  connect(a.Use("actExpandLinks"), &QAction::triggered, this, &TransferCommands::ExpandUrls);
  connect(a.Use("actExtractLinks"), &QAction::triggered, this, &TransferCommands::ExtractRelativeUrls);
  a.Menu("Download")->addActions({a.Action("actDownloadLinks"), a.Action("actDownloadHTMLLinks")});
  connect(parts_.Cycle, &AnalysisCycle::documentShown, this, &TransferCommands::UpdateStates);
  UpdateStates();
}

void TransferCommands::UpdateStates() {
  // The commands tell what they lack themselves, so they stay enabled with any document.
  const bool document = parts_.Cycle->Document() != nullptr;
  for (const char* name : {"actExpandLinks", "actExtractLinks"}) parts_.Actions->Action(name)->setEnabled(document);
}

TCssRoot* TransferCommands::DocumentWithUrl() {
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  if (document && document->BaseURL.empty()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information,
                           tr("Stylesheet URL unknown, remote links can't be enumerated. Use Main menu - File - "
                              "Document properties to specify remote stylesheet URL"));
    return nullptr;
  }
  return document;
}

void TransferCommands::ExpandUrls() {
  TCssRoot* document = DocumentWithUrl();
  if (!document) return;
  MakeUrlsAbsolute(*document);
  parts_.Cycle->ReplaceWholeText(document->Source);
}

void TransferCommands::ExtractRelativeUrls() {
  TCssRoot* document = DocumentWithUrl();
  if (!document) return;
  MakeUrlsRelative(*document);
  parts_.Cycle->ReplaceWholeText(document->Source);
}

}  // namespace stylewick
