#pragma once
// Stylesheets in and out of the commands: read from a file or standard input
// ("-") in the encoding the file has, written to standard output as UTF-8 or
// back into the file (-i), atomically, in the encoding it was read in.

#include <string>
#include <string_view>

#include "engine/text_format.h"

namespace stylewick {
class TCssRoot;
}

namespace stylewick::cli {

inline constexpr const char* kStandardInput = "-";

bool IsStandardInput(const std::string& path);
// The name messages use for path: "<stdin>" for standard input.
std::string DisplayName(const std::string& path);

// All of standard input. Throws FileError.
std::string ReadStandardInput();
// path's bytes, or standard input's. Throws FileError.
std::string ReadInputBytes(const std::string& path);

// The text of path or of standard input, decoded from the format, code page
// and byte-order-mark state DetectTextFormatOfBytes finds in its bytes.
struct StylesheetText {
  TextFormat Format;
  std::string Text;
};
// Throws FileError.
StylesheetText ReadStylesheetText(const std::string& path);

// Reads path into document with the format, code page and byte-order-mark
// state DetectTextFormat finds, and parses it (reporting through the
// document's hooks). Throws FileError.
void LoadStylesheet(TCssRoot& document, const std::string& path);

// A usage error for -i on standard input.
void CheckInPlace(const std::string& path, bool inPlace);

// A rewriting command's result: written back into path through the
// document's SaveToFile when inPlace (only when it differs from loadedText,
// the text path was read as; never for standard input, a usage error), else
// to standard output. Throws FileError.
void DeliverResult(TCssRoot& document, const std::string& path, const std::string& loadedText,
                   const std::string& text, bool inPlace);

// Writes text to standard output. Throws FileError when it cannot be written.
void WriteStandardOutput(std::string_view text);

}  // namespace stylewick::cli
