#include "services/text_encoding.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace stylewick {

namespace {

constexpr char32_t kInvalidByteBase = 0x110000;

// Placeholders for bytes a code page leaves undefined: C1 controls for
// 0x80..0x9F (what the code pages' own tables do), a private-use block above.
constexpr char32_t kPrivateByteBase = 0xF700;

char32_t PlaceholderForByte(unsigned char b) {
  return b < 0xA0 ? char32_t(b) : kPrivateByteBase + b;
}

bool ByteForPlaceholder(char32_t cp, unsigned char& b) {
  if (cp >= 0x80 && cp < 0xA0) {
    b = static_cast<unsigned char>(cp);
    return true;
  }
  if (cp >= kPrivateByteBase + 0xA0 && cp <= kPrivateByteBase + 0xFF) {
    b = static_cast<unsigned char>(cp - kPrivateByteBase);
    return true;
  }
  return false;
}

// Where the next private-use placeholder (U+F7A0-U+F7FF) begins at or after
// pos; text.size() when there is none.
size_t NextPrivatePlaceholder(std::string_view text, size_t pos) {
  for (size_t at = text.find('\xEF', pos); at != std::string_view::npos; at = text.find('\xEF', at + 1)) {
    if (at + 2 >= text.size()) break;
    auto b1 = static_cast<unsigned char>(text[at + 1]), b2 = static_cast<unsigned char>(text[at + 2]);
    if ((b1 == 0x9E && b2 >= 0xA0 && b2 <= 0xBF) || (b1 == 0x9F && b2 >= 0x80 && b2 <= 0xBF)) return at;
  }
  return text.size();
}

std::string Hex(char32_t cp) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (int shift = 20; shift >= 0; shift -= 4) {
    int d = (cp >> shift) & 0xF;
    if (!s.empty() || d != 0 || shift <= 12) s += digits[d];
  }
  return "U+" + s;
}

class Iconv {
public:
  Iconv(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }
  void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
  iconv_t cd_;
};

}  // namespace

bool IsValidUtf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (NextCodePoint(text, pos) >= kInvalidByteBase) return false;
  }
  return true;
}

char32_t NextCodePoint(std::string_view text, size_t& pos) {
  auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b0 = at(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len;
  char32_t cp;
  char32_t minimum;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kInvalidByteBase + b0;
  }
  if (pos + len > text.size()) {
    ++pos;
    return kInvalidByteBase + b0;
  }
  for (int i = 1; i < len; ++i) {
    unsigned char b = at(pos + i);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kInvalidByteBase + b0;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Surrogate code points are accepted: they stand for lone UTF-16 surrogates
  // of a file that must be written back unchanged.
  if (cp < minimum || cp > 0x10FFFF) {
    ++pos;
    return kInvalidByteBase + b0;
  }
  pos += len;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

size_t Utf8PrefixLength(std::string_view text, size_t maxBytes) {
  if (maxBytes >= text.size()) return text.size();
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    NextCodePoint(text, next);
    if (next > maxBytes) break;
    pos = next;
  }
  return pos;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  size_t units = bytes.size() / 2;
  auto unit = [&](size_t i) -> char16_t {
    auto b0 = static_cast<unsigned char>(bytes[2 * i]);
    auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? char16_t((b0 << 8) | b1) : char16_t((b1 << 8) | b0);
  };
  for (size_t i = 0; i < units; ++i) {
    char16_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      char16_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(out, u);  // lone surrogates included, so they are written back as read
  }
  if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);  // a torn last character
  return out;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  auto put = [&](char16_t u) {
    char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    if (bigEndian) {
      out += hi;
      out += lo;
    } else {
      out += lo;
      out += hi;
    }
  };
  size_t pos = 0;
  while (pos < text.size()) {
    size_t at = pos;
    char32_t cp = NextCodePoint(text, pos);
    if (cp >= kInvalidByteBase)
      throw EncodingError("The text holds a byte (at offset " + std::to_string(at) +
                          ") that is not UTF-8 and cannot be written as UTF-16");
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(char16_t(0xD800 + (cp >> 10)));
      put(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      put(char16_t(cp));
    }
  }
  return out;
}

std::string CodePageName(int codePage) {
  switch (codePage) {
    case 874: return "WINDOWS-874";
    case 932: return "WINDOWS-31J";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 10000: return "MACINTOSH";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 54936: return "GB18030";
    case kCodePageUtf8: return "UTF-8";
    default: break;
  }
  if (codePage >= 1250 && codePage <= 1258) return "WINDOWS-" + std::to_string(codePage);
  if (codePage >= 28591 && codePage <= 28606) return "ISO-8859-" + std::to_string(codePage - 28590);
  return "CP" + std::to_string(codePage);
}

bool IsSupportedCodePage(int codePage) {
  if (codePage <= 0) return false;
  Iconv cd("UTF-8", CodePageName(codePage));
  return cd.ok();
}

namespace {

// The bytes decoded by iconv; a byte it refuses (one the code page does not
// define, or a torn multi-byte character) becomes its placeholder.
std::string DecodeWithIconv(Iconv& cd, std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  std::vector<char> buffer(16384);
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    size_t rc = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      AppendUtf8(out, PlaceholderForByte(static_cast<unsigned char>(*in)));
      ++in;
      --inLeft;
      cd.reset();
    }
  }
  return out;
}

// piece converted whole from a fresh state into out; false when any of it
// cannot be converted or a character is left incomplete.
bool ConvertWhole(Iconv& cd, std::string_view piece, std::string& out) {
  cd.reset();
  char* in = const_cast<char*>(piece.data());
  size_t inLeft = piece.size();
  char buffer[64];
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  if (iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return false;
  if (iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;  // held back
  out.assign(buffer, sizeof buffer - outLeft);
  return true;
}

bool EncodesBackTo(std::string_view text, int codePage, std::string_view bytes) {
  try {
    return EncodeCodePage(text, codePage) == bytes;
  } catch (const EncodingError&) {
    return false;
  }
}

}  // namespace

std::string DecodeCodePage(std::string_view bytes, int codePage) {
  if (codePage == kCodePageUtf8) return std::string(bytes);
  Iconv cd("UTF-8", CodePageName(codePage));
  if (!cd.ok()) throw EncodingError("Code page " + std::to_string(codePage) + " is not supported on this system");
  std::string whole = DecodeWithIconv(cd, bytes);
  if (EncodesBackTo(whole, codePage, bytes)) return whole;

  // Some code pages give two byte sequences the same character (code page 932
  // has NEC and IBM copies of one set), so that character would be written
  // back as the other bytes. Read character by character: one whose bytes do
  // not come back (or that would be taken for a placeholder) is kept as
  // placeholders of its bytes instead.
  Iconv back(CodePageName(codePage), "UTF-8");
  std::string out, character, again;
  out.reserve(bytes.size() * 2);
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t taken = 0;
    for (size_t length = 1; length <= 4 && pos + length <= bytes.size() && !taken; ++length) {
      std::string_view piece = bytes.substr(pos, length);
      if (!ConvertWhole(cd, piece, character) || character.empty()) continue;
      if (NextPrivatePlaceholder(character, 0) != character.size()) continue;
      if (ConvertWhole(back, character, again) && again == piece) {
        out += character;
        taken = length;
      }
    }
    if (!taken) {
      AppendUtf8(out, PlaceholderForByte(static_cast<unsigned char>(bytes[pos])));
      taken = 1;
    }
    pos += taken;
  }
  cd.reset();
  return out;
}

std::string EncodeCodePage(std::string_view text, int codePage) {
  if (codePage == kCodePageUtf8) return std::string(text);
  Iconv cd(CodePageName(codePage), "UTF-8");
  if (!cd.ok()) throw EncodingError("Code page " + std::to_string(codePage) + " is not supported on this system");
  std::string out;
  out.reserve(text.size());
  std::vector<char> buffer(16384);
  // Characters are converted one run at a time; a character iconv refuses is
  // either a placeholder of an undefined byte or text the code page cannot hold.
  // Private-use placeholders are bytes before anything else: some code pages
  // (950) give those characters bytes of their own.
  size_t pos = 0;
  while (pos < text.size()) {
    size_t stop = NextPrivatePlaceholder(text, pos);
    if (stop == pos) {
      char32_t cp = NextCodePoint(text, pos);
      out += static_cast<char>(cp - kPrivateByteBase);
      cd.reset();
      continue;
    }
    char* in = const_cast<char*>(text.data()) + pos;
    size_t inLeft = stop - pos;
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    size_t rc = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
    pos = static_cast<size_t>(in - text.data());
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    size_t at = pos;
    char32_t cp = NextCodePoint(text, pos);
    unsigned char b;
    if (cp < kInvalidByteBase && ByteForPlaceholder(cp, b)) {
      out += static_cast<char>(b);
      cd.reset();
      continue;
    }
    if (cp >= kInvalidByteBase)
      throw EncodingError("The text holds a byte (at offset " + std::to_string(at) + ") that is not UTF-8");
    throw EncodingError("The character " + Hex(cp) + " (at offset " + std::to_string(at) +
                        ") cannot be written in code page " + std::to_string(codePage));
  }
  // Flush any shift state of stateful encodings.
  char* outPtr = buffer.data();
  size_t outLeft = buffer.size();
  iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer.data(), buffer.size() - outLeft);
  return out;
}

}  // namespace stylewick
