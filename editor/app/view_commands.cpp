/*
 * Adds two checkable switches to the View menu, placed before "actSwitchLineal". Spell check
 * starts from the stored setting and on each toggle writes the setting and tells the editor; line
 * numbers start on and only tell the editor.
 */
#include "editor/app/view_commands.h"

#include <QAction>
#include <QMenu>

#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/config_values.h"

namespace stylewick {

ViewCommands::ViewCommands(MainActions& actions, CssEditor& editor, ConfigurationValues& values, QObject* parent)
    : QObject(parent) {
  auto* spelling = new QAction(tr("Enable spell check"), this);
  spelling->setObjectName("EnableSpellCheck");
  spelling->setCheckable(true);
  spelling->setChecked(values.Parser.SpellingEnabled);
  // The editor is the connection's context; values is captured by reference and must outlive the
  // action.
  connect(spelling, &QAction::toggled, &editor, [&editor, &values](bool on) {
    values.Parser.SpellingEnabled = on;
    editor.SetSpellingEnabled(on);
  });
  auto* lineNumbers = new QAction(tr("Line numbers"), this);
  lineNumbers->setCheckable(true);
  // Line numbers are not read from the settings, so every start shows them.
  lineNumbers->setChecked(true);
  connect(lineNumbers, &QAction::toggled, &editor, &CssEditor::SetLineNumbersVisible);
  actions.Menu("View")->insertActions(actions.Action("actSwitchLineal"), {spelling, lineNumbers});
}

}  // namespace stylewick
