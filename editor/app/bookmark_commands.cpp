#include "editor/app/bookmark_commands.h"

namespace stylewick {

BookmarkCommands::BookmarkCommands(MainActions& actions, CssEditor& editor, QObject* parent)
    : QObject(parent), actions_(actions), editor_(editor) {}

void BookmarkCommands::UpdateAction() {}
void BookmarkCommands::ToggleLine(int, int) {}
void BookmarkCommands::ToggleSlot(int) {}
void BookmarkCommands::GoTo(int) {}
void BookmarkCommands::FillGoToMenu() {}

}  // namespace stylewick
