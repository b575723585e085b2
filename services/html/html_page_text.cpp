/*
 * Turns a page's bytes into UTF-8 text and back, keeping the encoding in PageText so
 * EncodePageText can rebuild the same bytes. Decoding tries a UTF-16 byte-order mark first, then a
 * UTF-8 mark, then plain valid UTF-8, and falls back to Windows-1252. FitsEncoding tests
 * characters against a set of Windows-1252 characters, built once from every high byte.
 */
#include "services/html/html_page_text.h"

#include <set>

#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

constexpr int kWindows1252 = 1252;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// The characters Windows-1252 holds above ASCII, with the placeholders that
// stand for its undefined bytes.
const std::set<char32_t>& Windows1252Characters() {
  // Built on the first call only: all 128 high bytes are decoded as one string, and each resulting
  // code point goes into the set.
  static const std::set<char32_t> characters = [] {
    std::set<char32_t> set;
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
    std::string text = DecodeCodePage(high, kWindows1252);
    for (size_t pos = 0; pos < text.size();) set.insert(NextCodePoint(text, pos));
    return set;
  }();
  return characters;
}

}  // namespace

PageText DecodePageBytes(std::string_view bytes) {
  PageText page;
  // A shorter input just compares a shorter prefix, so one or two bytes never match the three-byte
  // UTF-8 mark by accident.
  if (bytes.substr(0, 2) == kUtf16LEMark || bytes.substr(0, 2) == kUtf16BEMark) {
    bool bigEndian = bytes.substr(0, 2) == kUtf16BEMark;
    page.Encoding = bigEndian ? PageEncoding::Utf16BE : PageEncoding::Utf16LE;
    page.ByteOrderMark = true;
    page.Text = DecodeUtf16(bytes.substr(2), bigEndian);
  } else if (bytes.substr(0, 3) == kUtf8Mark) {
    page.ByteOrderMark = true;
    // The mark is left out of Text, but ByteOrderMark makes EncodePageText write it back.
    page.Text = std::string(bytes.substr(3));
  } else if (IsValidUtf8(bytes)) {
    page.Text = std::string(bytes);
  } else {
    page.Encoding = PageEncoding::Windows1252;
    page.Text = DecodeCodePage(bytes, kWindows1252);
  }
  return page;
}

PageText ReadPageFile(const std::string& path) { return DecodePageBytes(ReadFileBytes(path)); }

std::string EncodePageText(std::string_view text, PageEncoding encoding, bool byteOrderMark) {
  switch (encoding) {
    case PageEncoding::Utf16LE:
      return std::string(byteOrderMark ? kUtf16LEMark : "") + EncodeUtf16(text, false);
    case PageEncoding::Utf16BE:
      return std::string(byteOrderMark ? kUtf16BEMark : "") + EncodeUtf16(text, true);
    // Windows-1252 never gets a mark; byteOrderMark is ignored here.
    case PageEncoding::Windows1252:
      return EncodeCodePage(text, kWindows1252);
    case PageEncoding::Utf8:
      break;
  }
  return std::string(byteOrderMark ? kUtf8Mark : "") + std::string(text);
}

CharacterFits FitsEncoding(PageEncoding encoding) {
  // Only Windows-1252 gets a test; every other encoding returns a default-constructed
  // CharacterFits.
  if (encoding != PageEncoding::Windows1252) return {};
  // ASCII always fits, and so does anything in the decoded set, including the placeholders for the
  // undefined bytes.
  return [](char32_t cp) { return cp < 0x80 || Windows1252Characters().count(cp) > 0; };
}

}  // namespace stylewick
