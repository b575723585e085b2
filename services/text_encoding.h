#pragma once
// Conversions between the engine's UTF-8 text and the encodings of files on
// disk: UTF-16 in either byte order and 8-bit (or multi-byte) code pages.
// Loading and saving unchanged text gives back the same bytes: lone UTF-16
// surrogates survive as three-byte sequences, and bytes a code page does not
// define survive as placeholder characters that are written back as the byte
// (C1 controls for 0x80-0x9F, private-use U+F7A0-U+F7FF above, which always
// stand for their byte). A character that two byte sequences of a code page
// share is read as placeholders of its bytes, so the bytes come back as read.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stylewick {

// Text cannot be written in the requested encoding. what() says which
// character and where, ready to be shown to the user.
class EncodingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

constexpr int kCodePageUtf8 = 65001;

bool IsValidUtf8(std::string_view text);

// Decodes the code point at text[pos]; advances pos. An invalid sequence yields
// the single byte as a code point above 0x10FFFF (0x110000 + byte), so callers
// can tell it apart from real characters.
char32_t NextCodePoint(std::string_view text, size_t& pos);

void AppendUtf8(std::string& out, char32_t cp);

// Number of bytes in the longest prefix of at most maxBytes that ends on a
// character boundary.
size_t Utf8PrefixLength(std::string_view text, size_t maxBytes);

// Number of characters in text (invalid bytes count as one each).
size_t Utf8Length(std::string_view text);

std::string DecodeUtf16(std::string_view bytes, bool bigEndian);
// Throws EncodingError when text holds bytes that are not UTF-8.
std::string EncodeUtf16(std::string_view text, bool bigEndian);

// The iconv name of a Windows code page number ("WINDOWS-1251" for 1251).
std::string CodePageName(int codePage);
bool IsSupportedCodePage(int codePage);

// 8-bit text of a code page to UTF-8 and back. EncodeCodePage throws
// EncodingError for a character the code page cannot hold.
std::string DecodeCodePage(std::string_view bytes, int codePage);
std::string EncodeCodePage(std::string_view text, int codePage);

}  // namespace stylewick
