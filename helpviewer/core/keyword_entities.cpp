/*
 * Decodes a fixed set of character references in keyword text to UTF-8. A reference that is not
 * recognized, too long or refused is copied byte for byte as written.
 */
#include "helpviewer/core/keyword_entities.h"

#include <charconv>

#include "services/text_encoding.h"

namespace stylewick {

namespace {

// The character of the reference body (between "&" and ";"), or 0.
char32_t Referenced(std::string_view body) {
  if (body == "lt") return U'<';
  if (body == "gt") return U'>';
  if (body == "amp") return U'&';
  if (body == "apos") return U'\'';
  // Named references other than these four, "quot" included, give 0 and stay as written.
  if (body.size() < 2 || body[0] != '#') return 0;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  std::string_view digits = body.substr(hex ? 2 : 1);
  unsigned value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
  // Control characters, DEL, the double quote, surrogates and values past U+10FFFF are refused. A
  // number too large for unsigned already fails in from_chars.
  if (value < 0x20 || value == '"' || value == 0x7F || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  return char32_t(value);
}

}  // namespace

std::string DecodeKeywordEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      size_t end = text.find(';', i + 1);
      // The first ';' after '&' ends the reference, and at most 9 characters may lie between them;
      // e.g. "&#x10FFFF;" just fits. A longer one is copied literally.
      if (end != std::string_view::npos && end - i <= 10) {
        if (char32_t c = Referenced(text.substr(i + 1, end - i - 1))) {
          AppendUtf8(out, c);
          i = end;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace stylewick
