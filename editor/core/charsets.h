#pragma once
// Character sets of the "Charset" menu: their names and numbers, and the code
// page an 8-bit document is read and written in under each.

#include <string>
#include <vector>

namespace stylewick {

struct CharsetEntry {
  const char* Name;
  int Value;
  int CodePage;  // the code page that belongs to the character set
};

const std::vector<CharsetEntry>& Charsets();
// "Unknown charset N" for a number not in the table.
std::string CharsetName(int value);
// 0 for a name not in the table.
int CharsetValue(const std::string& name);
// The code page of a character set; the system code page for unknown ones.
int CodePageOfCharset(int value);

}  // namespace stylewick
