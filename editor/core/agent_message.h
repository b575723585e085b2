#pragma once
// The exchange with the remote agent, an outside program that uploads files
// to a web server and fetches them from it: the command texts the editor
// sends, and what it makes of the texts the agent sends back. Each goes as
// one frame of the local channel whose kind is the code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

// The agent's channel server; the agent is running when it answers.
inline constexpr std::string_view kRemoteAgentServerName = "Tessaly Remote Agent";
// The editor's own channel server, where the agent's messages go.
inline constexpr std::string_view kEditorInstanceName = "VANTOR [{30D31212-4A48-4DC0-9EC9-8F3242CD3389}]";

namespace agentcode {
// Editor to agent.
inline constexpr uint32_t Download = 0x8442;     // File › "Download"
inline constexpr uint32_t UploadFile = 0x8443;   // File › "Upload" of a document without URL
inline constexpr uint32_t UploadToUrl = 0x8444;  // File › "Upload" of a document with a URL
// Agent to editor.
inline constexpr uint32_t OpenFiles = 0x844D;        // files to open as stylesheets
inline constexpr uint32_t DownloadedFiles = 0x844E;  // files it downloaded, and their address
inline constexpr uint32_t Uploaded = 0x844F;         // a file it uploaded
inline constexpr uint32_t NewDocument = 0x84B1;      // stylesheet text for a new document
inline constexpr uint32_t InsertAtEnd = 0x84B2;      // stylesheet text to add to the current one
}  // namespace agentcode

// A command longer than this is refused, never cut.
inline constexpr size_t kMaxAgentCommandBytes = 4096;
// Of an incoming text only this much is read.
inline constexpr size_t kMaxAgentMessageBytes = 8192;
// Separates the file list of DownloadedFiles from its address fields (the
// character 254, never part of UTF-8 text).
inline constexpr char kAgentFieldSeparator = '\xFE';

struct AgentCommand {
  uint32_t Code = 0;
  std::string Text;   // the frame's bytes; empty when refused
  std::string Error;  // why the command cannot be sent, for a notice
  bool Ok() const { return Error.empty(); }
};

AgentCommand AgentDownloadCommand();
// UploadToUrl with the file's path and the document's URL (quotes doubled
// inside both); UploadFile with the path alone when url is empty. A path or
// URL holding a line break, or a command over kMaxAgentCommandBytes, is
// refused.
AgentCommand AgentUploadCommand(std::string_view path, std::string_view url);

enum class AgentMessageKind : uint8_t { Ignored, OpenFiles, DownloadedFiles, Uploaded, NewDocument, InsertAtEnd };

struct AgentMessage {
  AgentMessageKind Kind = AgentMessageKind::Ignored;
  std::vector<std::string> Files;  // OpenFiles and DownloadedFiles: the local files, first one first
  std::string Address;             // DownloadedFiles: where they came from; empty when not told
  std::string Text;                // Uploaded: the notice; NewDocument, InsertAtEnd: the stylesheet text
};

// An incoming text: its first kMaxAgentMessageBytes bytes (a character is
// never split), without blanks and control characters at either end.
std::string AgentMessageText(std::string_view bytes);

// What an incoming frame asks for; codes the editor does not know are ignored.
AgentMessage ReadAgentMessage(uint32_t code, std::string_view bytes);

}  // namespace stylewick
