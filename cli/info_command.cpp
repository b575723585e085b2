/*
 * Implements the info command. It reads the file or standard input as bytes and detects its text
 * format. It prints the format name, code page, character set and whether there is a byte-order
 * mark, as text lines or as one JSON object with the same facts.
 */
#include "cli/info_command.h"

#include <string>

#include "cli/json_writer.h"
#include "cli/stylesheet_io.h"
#include "engine/text_format.h"

namespace stylewick::cli {

namespace {

const char* FormatName(FileFormat format) {
  switch (format) {
    case FileFormat::Utf8: return "UTF-8";
    case FileFormat::Utf16LE: return "UTF-16 LE";
    case FileFormat::Utf16BE: return "UTF-16 BE";
    case FileFormat::EightBit: return "8-bit";
  }
  // Reached only for a value outside the four listed formats, which is then named like 8-bit.
  return "8-bit";
}

int RunInfo(const CommandLine& line) {
  const std::string& path = SingleOperand(line);
  TextFormat f = DetectTextFormatOfBytes(ReadInputBytes(path));
  // An 8-bit file is always reported without a byte-order mark, whatever NoByteOrderMark holds.
  // The UTF formats report one unless NoByteOrderMark is set.
  bool mark = f.Format != FileFormat::EightBit && !f.NoByteOrderMark;
  std::string name = DisplayName(path);
  if (line.Value("--format", "text") == "json") {
    JsonWriter json;
    json.BeginObject();
    json.Field("file", name);
    json.Field("format", FormatName(f.Format));
    json.Field("code_page", f.CodePage);
    json.Field("charset", f.Charset);
    json.Field("byte_order_mark", mark);
    json.EndObject();
    WriteStandardOutput(json.Take());
  } else {
    WriteStandardOutput("file: " + name + "\nformat: " + FormatName(f.Format) +
                        "\ncode page: " + std::to_string(f.CodePage) +
                        "\ncharacter set: " + std::to_string(f.Charset) +
                        "\nbyte-order mark: " + (mark ? "yes" : "no") + "\n");
  }
  return exitcode::Done;
}

}  // namespace

const Command& InfoCommand() {
  static const Command command{
      "info",
      "[--format text|json] FILE",
      "the encoding a file is opened with: format, code page, byte-order mark",
      "  --format F        text or json; default text\n"
      "FILE \"-\" reads standard input.\n",
      {{"--format", "F", {"text", "json"}}},
      RunInfo};
  return command;
}

}  // namespace stylewick::cli
