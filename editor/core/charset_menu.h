#pragma once
// The entries of the "Charset" menu and the rows of the "Charsets" dialog,
// built on the table of character sets.

#include <string>
#include <vector>

namespace stylewick {

struct CharsetMenuEntry {
  std::string Caption;
  int Value = 0;
  bool Checked = false;
  bool Enabled = true;
};

// "DEFAULT_CHARSET", then the other names sorted and without duplicates, the
// current one checked. There is no per-font character-set enumeration on
// this platform (fonts cover scripts through Unicode), so every character set
// of the table is offered. A current value not in the table is shown as a
// checked, disabled "Unknown charset N" at the end, so the menu never claims
// a character set the document does not have.
std::vector<CharsetMenuEntry> CharsetMenuEntries(int current);

// What choosing a character set sets in the document.
struct CharsetChoice {
  int Charset = 0;
  int CodePage = 0;
};
CharsetChoice ChooseCharset(int value);

struct CharsetRow {
  std::string Name;
  int Value = 0;
  int CodePage = 0;
  std::string Description;
};
// One row per character set of the table, in name order.
std::vector<CharsetRow> CharsetRows();

}  // namespace stylewick
