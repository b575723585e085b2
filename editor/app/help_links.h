#pragma once
// Help from the editor: Help › "Help system" shows the viewer's start page,
// F1 in the text the help of the property at the caret (or a search of the
// help's index for another word), and the inspector's "More info" the
// property's page, or the offer to go online for it.

#include <QObject>
#include <memory>

#include "editor/app/feature_parts.h"

namespace stylewick {

class HelpViewerAccess;
class InspectorHost;
struct HelpDecision;

class HelpLinks : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    InspectorHost* Inspector = nullptr;
  };

  HelpLinks(const Parts& parts, QObject* parent = nullptr);
  ~HelpLinks() override;

  // Tests put a viewer of their own in place of Pagewick.
  void SetViewer(std::unique_ptr<HelpViewerAccess> viewer);

  // Help › "Help system".
  void ShowHelpSystem();
  // F1: the selection, or the word at the caret.
  void HelpForCaret();
  // "More info" on a property.
  void HelpForProperty(const QString& name);

private:
  void Carry(const HelpDecision& decision);
  std::string HelpFolder() const;

  Parts parts_;
  std::unique_ptr<HelpViewerAccess> viewer_;
};

}  // namespace stylewick
