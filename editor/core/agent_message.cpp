/*
 * Builds the command frames for the remote agent and reads the frames it sends back. Commands are
 * refused, with a reason in Error, when a path or URL holds a line break or the text would exceed
 * kMaxAgentCommandBytes. Incoming bytes are cut to a whole-character prefix and trimmed by
 * AgentMessageText before ReadAgentMessage reads them by code, splitting file lists with
 * CommaTextItems and the address part of DownloadedFiles with AddressOf.
 */
#include "editor/core/agent_message.h"

#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// DEL counts as a control character here as well.
bool IsBlankOrControl(char c) { return IsBlank(c) || c == '\x7F'; }

std::string_view TrimmedOfControls(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Quotes inside are doubled: a"b becomes "a""b".
std::string Quoted(std::string_view field) { return "\"" + ReplaceAll(field, "\"", "\"\"") + "\""; }

AgentCommand Refused(uint32_t code, std::string error) { return {code, {}, std::move(error)}; }

// Comma text as the agent writes it: items separated by commas or blanks; a
// double-quoted item may hold both, with "" for a quote. Empty items name no
// file and are dropped.
std::vector<std::string> CommaTextItems(std::string_view text) {
  // E.g. "a b",c  d gives a b, c and d. A quote left open takes the rest of the text as one item.
  std::vector<std::string> items;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  skipBlanks();
  while (i < text.size()) {
    std::string item;
    if (text[i] == '"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] != '"') {
          item += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
          item += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < text.size() && !IsBlank(text[i]) && text[i] != ',') item += text[i++];
    }
    if (!item.empty()) items.push_back(std::move(item));
    skipBlanks();
    if (i < text.size() && text[i] == ',') {
      ++i;
      skipBlanks();
    }
  }
  return items;
}

// The address part of DownloadedFiles: one field, or two of which the first
// non-empty one counts.
std::string AddressOf(std::string_view part) {
  // Without a separator the whole part is the address; with one, an empty first field falls back
  // to the second, up to any further separator.
  size_t separator = part.find(kAgentFieldSeparator);
  if (separator == std::string_view::npos) return Trim(part);
  std::string first = Trim(part.substr(0, separator));
  if (!first.empty()) return first;
  std::string_view second = part.substr(separator + 1);
  return Trim(second.substr(0, second.find(kAgentFieldSeparator)));
}

}  // namespace

AgentCommand AgentDownloadCommand() { return {agentcode::Download, "-d,\"\",\"\",\"0\",\"\",\"1\"\n", {}}; }

AgentCommand AgentUploadCommand(std::string_view path, std::string_view url) {
  // The code is chosen first, so a refusal still carries the command it refuses.
  const uint32_t code = url.empty() ? agentcode::UploadFile : agentcode::UploadToUrl;
  if (HoldsLineBreak(path))
    return Refused(code, "The file name holds a line break and cannot be handed to the remote agent: " +
                             std::string(path));
  if (HoldsLineBreak(url))
    return Refused(code, "The document's URL holds a line break and cannot be handed to the remote agent: " +
                             std::string(url));
  // Without a URL the path follows the fixed first line unquoted; with one, path and URL are both
  // quoted.
  std::string text = url.empty() ? "-u,\"\",\"\",\"0\",\"U\",\"1\"\n" + std::string(path)
                                 : "-u," + Quoted(path) + "," + Quoted(url);
  // The whole text is measured, path and URL included, and refused rather than cut.
  if (text.size() > kMaxAgentCommandBytes)
    return Refused(code, "The command for the remote agent would be longer than " +
                             std::to_string(kMaxAgentCommandBytes) + " bytes and was not sent");
  return {code, std::move(text), {}};
}

std::string AgentMessageText(std::string_view bytes) {
  // Cut first, to at most kMaxAgentMessageBytes bytes ending on a character boundary, then
  // trimmed.
  return std::string(TrimmedOfControls(bytes.substr(0, Utf8PrefixLength(bytes, kMaxAgentMessageBytes))));
}

AgentMessage ReadAgentMessage(uint32_t code, std::string_view bytes) {
  AgentMessage message;
  std::string text = AgentMessageText(bytes);
  switch (code) {
    case agentcode::OpenFiles:
      message.Kind = AgentMessageKind::OpenFiles;
      message.Files = CommaTextItems(text);
      break;
    case agentcode::DownloadedFiles: {
      message.Kind = AgentMessageKind::DownloadedFiles;
      // The file list is what lies before the first separator; without one the whole text is the
      // list and Address stays empty.
      size_t separator = text.find(kAgentFieldSeparator);
      message.Files = CommaTextItems(std::string_view(text).substr(0, separator));
      if (separator != std::string::npos) message.Address = AddressOf(std::string_view(text).substr(separator + 1));
      break;
    }
    case agentcode::Uploaded:
      message.Kind = AgentMessageKind::Uploaded;
      // The trimmed text is framed as the notice shown to the user.
      message.Text = "File " + text + " successfully uploaded";
      break;
    case agentcode::NewDocument:
    case agentcode::InsertAtEnd:
      message.Kind = code == agentcode::NewDocument ? AgentMessageKind::NewDocument : AgentMessageKind::InsertAtEnd;
      message.Text = std::move(text);
      break;
    // An unknown code leaves Kind Ignored and every field empty.
    default: break;
  }
  return message;
}

}  // namespace stylewick
