#include "editor/app/search_commands.h"

namespace stylewick {

SearchCommands::SearchCommands(MainActions&, CssEditor& editor, DialogService& dialogs, QWidget* window,
                               QObject* parent)
    : QObject(parent), editor_(editor), dialogs_(dialogs), window_(window) {}

void SearchCommands::Find() {}
void SearchCommands::Replace() {}
void SearchCommands::SearchAgain(bool) {}
void SearchCommands::GoToLine() {}
bool SearchCommands::Run(bool, bool) { return false; }

}  // namespace stylewick
