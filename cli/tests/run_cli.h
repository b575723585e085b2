#pragma once
// Runs the real stylewick-cli with arguments and standard input, and gives
// back its exit status and both outputs.

#include <string>
#include <vector>

namespace stylewick::cli::testing {

struct CliResult {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& args, const std::string& input = {});
// The same with standard error written into out as well, as on a terminal:
// shows where error lines fall among the results.
CliResult RunCliMerged(const std::vector<std::string>& args);

// A fixture file of the test data folder.
std::string TestFile(const std::string& name);

// A file's whole bytes, and a file made of bytes.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Fixture bytes in the encodings of stylesheet files, from UTF-8 text of the
// Basic Multilingual Plane: UTF-16 with its byte-order mark, and Latin-1
// (which is code page 1252 for the characters the tests use).
std::string Utf16Bytes(const std::string& utf8, bool bigEndian);
std::string Latin1Bytes(const std::string& utf8);

// A fresh folder for files a test writes; removed and made again on each
// call, and removed with the others when the test program ends.
std::string ScratchFolder(const std::string& name);

}  // namespace stylewick::cli::testing
