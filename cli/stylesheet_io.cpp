/*
 * Moves stylesheet text between the commands and the outside. Input comes from a file or, for "-",
 * from standard input, and is decoded to UTF-8 after its format is detected. Rewritten output goes
 * to standard output or back into the file through the document's SaveToFile. Standard input gets
 * its format from its bytes and is parsed directly. A file gets its format fields set on the
 * document first, and the document then loads the file itself.
 */
#include "cli/stylesheet_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

#include "cli/arguments.h"
#include "engine/document.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick::cli {

namespace {

constexpr const char* kStandardInputName = "<stdin>";
constexpr const char* kStandardOutputName = "<stdout>";

}  // namespace

bool IsStandardInput(const std::string& path) { return path == kStandardInput; }

std::string DisplayName(const std::string& path) { return IsStandardInput(path) ? kStandardInputName : path; }

std::string ReadStandardInput() {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    // Reads in 64 KiB chunks until read returns 0 at end of input. EINTR retries the read; any
    // other error throws with the errno text.
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(kStandardInputName, "read", std::strerror(errno));
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

std::string ReadInputBytes(const std::string& path) {
  return IsStandardInput(path) ? ReadStandardInput() : ReadFileBytes(path);
}

StylesheetText ReadStylesheetText(const std::string& path) {
  std::string bytes = ReadInputBytes(path);
  TextFormat format = DetectTextFormatOfBytes(bytes);
  if (format.Format == FileFormat::Utf8) {
    // The bytes are the text already: no copy of a large file.
    std::string_view mark = ByteOrderMark(FileFormat::Utf8);
    // A leading UTF-8 byte-order mark is dropped so the text starts at its first character; bytes
    // without one are returned unchanged.
    if (std::string_view(bytes).substr(0, mark.size()) == mark) bytes.erase(0, mark.size());
    return {format, std::move(bytes)};
  }
  std::string text = DecodeFileText(bytes, format.Format, format.CodePage);
  return {format, std::move(text)};
}

void LoadStylesheet(TCssRoot& document, const std::string& path) {
  if (IsStandardInput(path)) {
    StylesheetText read = ReadStylesheetText(path);
    document.Format = read.Format.Format;
    document.CodePage = read.Format.CodePage;
    document.Charset = read.Format.Charset;
    document.NoByteOrderMark = read.Format.NoByteOrderMark;
    document.FileName.clear();
    document.PositionOffset = 0;
    document.Parse(read.Text);
    return;
  }
  TextFormat format = DetectTextFormat(path);
  document.Format = format.Format;
  document.CodePage = format.CodePage;
  document.Charset = format.Charset;
  document.NoByteOrderMark = format.NoByteOrderMark;
  document.LoadFromFile(path);
}

void CheckInPlace(const std::string& path, bool inPlace) {
  if (inPlace && IsStandardInput(path)) throw UsageError("-i rewrites a file, not standard input");
}

void DeliverResult(TCssRoot& document, const std::string& path, const std::string& loadedText,
                   const std::string& text, bool inPlace) {
  if (!inPlace) {
    WriteStandardOutput(text);
    return;
  }
  CheckInPlace(path, inPlace);
  // An unchanged text is never written back, so the file keeps its bytes.
  if (text == loadedText) return;
  document.Source = text;
  // Encoding failures while saving are rethrown as FileError, so callers handle a single kind of
  // failure for the write.
  try {
    document.SaveToFile(path);
  } catch (const EncodingError& e) {
    throw FileError(path, "write", e.what());
  }
}

void WriteStandardOutput(std::string_view text) {
  if (text.empty()) return;
  // Flushes after each write so a failed write is caught and thrown here rather than lost at exit.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    throw FileError(kStandardOutputName, "write", std::strerror(errno));
}

}  // namespace stylewick::cli
