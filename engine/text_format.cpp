#include "text_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

struct UnicodeBlock {
  char32_t first, last;
  int charset, codePage;
};

// Sorted by range for a binary search. Code page 0 means the system's default.
constexpr std::array<UnicodeBlock, 22> kBlocks = {{
    {0x0000, 0x007F, 0, 1252},    // Basic Latin
    {0x0100, 0x017F, 238, 1250},  // Latin Extended-A
    {0x0370, 0x03FF, 161, 1253},  // Greek and Coptic
    {0x0400, 0x04FF, 204, 1251},  // Cyrillic
    {0x0590, 0x05FF, 177, 1255},  // Hebrew
    {0x0600, 0x06FF, 178, 1256},  // Arabic
    {0x0700, 0x074F, 178, 1256},  // Syriac
    {0x0750, 0x077F, 178, 1256},  // Arabic Supplement
    {0x0E00, 0x0E7F, 222, 874},   // Thai
    {0x1100, 0x11FF, 129, 949},   // Hangul Jamo
    {0x3040, 0x309F, 128, 932},   // Hiragana
    {0x30A0, 0x30FF, 128, 932},   // Katakana
    {0x3130, 0x318F, 129, 949},   // Hangul Compatibility Jamo
    {0x31C0, 0x31EF, 134, 936},   // CJK Strokes
    {0x31F0, 0x31FF, 128, 932},   // Katakana Phonetic Extensions
    {0x3200, 0x32FF, 134, 0},     // Enclosed CJK Letters and Months
    {0x3300, 0x33FF, 134, 936},   // CJK Compatibility
    {0x3400, 0x4DBF, 136, 950},   // CJK Unified Ideographs Extension A
    {0x4E00, 0x9FFF, 136, 950},   // CJK Unified Ideographs
    {0xAC00, 0xD7AF, 129, 949},   // Hangul Syllables
    {0xF900, 0xFAFF, 134, 936},   // CJK Compatibility Ideographs
    {0xFE30, 0xFE4F, 134, 936},   // CJK Compatibility Forms
}};

const UnicodeBlock* FindBlock(char32_t cp) {
  auto it = std::upper_bound(kBlocks.begin(), kBlocks.end(), cp,
                             [](char32_t c, const UnicodeBlock& b) { return c < b.first; });
  if (it == kBlocks.begin()) return nullptr;
  --it;
  return cp <= it->last ? &*it : nullptr;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
bool IsLead(unsigned char b) { return (b & 0xC0) == 0xC0; }

// The length of the run of Basic Latin bytes at the start of bytes.
size_t AsciiRun(std::string_view bytes) {
  size_t n = 0;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  for (uint64_t word; n + 8 <= bytes.size(); n += 8) {
    std::memcpy(&word, bytes.data() + n, 8);
    if (word & kHighBits) break;
  }
  while (n < bytes.size() && static_cast<unsigned char>(bytes[n]) < 0x80) ++n;
  return n;
}

// More well-formed than ill-formed lead/continuation pairs: UTF-8 without a mark.
bool LooksLikeUtf8(std::string_view bytes) {
  long good = 0, bad = 0;
  for (size_t i = 1; i < bytes.size();) {
    // Pairs of two Basic Latin bytes count for nothing: skip their runs whole.
    if (size_t run = AsciiRun(bytes.substr(i - 1)); run >= 2) {
      i += run - 1;
      continue;
    }
    auto prev = static_cast<unsigned char>(bytes[i - 1]);
    auto cur = static_cast<unsigned char>(bytes[i]);
    if (IsLead(prev)) {
      IsContinuation(cur) ? ++good : ++bad;
    } else if (IsContinuation(cur) && prev < 0x80) {
      ++bad;
    }
    ++i;
  }
  return bad < good;
}

// UTF-16 without a mark, told by its zero bytes: CSS is mostly Basic Latin,
// whose code units have a zero high byte, and 8-bit or UTF-8 text has no
// zero bytes at all. A bounded prefix decides, so big files stay fast.
FileFormat Utf16OrderWithoutMark(std::string_view bytes) {
  constexpr size_t kPrefix = 4096;
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return FileFormat::EightBit;
  const std::string_view prefix = bytes.substr(0, kPrefix);
  size_t zeroLow = 0, zeroHigh = 0;  // zero bytes at even and at odd offsets
  for (size_t i = 0; i + 1 < prefix.size(); i += 2) {
    if (prefix[i] == 0) ++zeroLow;
    if (prefix[i + 1] == 0) ++zeroHigh;
  }
  const size_t units = prefix.size() / 2;
  // At least a quarter of the units look like Basic Latin, and zeros in the
  // other position stay rare (U+0100, U+4E00 and the like have them).
  auto clear = [units](size_t mine, size_t other) { return mine * 4 >= units && other * 16 <= mine; };
  if (clear(zeroHigh, zeroLow)) return FileFormat::Utf16LE;
  if (clear(zeroLow, zeroHigh)) return FileFormat::Utf16BE;
  return FileFormat::EightBit;
}

}  // namespace

void ScriptOfText(std::string_view utf8, int& charset, int& codePage) {
  charset = kBlocks[0].charset;
  codePage = kBlocks[0].codePage;
  size_t pos = 0;
  size_t index = 0;
  size_t count = 0;
  // Fewer than three characters keep Basic Latin.
  for (size_t p = 0; p < utf8.size() && count < 3; ++count) NextCodePoint(utf8, p);
  if (count < 3) return;
  while (pos < utf8.size()) {
    // Basic Latin characters never decide the script: skip them without a lookup.
    if (size_t run = AsciiRun(utf8.substr(pos))) {
      pos += run;
      index += run;
      continue;
    }
    char32_t cp = NextCodePoint(utf8, pos);
    if (index++ == 0) continue;
    const UnicodeBlock* block = FindBlock(cp);
    if (block && block != &kBlocks[0]) {
      charset = block->charset;
      codePage = block->codePage ? block->codePage : kSystemCodePage;
      return;
    }
  }
}

TextFormat DetectTextFormatOfBytes(std::string_view bytes) {
  TextFormat f;
  auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  if (starts("\xEF\xBB\xBF")) {
    f.Format = FileFormat::Utf8;
  } else if (starts("\xFF\xFE")) {
    f.Format = FileFormat::Utf16LE;
  } else if (starts("\xFE\xFF")) {
    f.Format = FileFormat::Utf16BE;
  } else if (FileFormat order = Utf16OrderWithoutMark(bytes); order != FileFormat::EightBit) {
    f.Format = order;
    f.NoByteOrderMark = true;
  } else if (bytes.size() > 1 && LooksLikeUtf8(bytes)) {
    f.Format = FileFormat::Utf8;
    f.NoByteOrderMark = true;
  } else {
    return f;  // 8-bit text in the system's code page
  }
  // The mark stays in the decoded text: the script test starts at the second character.
  if (f.Format == FileFormat::Utf8) {
    ScriptOfText(bytes, f.Charset, f.CodePage);  // read in place, no copy of the file
  } else {
    ScriptOfText(DecodeUtf16(bytes, f.Format == FileFormat::Utf16BE), f.Charset, f.CodePage);
  }
  return f;
}

TextFormat DetectTextFormat(const std::string& fileName) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(fileName);
  } catch (const FileError&) {
    return TextFormat{};
  }
  return DetectTextFormatOfBytes(bytes);
}

std::string_view ByteOrderMark(FileFormat format) {
  switch (format) {
    case FileFormat::Utf8: return "\xEF\xBB\xBF";
    case FileFormat::Utf16LE: return "\xFF\xFE";
    case FileFormat::Utf16BE: return "\xFE\xFF";
    default: return "";
  }
}

std::string DecodeFileText(std::string_view bytes, FileFormat format, int codePage, bool* hadByteOrderMark) {
  std::string_view mark = ByteOrderMark(format);
  bool hasMark = !mark.empty() && bytes.substr(0, mark.size()) == mark;
  if (hadByteOrderMark) *hadByteOrderMark = hasMark;
  if (hasMark) bytes.remove_prefix(mark.size());
  switch (format) {
    case FileFormat::Utf8: return std::string(bytes);
    case FileFormat::Utf16LE: return DecodeUtf16(bytes, false);
    case FileFormat::Utf16BE: return DecodeUtf16(bytes, true);
    default: return DecodeCodePage(bytes, codePage);
  }
}

std::string EncodeFileText(std::string_view text, FileFormat format, int codePage, bool noByteOrderMark) {
  std::string out = noByteOrderMark ? std::string() : std::string(ByteOrderMark(format));
  switch (format) {
    case FileFormat::Utf8: out += text; break;
    case FileFormat::Utf16LE: out += EncodeUtf16(text, false); break;
    case FileFormat::Utf16BE: out += EncodeUtf16(text, true); break;
    default: out += EncodeCodePage(text, codePage); break;
  }
  return out;
}

}  // namespace stylewick
