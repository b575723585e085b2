/*
 * Builds the messages panel's rows from the error buffer. Messages that pass the level filter
 * become rows that keep their buffer index. In a grouped arrangement they are moved into group
 * rows made in advance, and only non-empty groups are kept, each with its count. The remaining
 * functions work on finished rows: the click position, the balloon, and the tab-joined lines that
 * are saved or copied.
 */
#include "editor/core/message_list.h"

#include <algorithm>
#include <filesystem>

#include "services/text_util.h"

namespace stylewick {

const char* const kSaveMessagesTitle = "Save error messages";
const char* const kSaveMessagesFilter = "Text file (*.txt)|*.txt|Any file (*.*)|*.*";

namespace {

// Types with a group of their own in the by-type arrangement; a message of
// any other type goes under "Reserved", so no shown message is left out.
constexpr int kFirstGroupedType = 1, kLastGroupedType = 34;

// Setting Index to the buffer position also marks the row as a message, since group rows keep the
// default -1.
MessageRow MessageRowOf(const TCssErrorHolder& m, int index) {
  MessageRow row;
  row.Caption = LevelName(m.Level) + ": " + ShortText(m.Type);
  row.Position = m.Position;
  row.Text = m.Text;
  row.Type = m.Type;
  row.Level = m.Level;
  row.Source = m.Source;
  row.Index = index;
  return row;
}

MessageRow GroupRow(std::string name) {
  MessageRow row;
  row.Caption = std::move(name);
  return row;
}

// The group a message belongs to in an arrangement, as an index of the group list.
size_t GroupIndex(const MessageRow& row, int outputSorting) {
  switch (outputSorting) {
    // A source outside the known range falls into the System group, so every shown row lands in
    // some group.
    case arrangement::BySource: return row.Source < kSourceCount ? row.Source : source::System;
    // The index has to match the order in which EmptyGroups creates the groups, one per level from
    // Fatal to Note.
    case arrangement::ByLevel: return size_t(row.Level - level::Fatal);
    default:
      if (row.Type >= kFirstGroupedType && row.Type <= kLastGroupedType) return size_t(row.Type - kFirstGroupedType);
      // Type 1 goes to group 0 and type 34 to group 33; any other type goes to group 34, the
      // Reserved group appended last.
      return size_t(kLastGroupedType - kFirstGroupedType + 1);
  }
}

std::vector<MessageRow> EmptyGroups(int outputSorting) {
  std::vector<MessageRow> groups;
  switch (outputSorting) {
    case arrangement::BySource:
      for (int s = 0; s < kSourceCount; ++s) groups.push_back(GroupRow(SourceName(s)));
      break;
    case arrangement::ByLevel:
      for (int l = level::Fatal; l <= level::Note; ++l) groups.push_back(GroupRow(LevelName(l) + "s"));
      break;
    default:
      for (int t = kFirstGroupedType; t <= kLastGroupedType; ++t) groups.push_back(GroupRow(ShortText(t)));
      groups.push_back(GroupRow(ShortText(msg::Reserved)));
      break;
  }
  return groups;
}

}  // namespace

bool LevelShown(int outputLevel, int messageLevel) {
  // OutputLevel is clamped to 0..3, so 1 shows levels Fatal up to Error + 1, and any value above 3
  // behaves as 3.
  int highest = level::Error + std::clamp(outputLevel, 0, 3);
  return messageLevel >= level::Fatal && messageLevel <= highest;
}

std::vector<MessageRow> MessageRows(const TCssErrorBuffer& messages, int outputLevel, int outputSorting) {
  std::vector<MessageRow> shown;
  for (int i = 0; i < messages.Count(); ++i)
    if (LevelShown(outputLevel, messages.Items(i).Level)) shown.push_back(MessageRowOf(messages.Items(i), i));
  // Plain mode, and any arrangement value outside the known ones, returns the filtered rows
  // ungrouped.
  if (outputSorting < arrangement::BySource || outputSorting > arrangement::ByType) return shown;

  std::vector<MessageRow> groups = EmptyGroups(outputSorting);
  for (MessageRow& row : shown) {
    size_t g = GroupIndex(row, outputSorting);
    groups[g].Children.push_back(std::move(row));
  }
  // Empty groups are removed before the count is appended, so no caption ever reads "(0)".
  std::erase_if(groups, [](const MessageRow& g) { return g.Children.empty(); });
  for (MessageRow& g : groups) g.Caption += " (" + std::to_string(g.Children.size()) + ")";
  return groups;
}

int32_t ClickPosition(const MessageRow& row, size_t textLength) {
  if (row.IsGroup() || row.Position < 0) return -1;
  // A position past the text is pulled back to its end: 500 in a 300-character text becomes 300.
  return static_cast<int32_t>(std::min<size_t>(size_t(row.Position), textLength));
}

MessageBalloon BalloonFor(const MessageRow& row) {
  MessageBalloon b;
  size_t colon = row.Caption.find(':');
  // The title drops the level prefix, so "Error: Unknown property" gives "Unknown property"; a
  // caption without a colon is trimmed whole.
  b.Title = colon == std::string::npos ? Trim(row.Caption) : Trim(std::string_view(row.Caption).substr(colon + 1));
  b.Text = LongText(row.Type);
  switch (row.Level) {
    case level::Fatal:
    case level::Error: b.Icon = BalloonIcon::Error; break;
    case level::Warning: b.Icon = BalloonIcon::Warning; break;
    default: b.Icon = BalloonIcon::Information; break;
  }
  return b;
}

std::vector<std::string> MessageColumns(const MessageRow& row) {
  if (row.IsGroup()) return {row.Caption};
  // A detail text cut from the source may hold line breaks and tabs; a row
  // stays one line, and so does the line it is saved as.
  std::string text = row.Text;
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
  return {row.Caption, std::to_string(row.Position), text};
}

std::string MessageLine(const MessageRow& row) { return Join(MessageColumns(row), "\t"); }

std::vector<std::string> MessageLines(const std::vector<MessageRow>& rows) {
  std::vector<std::string> lines;
  for (const MessageRow& row : rows) {
    lines.push_back(MessageLine(row));
    for (const MessageRow& child : row.Children) lines.push_back(MessageLine(child));
  }
  return lines;
}

std::string WithTextExtension(const std::string& fileName) {
  // An empty name stays empty instead of becoming ".txt", and a name with any extension is kept as
  // given.
  if (fileName.empty() || std::filesystem::path(fileName).has_extension()) return fileName;
  return fileName + ".txt";
}

}  // namespace stylewick
