#pragma once
// How an HTML page (or a stylesheet it links) is encoded on disk, and how its
// bytes become UTF-8 text and back. A page with a UTF-16 byte-order mark is
// UTF-16; otherwise it is UTF-8 when its bytes are valid UTF-8 (a UTF-8
// byte-order mark is kept), else Windows-1252. Text decoded and encoded again
// unchanged gives back the same bytes.

#include <string>
#include <string_view>

#include "services/html/html_dom.h"

namespace stylewick {

enum class PageEncoding : unsigned char { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct PageText {
  std::string Text;
  PageEncoding Encoding = PageEncoding::Utf8;
  bool ByteOrderMark = false;
};

PageText DecodePageBytes(std::string_view bytes);
// Throws FileError when the file cannot be read.
PageText ReadPageFile(const std::string& path);

// Throws EncodingError for a character the encoding cannot hold.
std::string EncodePageText(std::string_view text, PageEncoding encoding, bool byteOrderMark);

// Which characters the encoding holds, for writing the others as references.
CharacterFits FitsEncoding(PageEncoding encoding);

}  // namespace stylewick
