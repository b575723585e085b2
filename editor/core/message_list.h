#pragma once
// The rows of the messages panel: the stored messages of the last analysis,
// filtered by the shown levels and arranged as a plain list or in groups by
// source, level or type. Also what a click on a row leads to (the caret
// position and the information balloon) and the lines the panel saves or copies.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages.h"

namespace stylewick {

// "OutputSorting": how the rows are arranged.
namespace arrangement {
constexpr int Plain = 0, BySource = 1, ByLevel = 2, ByType = 3;
}

// Whether "OutputLevel" (0 errors only .. 3 all) shows messages of this level;
// level 0 ("OK") is never shown.
bool LevelShown(int outputLevel, int messageLevel);

struct MessageRow {
  std::string Caption;  // level name ": " short text; for a group, its name and " (count)"
  int32_t Position = 0;
  std::string Text;
  int Type = 0;
  MessageLevel Level = 0;
  MessageSource Source = 0;
  int Index = -1;  // the message's index in the buffer; -1 for a group row
  std::vector<MessageRow> Children;  // the messages of a group

  bool IsGroup() const { return Index < 0; }
};

// The top-level rows: messages in plain mode, groups without empty ones otherwise.
std::vector<MessageRow> MessageRows(const TCssErrorBuffer& messages, int outputLevel, int outputSorting);

// The caret position a click on the row leads to, kept inside a text of
// textLength; -1 for a group row or a message without a position.
int32_t ClickPosition(const MessageRow& row, size_t textLength);

enum class BalloonIcon { Information, Warning, Error };

struct MessageBalloon {
  std::string Title;  // the row caption after its first ":", trimmed
  std::string Text;   // the long text of the message type
  BalloonIcon Icon = BalloonIcon::Information;
};
MessageBalloon BalloonFor(const MessageRow& row);

// The columns of a row; a group row has its caption only.
std::vector<std::string> MessageColumns(const MessageRow& row);
// One saved or copied line: the columns joined by tabs.
std::string MessageLine(const MessageRow& row);
// The lines of every row in display order, groups before their messages.
std::vector<std::string> MessageLines(const std::vector<MessageRow>& rows);

// The save dialog of the message lines, and ".txt" appended to a name without extension.
extern const char* const kSaveMessagesTitle;
extern const char* const kSaveMessagesFilter;
std::string WithTextExtension(const std::string& fileName);

}  // namespace stylewick
