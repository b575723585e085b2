/*
 * Opens documents and programs through ShellAccess and sends requests to a help viewer through
 * HelpViewerAccess. LaunchDocument checks that the working folder exists and that the file is an
 * address, an existing path or a bare program name on PATH, turns the parameters into arguments
 * and hands them to the shell. A result below kLaunchSucceeded shows its text from
 * LaunchFailureText. Each help call first sends its request to a running viewer, starts a new one
 * with matching arguments only when the send fails, and then pauses.
 */
#include "services/html/html_launch.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace fs = std::filesystem;

const char* const kHelpViewerCaption = "Tessaly Open Help";

namespace {

// Milliseconds each help call waits after its request.
constexpr int kHelpPauseMs = 500;

bool IsOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest = path;
  // PATH splits at colons and empty entries are skipped: "/usr/bin::/bin" checks
  // /usr/bin/<program>, then /bin/<program>, for execute permission.
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    std::string candidate = folder + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

bool Exists(const std::string& path, const std::string& folder) {
  std::error_code ec;
  if (path.empty()) return false;
  // A relative path is tried first against the current directory, then against folder.
  if (fs::exists(path, ec)) return true;
  return !folder.empty() && fs::path(path).is_relative() && fs::exists(fs::path(folder) / path, ec);
}

bool CanBeOpened(const std::string& file, const std::string& folder) {
  if (!UrlScheme(file).empty()) return true;  // an address: the shell decides
  if (Exists(file, folder)) return true;
  // Only a name with no slash is searched for on PATH.
  return file.find('/') == std::string::npos && IsOnPath(file);
}

// Blanks separate arguments; double quotes group one that holds blanks.
std::vector<std::string> SplitParameters(const std::string& parameters) {
  // Quote characters are dropped, and any marks that an argument was begun: a "b c" "" gives a, b
  // c and one empty argument; an unclosed quote runs to the end.
  std::vector<std::string> arguments;
  std::string current;
  bool quoted = false, any = false;
  for (char c : parameters) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (IsBlank(c) && !quoted) {
      if (any) arguments.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) arguments.push_back(current);
  return arguments;
}

}  // namespace

const char* LaunchFailureText(int code) {
  switch (code) {
    case 0: return "Out of memory";
    case 2: return "File not found.";
    case 3: return "Path not found.";
    case 5: return "File is not shared or already opened";
    case 6: return "Library needs separate segment";
    case 8: return "Not enouth memory";
    case 10: return "Wrong Windows version";
    case 11: return "Not a valid EXE-file";
    case 12: return "Executable for another system";
    case 13: return "Executable for MSDOS 4.0";
    case 14: return "Executable type unknown";
    case 15: return "Real-mode executable, cannot be loaded";
    case 16: return "Second instance of this executable cannot be loaded";
    case 19: return "Executable is compressed. Decompress it first";
    case 20: return "One or more DLLs not found";
    case 21: return "Not a 32 bit system";
    // Codes without an entry give null, and LaunchDocument then shows no message.
    default: return nullptr;
  }
}

int LaunchDocument(ShellAccess& shell, HtmlMessages& messages, const std::string& file,
                   const std::string& parameters, const std::string& folder) {
  std::error_code ec;
  int result;
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    result = launchfailure::PathNotFound;
  } else if (!CanBeOpened(file, folder)) {
    result = launchfailure::FileNotFound;
  } else {
    std::vector<std::string> arguments;
    // A parameters string that names an existing file is passed whole, so a path with blanks is
    // not split.
    if (Exists(parameters, folder))
      arguments.push_back(parameters);
    else
      arguments = SplitParameters(parameters);
    result = shell.Open(file, arguments, folder);
  }
  if (result < kLaunchSucceeded) {
    if (const char* text = LaunchFailureText(result)) messages.ShowError(text);
  }
  // Events are processed on every path, failures included.
  shell.ProcessEvents();
  return result;
}

void ShowHelpTopic(HelpViewerAccess& viewer, const std::string& page) {
  if (!viewer.SendToViewer(helpkind::ShowPage, page)) viewer.StartViewer({"-n", page});
  viewer.Pause(kHelpPauseMs);
}

void SearchHelpIndex(HelpViewerAccess& viewer, const std::string& word) {
  if (!viewer.SendToViewer(helpkind::KeywordSearch, word)) viewer.StartViewer({"-s", word});
  viewer.Pause(kHelpPauseMs);
}

void ShowHelp(HelpViewerAccess& viewer) {
  if (!viewer.SendToViewer(helpkind::StartPage, "dummy")) viewer.StartViewer({});
  viewer.Pause(kHelpPauseMs);
}

}  // namespace stylewick
