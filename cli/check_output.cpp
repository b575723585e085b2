/*
 * Formats a checked document's shown messages in three ways: AppendMessageLines writes one
 * "FILE:LINE:COLUMN: LEVEL: SHORT: TEXT" line per message, FileJson writes one JSON object with
 * the messages and per-level counts, and CheckSummary writes the closing totals line. Both message
 * writers build one TextPositions over document.Source and use it to turn each message's offset
 * into a line and column.
 */
#include "cli/check_output.h"

#include <charconv>
#include <string_view>

#include "cli/analysis.h"
#include "cli/json_writer.h"
#include "cli/text_position.h"
#include "engine/analysis_summary.h"
#include "engine/document.h"

namespace stylewick::cli {

namespace {

// A detail text on one line: line breaks, tabs and other control characters escaped.
void AppendOneLine(std::string& out, std::string_view text) {
  // Newline, return and tab become two-character escapes, and every other control byte and DEL
  // becomes "?", so one message always stays on one line. Bytes from 0x80 up are copied unchanged.
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (u < 0x20 || u == 0x7F) out += '?';
    else out += c;
  }
}

void AppendNumber(std::string& out, int n) {
  char buffer[16];
  // Sixteen characters hold any 32-bit int, which needs at most eleven with its sign.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
  out.append(buffer, end);
}

}  // namespace

void AppendMessageLines(std::string& out, const std::string& name, const TCssRoot& document) {
  TextPositions positions(document.Source);
  for (const TCssErrorHolder* m : ShownMessages(document)) {
    TextPosition p = positions.At(m->Position);
    out += name;
    out += ':';
    AppendNumber(out, p.Line);
    out += ':';
    AppendNumber(out, p.Column);
    out += ": ";
    out += LevelName(m->Level);
    out += ": ";
    out += ShortText(m->Type);
    // A message without detail text ends right after its short text, with no trailing colon.
    if (!m->Text.empty()) {
      out += ": ";
      AppendOneLine(out, m->Text);
    }
    out += '\n';
  }
}

std::string FileJson(const std::string& name, const std::string& spec, const TCssRoot& document) {
  TextPositions positions(document.Source);
  JsonWriter json;
  json.BeginObject();
  json.Field("file", name);
  json.Field("spec", spec);
  json.Field("length", static_cast<int64_t>(document.Source.size()));
  json.Key("messages");
  json.BeginArray();
  for (const TCssErrorHolder* m : ShownMessages(document)) {
    TextPosition p = positions.At(m->Position);
    json.BeginObject();
    json.Field("offset", m->Position);
    json.Field("line", p.Line);
    json.Field("column", p.Column);
    json.Field("type", m->Type);
    json.Field("short", ShortText(m->Type));
    json.Field("level", LevelName(m->Level));
    json.Field("source", SourceName(m->Source));
    json.Field("text", m->Text);
    json.EndObject();
  }
  json.EndArray();
  // The counts come from the whole message buffer through CountByLevel, not from the shown list
  // above.
  TCssErrorBuffer::Counts c = document.Messages().CountByLevel();
  json.Key("counts");
  json.BeginObject();
  json.Field("errors", c.errors);
  json.Field("warnings", c.warnings);
  json.Field("hints", c.hints);
  json.Field("notes", c.notes);
  json.EndObject();
  json.EndObject();
  return json.TakeValue();
}

// Produces "1 file checked: " or "N files checked: ", then each text from CountTexts followed by
// ", ", then the byte count and the time formatted by FormatMilliseconds.
std::string CheckSummary(int files, const TCssErrorBuffer::Counts& counts, size_t bytes, double milliseconds) {
  std::string summary = std::to_string(files) + (files == 1 ? " file" : " files") + " checked: ";
  for (const std::string& count : CountTexts(counts)) summary += count + ", ";
  return summary + std::to_string(bytes) + " bytes, " + FormatMilliseconds(milliseconds) + " ms";
}

}  // namespace stylewick::cli
