// DetectTextFormat, then TCssRoot::LoadFromFile and SaveToFile: a file loaded
// and saved unchanged is written back byte for byte (text_encoding.h: lone
// UTF-16 surrogates and bytes a code page does not define survive). The one
// exception the code states: UTF-16 of an odd length, whose torn last byte is
// read as U+FFFD. The input's first byte picks the detected format or one of
// the 8-bit and multi-byte code pages the editor can reopen a file in.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/document.h"
#include "engine/text_format.h"
#include "fuzz_support.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

using namespace stylewick;

namespace {

constexpr int kCodePages[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874,
                              932,  936,  949,  950,  20866, 21866, 28591, 28592, 28595, 28605};

std::string Shown(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size() && i < 64; ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
    out += ' ';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string file = fuzz::ScratchFolder::File("sheet.css");
  const std::string copy = fuzz::ScratchFolder::File("saved.css");
  WriteFileAtomically(file, bytes);

  TextFormat format = DetectTextFormat(file);
  TextFormat ofBytes = DetectTextFormatOfBytes(bytes);
  fuzz::Check(format.Format == ofBytes.Format && format.CodePage == ofBytes.CodePage &&
                  format.Charset == ofBytes.Charset && format.NoByteOrderMark == ofBytes.NoByteOrderMark,
              "DetectTextFormat and DetectTextFormatOfBytes agree");
  if (choice < 0x80) {
    // Reopened in a chosen code page.
    format = TextFormat{};
    format.CodePage = kCodePages[choice % std::size(kCodePages)];
  }

  TCssRoot doc;
  doc.Format = format.Format;
  doc.CodePage = format.CodePage;
  doc.Charset = format.Charset;
  doc.NoByteOrderMark = format.NoByteOrderMark;
  doc.LoadFromFile(file);
  const bool utf16 = format.Format == FileFormat::Utf16LE || format.Format == FileFormat::Utf16BE;
  try {
    doc.SaveToFile(copy);
  } catch (const EncodingError& e) {
    fuzz::Fail(std::string("text loaded in code page ") + std::to_string(format.CodePage) + " format " +
               std::to_string(int(format.Format)) + " cannot be saved again: " + e.what() + "\nbytes: " +
               Shown(bytes));
  }
  std::string saved = ReadFileBytes(copy);
  if (utf16 && bytes.size() % 2 != 0) return 0;
  if (saved != bytes)
    fuzz::Fail("saved bytes differ, code page " + std::to_string(format.CodePage) + " format " +
               std::to_string(int(format.Format)) + "\nread:  " + Shown(bytes) + "\nsaved: " + Shown(saved));
  return 0;
}
