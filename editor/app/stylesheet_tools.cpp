/*
 * Wires the Tools menu's rewrite actions to the analysis cycle. Each handler first syncs and
 * fetches the document through CurrentDocument, lets the engine produce a new text, then hands
 * that text to PutWholeText, which replaces the editor text through the cycle. ConvertColors and
 * Modulate run a dialog first, then delegate to ConvertColorsTo and ModulateWith, which can also
 * be called directly. UpdateStates re-enables the actions whenever the cycle shows a document or
 * selects a node.
 */
#include "editor/app/stylesheet_tools.h"

#include <QAction>
#include <exception>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/convert_colors_dialog.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/lexer_choice.h"
#include "editor/app/main_actions.h"
#include "editor/app/modulate_dialog.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/selected_component.h"
#include "editor/core/source_edits.h"
#include "engine/document.h"
#include "engine/rewrite.h"
#include "engine/spec_file.h"
#include "engine/writer.h"

namespace stylewick {

StylesheetTools::StylesheetTools(const Parts& parts, QObject* parent) : QObject(parent), parts_(parts) {
  MainActions& a = *parts_.Actions;
  connect(a.Use("actFormatSource"), &QAction::triggered, this, &StylesheetTools::FormatAll);
  connect(a.Use("actFormatSelector"), &QAction::triggered, this, &StylesheetTools::FormatSelector);
  connect(a.Use("actConvertColors"), &QAction::triggered, this, &StylesheetTools::ConvertColors);
  connect(a.Use("actSweep"), &QAction::triggered, this, &StylesheetTools::Modulate);
  connect(a.Use("actRemoveComments"), &QAction::triggered, this, &StylesheetTools::RemoveComments);
  connect(a.Use("actRemoveEmbeddedTags"), &QAction::triggered, this, &StylesheetTools::RemoveWrappers);
  connect(a.Use("actEncloseInCData"), &QAction::triggered, this, &StylesheetTools::EncloseInCData);
  connect(a.Use("actEncloseInHTML"), &QAction::triggered, this, &StylesheetTools::EncloseInHtmlComment);
  // Either signal can change whether a document exists or whether the selection is inside a rule,
  // so both refresh the enabled states.
  connect(parts_.Cycle, &AnalysisCycle::documentShown, this, &StylesheetTools::UpdateStates);
  connect(parts_.Cycle, &AnalysisCycle::nodeSelected, this, &StylesheetTools::UpdateStates);
  UpdateStates();
}

void StylesheetTools::UpdateStates() {
  MainActions& a = *parts_.Actions;
  const TCssRoot* document = parts_.Cycle->Document();
  for (const char* name : {"actFormatSource", "actConvertColors", "actSweep", "actRemoveComments",
                           "actRemoveEmbeddedTags", "actEncloseInCData", "actEncloseInHTML"})
    a.Action(name)->setEnabled(document != nullptr);
  // Format selector needs a rule: InspectedRule gives a negative index when the selected node is
  // not inside one.
  a.Action("actFormatSelector")->setEnabled(document && InspectedRule(*document, parts_.Cycle->SelectedNode()) >= 0);
}

TCssRoot* StylesheetTools::CurrentDocument() {
  // Syncing first brings editor text and pending inspector edits into the document, so no tool
  // rewrites a stale parse.
  parts_.Cycle->SyncDocument();
  return parts_.Cycle->Document();
}

void StylesheetTools::PutWholeText(const std::string& text, bool selectFirstNode) {
  // When ReplaceWholeText reports no change, node 0 is not selected either.
  if (!parts_.Cycle->ReplaceWholeText(text)) return;
  if (selectFirstNode) parts_.Cycle->SelectNode(0);
}

void StylesheetTools::FormatAll() {
  TCssRoot* document = CurrentDocument();
  if (!document) return;
  // WithLineBreaksOf gives the formatted text the original source's line breaks.
  PutWholeText(WithLineBreaksOf(document->Source, FormatSource(*document)), false);
}

void StylesheetTools::FormatSelector() {
  TCssRoot* document = CurrentDocument();
  if (!document) return;
  const int rule = InspectedRule(*document, parts_.Cycle->SelectedNode());
  // When FormatRule returns no edit, nothing is applied.
  if (const std::optional<SourceEdit> edit = FormatRule(*document, rule)) parts_.Cycle->ApplySourceEdit(*edit);
}

void StylesheetTools::ConvertColors() {
  if (!CurrentDocument()) return;
  ConvertColorsDialog dialog(parts_.Window);
  if (!parts_.Dialogs->Run(dialog)) return;
  ConvertColorsTo(dialog.Target(), dialog.WebSafe());
}

void StylesheetTools::ConvertColorsTo(ColorTarget target, bool webSafe) {
  TCssRoot* document = CurrentDocument();
  if (!document) return;
  // Conversion changes the document in place, so its Source is the new text passed on.
  ConvertColours(*document, target, webSafe);
  PutWholeText(document->Source, false);
}

void StylesheetTools::Modulate() {
  if (!CurrentDocument()) return;
  ModulateDialog dialog(parts_.Lexers->SpecificationNames(), parts_.Store->Values.Sweeper, parts_.Window);
  if (!parts_.Dialogs->Run(dialog)) return;
  ModulateWith(dialog.Specification(), dialog.Settings());
}

bool StylesheetTools::ModulateWith(const QString& specification, const SweeperSettings& settings) {
  TCssRoot* document = CurrentDocument();
  if (!document) return false;
  // Settings are stored before the specification is checked, so a failed read still keeps the
  // dialog's choices.
  parts_.Store->Values.Sweeper = settings;
  // Read the level first: a file that cannot be read changes nothing.
  const std::string lexFile = parts_.Lexers->SpecificationFile(specification);
  try {
    // Loading into a throwaway document tests the file without touching the edited document or the
    // current lexer.
    TCssRoot probe;
    LoadDictionary(probe, lexFile);
  } catch (const std::exception& error) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error,
                           tr("The specification %1 cannot be read: %2").arg(FromUtf8(lexFile), FromUtf8(error.what())));
    return false;
  }
  if (!settings.UseSameFile) {
    // Without UseSameFile, the editor's current text is copied into a new document and the sweep
    // works on that copy.
    parts_.Files->NewDocument(std::string(EditorText(*parts_.Editor)));
    document = CurrentDocument();
    if (!document) return false;
  }
  // The lexer changes only after the file has loaded once and the target document is settled.
  parts_.Lexers->ChangeSpecification(lexFile);
  // The source before sweeping is kept so that both the re-parse and the formatting reuse its line
  // breaks.
  const std::string original = document->Source;
  const std::string swept = SweepSource(*document, uint8_t(settings.CleanProperties), uint8_t(settings.CleanValues),
                                        uint8_t(settings.CleanAtRules));
  // The swept text is parsed again so that FormatSource works on the swept tree, not the old one.
  document->Parse(WithLineBreaksOf(original, swept));
  PutWholeText(WithLineBreaksOf(original, FormatSource(*document)), false);
  return true;
}

void StylesheetTools::RemoveComments() {
  TCssRoot* document = CurrentDocument();
  if (!document) return;
  stylewick::RemoveComments(*document);
  PutWholeText(document->Source, false);
}

void StylesheetTools::RemoveWrappers() {
  TCssRoot* document = CurrentDocument();
  if (!document) return;
  stylewick::RemoveWrappers(*document);
  PutWholeText(document->Source, false);
}

void StylesheetTools::EncloseInCData() {
  if (!CurrentDocument()) return;
  // Enclosing works on the raw editor text rather than on the document's source, then selects node
  // 0.
  PutWholeText(EnclosedInCData(EditorText(*parts_.Editor)), true);
}

void StylesheetTools::EncloseInHtmlComment() {
  if (!CurrentDocument()) return;
  PutWholeText(EnclosedInHtmlComment(EditorText(*parts_.Editor)), true);
}

}  // namespace stylewick
