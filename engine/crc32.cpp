#include "crc32.h"

#include <array>
#include <cstdio>

namespace stylewick {

namespace {

// Eight tables let the loop take eight bytes per step ("slicing by 8"): the
// byte-at-a-time loop was a visible share of opening a large file.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

Tables MakeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (uint32_t i = 0; i < 256; ++i)
    for (size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
  return t;
}

const Tables kTables = MakeTables();

uint32_t LittleEndian32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

// running is a previous result, so a file can be summed block by block.
uint32_t Crc32(std::string_view bytes, uint32_t running) {
  uint32_t value = ~running;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint32_t low = LittleEndian32(p) ^ value;
    uint32_t high = LittleEndian32(p + 4);
    value = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
            kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^ kTables[2][(high >> 8) & 0xFF] ^
            kTables[1][(high >> 16) & 0xFF] ^ kTables[0][high >> 24];
  }
  for (; n > 0; ++p, --n) value = (value >> 8) ^ kTables[0][(value ^ *p) & 0xFF];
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
