#pragma once
// Opening documents and programs through the desktop's shell, and showing
// pages in the help viewer. The desktop side is a small interface the GUI
// fills in (tests with fakes); what to ask of it and what to tell the user
// lives here.

#include <string>
#include <vector>

#include "services/html/html_messages.h"

namespace stylewick {

// Results of a launch: above 32 it worked, 32 or less is a failure code.
constexpr int kLaunchSucceeded = 33;
namespace launchfailure {
constexpr int OutOfMemory = 0, FileNotFound = 2, PathNotFound = 3;
}

// The text shown for a failure code; null for a code without one.
const char* LaunchFailureText(int code);

class ShellAccess {
public:
  virtual ~ShellAccess() = default;
  // Opens file (a document in its program, or a program started) with the
  // arguments, working in folder; returns kLaunchSucceeded or a failure code.
  virtual int Open(const std::string& file, const std::vector<std::string>& arguments, const std::string& folder) = 0;
  // Lets pending user-interface events run once.
  virtual void ProcessEvents() = 0;
};

// Opens file with parameters (one argument when they name an existing file,
// else split at blanks with double quotes grouping) in folder. A file that is
// neither an address, an existing path nor a program on PATH fails with
// "File not found." without asking the shell; a missing folder with "Path not
// found.". Failures are shown as errors; returns the result code.
int LaunchDocument(ShellAccess& shell, HtmlMessages& messages, const std::string& file,
                   const std::string& parameters, const std::string& folder);

// The caption a running help viewer is found by.
extern const char* const kHelpViewerCaption;
// What a message to the running viewer asks for; its text follows.
namespace helpkind {
constexpr int ShowPage = 0, KeywordSearch = 1, StartPage = 2, Close = 3, WebSearch = 4;
}

class HelpViewerAccess {
public:
  virtual ~HelpViewerAccess() = default;
  // Delivers kind and text to the running viewer; false when none runs.
  virtual bool SendToViewer(int kind, const std::string& text) = 0;
  // Starts the viewer program from the editor's folder, working there.
  virtual void StartViewer(const std::vector<std::string>& arguments) = 0;
  virtual void Pause(int milliseconds) = 0;
};

// page: a full path into the help content (optionally with "#anchor") or a
// web address. The running viewer is told to show it, else the viewer is
// started with -n and the page.
void ShowHelpTopic(HelpViewerAccess& viewer, const std::string& page);
// The viewer's start page.
void ShowHelp(HelpViewerAccess& viewer);
// A search of the viewer's keyword index for word; the viewer is started with
// -s and the word when none runs.
void SearchHelpIndex(HelpViewerAccess& viewer, const std::string& word);

}  // namespace stylewick
