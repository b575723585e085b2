#include "crc32.h"

#include <array>
#include <cstdio>

namespace stylewick {

namespace {

std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

const std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

// running is a previous result, so a file can be summed block by block.
uint32_t Crc32(std::string_view bytes, uint32_t running) {
  uint32_t value = ~running;
  for (unsigned char b : bytes) value = (value >> 8) ^ kTable[(value ^ b) & 0xFF];
  return ~value;
}

int32_t FileCRC(const std::string& fileName) {
  std::FILE* f = std::fopen(fileName.c_str(), "rb");
  if (!f) return -1;
  uint32_t crc = 0;
  char block[16384];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) crc = Crc32(std::string_view(block, n), crc);
  bool failed = std::ferror(f);
  std::fclose(f);
  return failed ? -1 : static_cast<int32_t>(crc);
}

}  // namespace stylewick
