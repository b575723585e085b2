#pragma once
// How a stylesheet file is encoded on disk, and how its bytes become the
// engine's UTF-8 text and back.

#include <cstdint>
#include <string>
#include <string_view>

namespace stylewick {

enum class FileFormat : uint8_t { Utf8 = 0, Utf16LE = 1, Utf16BE = 2, EightBit = 3 };

// What a file that has no code page of its own is read as.
constexpr int kSystemCodePage = 1252;
constexpr int kSystemCharset = 0;

struct TextFormat {
  FileFormat Format = FileFormat::EightBit;
  int CodePage = kSystemCodePage;
  int Charset = kSystemCharset;
  bool NoByteOrderMark = false;
};

// The encoding a file not seen before is opened with: its byte-order mark,
// tests for UTF-16 and UTF-8 without one, and the script of its text.
TextFormat DetectTextFormat(const std::string& fileName);
TextFormat DetectTextFormatOfBytes(std::string_view bytes);

// The character set and code page of the first non-Basic-Latin character of
// text from its second character on (Basic Latin's pair when there is none).
void ScriptOfText(std::string_view utf8, int& charset, int& codePage);

std::string_view ByteOrderMark(FileFormat format);

// File bytes to UTF-8 text; a byte-order mark of the format is skipped and
// reported through hadByteOrderMark.
std::string DecodeFileText(std::string_view bytes, FileFormat format, int codePage, bool* hadByteOrderMark = nullptr);
// UTF-8 text to file bytes, with the format's byte-order mark unless noByteOrderMark.
// Throws EncodingError when the text cannot be written in the format.
std::string EncodeFileText(std::string_view text, FileFormat format, int codePage, bool noByteOrderMark);

}  // namespace stylewick
