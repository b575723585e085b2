/*
 * Builds the GET request URL for one stylesheet from the service address and the options as
 * ValidatorOptions::Shown normalises them in the constructor. The text is percent-escaped byte by
 * byte, and the option values are appended as they are.
 */
#include "editor/core/validator_query.h"

#include "editor/core/validator_options.h"

namespace stylewick {

namespace {

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

ValidatorQuery::ValidatorQuery(const ValidatorSettings& options) : options_(ValidatorOptions::Shown(options)) {}

bool ValidatorQuery::IsWorthSending(std::string_view text) {
  // Compared as unsigned, so any byte of 0x80 or above, such as a UTF-8 letter, makes the text
  // worth sending.
  for (unsigned char c : text)
    if (c > ' ') return true;
  return false;
}

std::string ValidatorQuery::EncodeText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Three bytes per input byte is the most escaping can need.
  encoded.reserve(text.size() * 3);
  for (unsigned char c : text) {
    // "a b\n" gives "a%20b%0A"; every byte of a multi-byte UTF-8 character is escaped by itself.
    if (IsAsciiLetterOrDigit(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

std::string ValidatorQuery::ValidatorUrl() const {
  std::string_view service = options_.ServiceAddress;
  while (service.ends_with('/')) service.remove_suffix(1);
  return std::string(service) + "/css-validator/validator";
}

std::string ValidatorQuery::UrlFor(std::string_view text) const {
  // The option values go in unescaped; they come from the fixed lists that Shown keeps them to.
  return ValidatorUrl() + "?text=" + EncodeText(text) +
         "&warning=" + options_.Warnings + "&profile=" + options_.Profile + "&usermedium=" + options_.Media;
}

}  // namespace stylewick
