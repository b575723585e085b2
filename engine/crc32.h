#pragma once
// CRC-32 (IEEE 802.3, reflected) of whole files, for noticing changes made by
// other programs.

#include <cstdint>
#include <string>
#include <string_view>

namespace stylewick {

uint32_t Crc32(std::string_view bytes, uint32_t running = 0);

// -1 when the file does not exist (or cannot be read); else its CRC-32.
int32_t FileCRC(const std::string& fileName);

}  // namespace stylewick
