// The INI reader: a file read, written and read again has the same sections,
// keys and values, and a file saved unchanged keeps its bytes. Every entry
// written into a new file with WriteString reads back the same (the quoting
// rule of ini_file.h), and so does a value made from the input's own bytes.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "fuzz_support.h"
#include "services/file_io.h"
#include "services/ini_file.h"

using namespace stylewick;

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

struct Entry {
  std::string section, key, value;
};

// Every section (in order) with its counted keys (the first of each name) and values.
std::vector<Entry> Entries(const IniFile& ini, bool withEmptySections) {
  std::vector<Entry> out;
  for (const std::string& section : ini.Sections()) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> keys = ini.ReadSection(section);
    if (keys.empty() && withEmptySections) out.push_back({section, "", ""});
    for (const std::string& key : keys)
      if (seen.insert(Lower(key)).second) out.push_back({section, key, ini.ReadString(section, key, "\x01missing")});
  }
  return out;
}

std::string Shown(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& e : entries) out += "[" + e.section + "] " + e.key + "=" + e.value + "|\n";
  return out;
}

void ExpectSame(const std::vector<Entry>& a, const std::vector<Entry>& b, const std::string& what) {
  std::string shownA = Shown(a), shownB = Shown(b);
  if (shownA != shownB) fuzz::Fail(what + ":\n" + shownA + "became\n" + shownB);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = fuzz::ScratchFolder::File("settings.ini");
  const std::string saved = fuzz::ScratchFolder::File("saved.ini");
  WriteFileAtomically(file, bytes);

  IniFile ini;
  ini.LoadFromFile(file);
  std::vector<Entry> read = Entries(ini, true);
  ini.SaveToFile(saved);
  fuzz::Check(ReadFileBytes(saved) == bytes, "a file loaded and saved unchanged keeps its bytes");
  IniFile again;
  again.LoadFromFile(saved);
  ExpectSame(read, Entries(again, true), "read, written, read again");

  // The same entries written one by one into a new file.
  IniFile rebuilt;
  // WriteString refuses names and values with a line break, "\r" included
  // (ini_file.h), which a read line may hold inside: such entries are left out.
  auto writable = [](const Entry& e) {
    return (e.section + e.key + e.value).find_first_of("\r\n") == std::string::npos;
  };
  std::vector<Entry> expected;
  for (const Entry& e : Entries(ini, false)) {
    if (!writable(e)) continue;
    expected.push_back(e);
    try {
      rebuilt.WriteString(e.section, e.key, e.value);
    } catch (const std::invalid_argument& error) {
      fuzz::Fail("an entry that was read cannot be written: [" + e.section + "] " + e.key + "=" + e.value + ": " +
                 error.what());
    }
  }
  IniFile reread;
  reread.LoadFromText(rebuilt.ToText());
  ExpectSame(expected, Entries(reread, false), "entries written with WriteString and read again");

  // A value made of the input's bytes, without line breaks, set on every key.
  std::string value;
  for (char c : bytes.substr(0, 64))
    if (c != '\n' && c != '\r') value += c;
  for (const Entry& e : Entries(ini, false))
    if (writable(e)) ini.WriteString(e.section, e.key, value);
  reread.LoadFromText(ini.ToText());
  for (const Entry& e : Entries(reread, false))
    fuzz::Check(!writable(e) || e.value == value, "value \"" + value + "\" written to [" + e.section + "] " + e.key +
                                      " reads back as \"" + e.value + "\"");
  ini.EraseSection(read.empty() ? "" : read.front().section);
  ini.DeleteKey(read.empty() ? "" : read.back().section, read.empty() ? "" : read.back().key);
  return 0;
}
