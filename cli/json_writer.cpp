/*
 * Builds JSON text piece by piece in out_. first_ holds one flag per open object or array, and
 * BeforeValue uses it to put a comma before every element except the first. afterKey_ suppresses
 * that comma for the value that follows a key. Begin and End calls must be balanced, and a value
 * must follow every Key. TakeValue resets all three members, so the writer can be used again.
 */
#include "cli/json_writer.h"

#include <charconv>

#include "services/text_encoding.h"

namespace stylewick::cli {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

void AppendEscape(std::string& out, unsigned char c) {
  static const char* const kHex = "0123456789abcdef";
  out += "\\u00";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  size_t pos = 0;
  while (pos < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
      ++pos;
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20 || c == 0x7F) AppendEscape(out, c);
          else out += static_cast<char>(c);
      }
      continue;
    }
    size_t start = pos;
    char32_t cp = NextCodePoint(text, pos);
    // NextCodePoint moves pos past a multi-byte sequence. A result above U+10FFFF or in the
    // surrogate range is written as U+FFFD. Otherwise the original bytes are copied unchanged.
    if (cp > 0x10FFFF || IsSurrogate(cp)) AppendUtf8(out, kReplacement);
    else out.append(text.substr(start, pos - start));
  }
  out += '"';
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    // The value right after a key belongs to that key, so no comma goes between them.
    afterKey_ = false;
    return;
  }
  // A value outside any container gets no comma.
  if (first_.empty()) return;
  if (!first_.back()) out_ += ',';
  first_.back() = false;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  // No BeforeValue is called here, since the closing bracket follows the last element directly.
  out_ += '}';
  first_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendJsonString(out_, name);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(out_, text);
}

void JsonWriter::Number(int64_t value) {
  BeforeValue();
  char buffer[24];
  // 24 characters hold any int64_t: the longest, -9223372036854775808, is 20.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, end);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Field(std::string_view name, std::string_view text) {
  Key(name);
  String(text);
}

void JsonWriter::Field(std::string_view name, int64_t value) {
  Key(name);
  Number(value);
}

void JsonWriter::Field(std::string_view name, bool value) {
  Key(name);
  Bool(value);
}

std::string JsonWriter::Take() { return TakeValue() + "\n"; }

std::string JsonWriter::TakeValue() {
  std::string text = std::move(out_);
  // The moved-from string is cleared so that later writes start empty.
  out_.clear();
  first_.clear();
  afterKey_ = false;
  return text;
}

}  // namespace stylewick::cli
