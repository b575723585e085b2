/*
 * Routes help requests to a help viewer: the "Help system" menu item, F1 in the editor, and the
 * inspector's property help. Each request becomes a HelpDecision from the core help functions,
 * which look the word up in the current document's dictionary and build local and online places
 * under the data folder. Carry then performs the decision's step: start page, topic, index search,
 * an offer to open the online address, or a notice that no help exists. The viewer starts as a
 * QtHelpViewerAccess whose failures appear as error dialogs, and SetViewer can replace it.
 */
#include "editor/app/help_links.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/inspector_host.h"
#include "editor/app/main_actions.h"
#include "editor/app/qt_help_viewer_access.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/help_links.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "inspector/core/property_info.h"

namespace stylewick {

namespace {

// The decision functions need only the target's local page and online address.
HelpPlaces PlacesOf(const HelpTarget& target) { return {target.LocalPage, target.OnlineAddress}; }

}  // namespace

HelpLinks::HelpLinks(const Parts& parts, QObject* parent)
    : QObject(parent), parts_(parts), viewer_(std::make_unique<QtHelpViewerAccess>([this](const QString& why) {
        parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, why);
      })) {
  connect(parts_.Actions->UseMenuItem("Help system"), &QAction::triggered, this, &HelpLinks::ShowHelpSystem);
  // F1 belongs to the text: elsewhere (a dialog, the inspector's grid) it is theirs.
  auto* f1 = new QAction(tr("Help for the word at the caret"), parts_.Editor);
  f1->setObjectName("actHelpForCaret");
  f1->setShortcut(Qt::Key_F1);
  // The shortcut context keeps F1 from firing outside the editor and its children.
  f1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  parts_.Editor->addAction(f1);
  connect(f1, &QAction::triggered, this, &HelpLinks::HelpForCaret);
  connect(parts_.Inspector, &InspectorHost::propertyHelpRequested, this, &HelpLinks::HelpForProperty);
}

HelpLinks::~HelpLinks() = default;

void HelpLinks::SetViewer(std::unique_ptr<HelpViewerAccess> viewer) { viewer_ = std::move(viewer); }

// The levels name their pages from the data folder on ("help_system/css3/color.html").
std::string HelpLinks::HelpFolder() const { return parts_.Store->Files().Paths().DataFolder(); }

void HelpLinks::ShowHelpSystem() { ShowHelp(*viewer_); }

void HelpLinks::HelpForCaret() {
  // Synced first, so that the document and dictionary read below match the editor's text.
  parts_.Cycle->SyncDocument();
  const TCssRoot* document = parts_.Cycle->Document();
  CssEditor& editor = *parts_.Editor;
  // A selection is taken whole; otherwise HelpWordAt picks the word at the caret offset.
  const std::string word = editor.hasSelectedText() ? ToUtf8(editor.selectedText())
                                                    : HelpWordAt(EditorText(editor), editor.CaretOffset());
  const TAttributesList* dictionary = document ? &document->Dictionary().Dictionary() : nullptr;
  // Without a document, with an empty word, or with a word the dictionary does not define, the
  // word is not a property and the places stay empty.
  const bool isProperty = dictionary && !word.empty() && dictionary->FindDefinition(word) != nullptr;
  const HelpPlaces places = isProperty ? PlacesOf(HelpTargetFor(word, *dictionary, HelpFolder())) : HelpPlaces{};
  Carry(HelpForWord(word, isProperty, places));
}

void HelpLinks::HelpForProperty(const QString& name) {
  const TCssRoot* document = parts_.Cycle->Document();
  // Without a document there is no dictionary to resolve the name against, so the request is
  // dropped, as is an empty name.
  if (!document || name.isEmpty()) return;
  const std::string property = ToUtf8(name);
  Carry(stylewick::HelpForProperty(
      property, PlacesOf(HelpTargetFor(property, document->Dictionary().Dictionary(), HelpFolder()))));
}

void HelpLinks::Carry(const HelpDecision& decision) {
  switch (decision.Step) {
    case HelpStep::StartPage:
      ShowHelp(*viewer_);
      return;
    case HelpStep::ShowPage:
      ShowHelpTopic(*viewer_, decision.Text);
      return;
    case HelpStep::SearchIndex:
      SearchHelpIndex(*viewer_, decision.Text);
      return;
    case HelpStep::OfferOnline: {
      const QString address = FromUtf8(decision.Text);
      // The default answer is No; only Yes opens the address with the desktop's URL handler.
      if (parts_.Dialogs->Ask(parts_.Window,
                              tr("Requested page: %1 is not available offline. Go online to display help page?")
                                  .arg(address),
                              false) == DialogService::Answer::Yes)
        QDesktopServices::openUrl(QUrl(address));
      return;
    }
    case HelpStep::NoHelp:
      parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information,
                             tr("There is no help page for \"%1\".").arg(FromUtf8(decision.Text)));
      return;
  }
}

}  // namespace stylewick
