/*
 * Parses INI text into a preamble and a list of section parts made of Line records, each keeping
 * its original text and line break, and writes them back by joining those texts. LoadFromText
 * splits the text into lines and hands each to AddLine, which tracks the current part and files
 * each header under its lower-cased name in index_. Every lookup goes through that index to the
 * parts' lines. Writes check their names first, then either rewrite one line's text or insert a
 * new line, so ToText emits untouched lines byte for byte. The index holds list iterators into
 * sections_, so the two must always be changed together, as EraseSection does.
 */
#include "services/ini_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool HasOuterBlank(std::string_view s) { return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back())); }

// Needs at least two bytes, so a lone quote is not a quoted value and is read back as it stands.
bool IsQuoted(std::string_view s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

// Quotes a value that trimming or unquoting would otherwise change on reading.
std::string EncodeValue(std::string_view value) {
  // Example: '  x' is written as '"  x"', and '"a"' as '""a""', which DecodeValue turns back into
  // '"a"' by removing only the outer pair.
  if (HasOuterBlank(value) || IsQuoted(value)) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

// Removes exactly one pair of outer quotes; AddLine has already trimmed the value, so blanks
// inside the quotes survive.
std::string DecodeValue(std::string_view raw) {
  return std::string(IsQuoted(raw) ? raw.substr(1, raw.size() - 2) : raw);
}

bool ParseInteger(std::string_view s, long long& out) {
  // from_chars takes no leading plus sign, so one is removed here by hand; "+-5" is refused rather
  // than read as -5, while "+5" and "-5" both parse. A trailing byte, as in "5x", makes the whole
  // value invalid.
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return false;
  }
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string IntegerText(int value) {
  // Sixteen bytes hold a 32-bit int's decimal text with its sign, so the to_chars result is not
  // checked.
  char buffer[16];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

void CheckSection(std::string_view section) {
  // Refuses what AddLine could not read back as the same name: a "]" would end the header early,
  // and outer blanks would be trimmed away. An empty name passes and gives the header "[]", which
  // reads back as "".
  if (HasLineBreak(section) || HasOuterBlank(section) || section.find(']') != std::string_view::npos)
    throw std::invalid_argument("Cannot store the section name \"" + std::string(section) + "\" in an INI file");
}

void CheckKey(std::string_view key) {
  // Each refused key would read back differently: an "=" splits it, a leading "[" makes a header,
  // ";" or "#" makes a comment, and an empty key leaves the line as plain text.
  if (key.empty() || HasLineBreak(key) || HasOuterBlank(key) || key.find('=') != std::string_view::npos ||
      key[0] == '[' || key[0] == ';' || key[0] == '#')
    throw std::invalid_argument("Cannot store the key \"" + std::string(key) + "\" in an INI file");
}

void CheckValue(std::string_view value) {
  if (HasLineBreak(value)) throw std::invalid_argument("Cannot store a value with a line break in an INI file");
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void IniFile::Clear() {
  byteOrderMark_ = false;
  // A text with no line break at all keeps this "\n" for the lines added later.
  eol_ = "\n";
  preamble_.clear();
  sections_.clear();
  index_.clear();
}

void IniFile::LoadFromFile(const std::string& path) {
  std::error_code ec;
  // Only a missing file counts as empty. Other status results fall through to ReadFileBytes, and a
  // failure there propagates before LoadFromText clears anything, so the old contents remain.
  if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) {
    Clear();
    return;
  }
  std::string bytes = ReadFileBytes(path);
  LoadFromText(bytes);
}

void IniFile::SaveToFile(const std::string& path) const { WriteFileAtomically(path, ToText()); }

void IniFile::LoadFromText(std::string_view text) {
  Clear();
  // The mark is remembered and stripped so that the first line is parsed without it; ToText writes
  // it back.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    byteOrderMark_ = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  // Lines this class adds follow the file's first line break.
  size_t firstBreak = text.find('\n');
  // firstBreak > 0 guards the look back when the text begins with "\n".
  if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') eol_ = "\r\n";

  Section* current = nullptr;
  size_t pos = 0;
  // Splits on "\n" only, and a "\r" counts as part of the break just when it sits right before it.
  // For example, "a\r\nb\n" gives "a" with "\r\n" and "b" with "\n". A text ending in a break adds
  // no empty last line, and a last line without one gets an empty break.
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    if (lf == std::string_view::npos) {
      AddLine(text.substr(pos), "", current);
      break;
    }
    bool crlf = lf > pos && text[lf - 1] == '\r';
    size_t end = crlf ? lf - 1 : lf;
    AddLine(text.substr(pos, end - pos), crlf ? "\r\n" : "\n", current);
    pos = lf + 1;
  }
}

void IniFile::AddLine(std::string_view text, std::string_view eol, Section*& current) {
  // The line's text stays untrimmed so that ToText can give it back unchanged; key and value are
  // filled in only for key lines.
  Line line{std::string(text), std::string(eol), false, "", ""};
  std::string_view t = TrimView(text);
  // A "[" with no "]" falls through and becomes a plain line, and it is not tried as a key even if
  // it holds "=". Anything after "]" plays no part in the name but stays in the text.
  if (!t.empty() && t[0] == '[') {
    size_t close = t.find(']');
    if (close != std::string_view::npos) {
      std::string name(TrimView(t.substr(1, close - 1)));
      std::string lower = ToLower(name);
      // A repeated section is one more part of the first, kept in its place.
      sections_.push_back(Section{std::move(name), std::move(line), {}});
      // A list iterator stays valid as later parts are pushed, so the index can keep it.
      index_[lower].push_back(std::prev(sections_.end()));
      current = &sections_.back();
      return;
    }
  } else if (!t.empty() && t[0] != ';' && t[0] != '#') {
    size_t eq = t.find('=');
    // A line without "=", or with nothing before it as in "=5", is kept as plain text.
    std::string_view key = eq == std::string_view::npos ? std::string_view() : TrimView(t.substr(0, eq));
    if (!key.empty()) {
      line.isKey = true;
      line.key = std::string(key);
      // The value is trimmed before it is unquoted, so ' " a " ' reads as ' a '.
      line.value = DecodeValue(TrimView(t.substr(eq + 1)));
    }
  }
  (current ? current->lines : preamble_).push_back(std::move(line));
}

std::string IniFile::ToText() const {
  std::string out;
  if (byteOrderMark_) out += kByteOrderMark;
  // A line without a break stops being last when WriteString adds a key after it or a section is
  // appended. For example, "[s]\na=1" with b=2 written gives "[s]\na=1\nb=2\n", where the "\n"
  // before "b=2" comes from eol_.
  bool pendingBreak = false;  // a line without a break that is no longer last
  auto emit = [&](const Line& line) {
    if (pendingBreak) out += eol_;
    out += line.text;
    out += line.eol;
    pendingBreak = line.eol.empty();
  };
  for (const Line& line : preamble_) emit(line);
  for (const Section& section : sections_) {
    emit(section.header);
    for (const Line& line : section.lines) emit(line);
  }
  return out;
}

const std::vector<IniFile::Part>* IniFile::Parts(std::string_view section) const {
  // The requested name is lower-cased the same way AddLine and LastPartOrAdd filed the parts, so
  // the lookup ignores case.
  auto found = index_.find(ToLower(section));
  return found == index_.end() ? nullptr : &found->second;
}

IniFile::Section& IniFile::LastPartOrAdd(std::string_view section) {
  // New keys go to the last part, so they land under the section's last header in the file.
  if (const std::vector<Part>* parts = Parts(section)) return *parts->back();
  std::string name(section);
  // The header keeps the name as given and uses the file's line break.
  sections_.push_back(Section{name, Line{"[" + name + "]", eol_, false, "", ""}, {}});
  index_[ToLower(name)].push_back(std::prev(sections_.end()));
  return sections_.back();
}

const IniFile::Line* IniFile::FindKey(std::string_view section, std::string_view key) const {
  // Parts and their lines are scanned in file order, so the first of several equal keys wins, even
  // across repeated headers.
  if (const std::vector<Part>* parts = Parts(section))
    for (const Part& part : *parts)
      for (const Line& line : part->lines)
        if (line.isKey && EqualsNoCase(line.key, key)) return &line;
  return nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const Line* line = FindKey(section, key);
  return line ? line->value : std::string(def);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  return ReadInteger(section, key, def, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def, int min, int max) const {
  const Line* line = FindKey(section, key);
  long long value = 0;
  // Parsing into long long first lets a value beyond int, such as "3000000000", fall back to def
  // instead of wrapping; a value too large for long long already fails in ParseInteger.
  if (!line || !ParseInteger(line->value, value) || value < min || value > max) return def;
  return static_cast<int>(value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  const Line* line = FindKey(section, key);
  long long value = 0;
  if (!line || !ParseInteger(line->value, value)) return def;
  // Any parsed integer counts, so "2" and "-1" both read as true, while words such as "true" give
  // def.
  return value != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // All three checks run before anything changes, so a throw leaves the file as it was.
  CheckSection(section);
  CheckKey(key);
  CheckValue(value);
  if (const std::vector<Part>* parts = Parts(section)) {
    for (const Part& part : *parts) {
      for (Line& line : part->lines) {
        if (!line.isKey || !EqualsNoCase(line.key, key)) continue;
        // An unchanged value keeps its line exactly as the file had it.
        if (line.value != value) {
          line.value = std::string(value);
          // The line is rebuilt from the stored key, which keeps that key's case and drops the
          // original spacing: "Width = 5" set to 6 becomes "Width=6". Later lines with the same
          // key are left untouched.
          line.text = line.key + "=" + EncodeValue(value);
        }
        return;
      }
    }
  }
  // New keys go after the section's last key or comment, before the blank
  // lines that separate it from the next section.
  Section& s = LastPartOrAdd(section);
  // Trailing lines that trim to nothing are skipped. With lines "a=1", "", "" the value of at
  // becomes 1, so the new key follows "a=1" and the blank lines stay before the next header.
  size_t at = s.lines.size();
  while (at > 0 && TrimView(s.lines[at - 1].text).empty()) --at;
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at),
                 Line{std::string(key) + "=" + EncodeValue(value), eol_, true, std::string(key), std::string(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, IntegerText(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  // "1" and "0" are integers, so ReadBool reads them back.
  WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const std::vector<Part>* parts = Parts(section))
    for (const Part& part : *parts)
      for (const Line& line : part->lines)
        if (line.isKey) keys.push_back(line.key);
  return keys;
}

std::vector<std::string> IniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::string> lines;
  if (const std::vector<Part>* parts = Parts(section))
    for (const Part& part : *parts)
      for (const Line& line : part->lines)
        if (line.isKey) lines.push_back(line.key + "=" + line.value);
  return lines;
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) {
    // Each part of a repeated section sits in sections_, so a name is listed only when s is its
    // first part, spelled as in that first header.
    const std::vector<Part>* parts = Parts(s.name);
    if (parts && &*parts->front() == &s) names.push_back(s.name);  // repeated parts are not named again
  }
  return names;
}

bool IniFile::SectionExists(std::string_view section) const { return Parts(section) != nullptr; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(section, key) != nullptr;
}

void IniFile::EraseSection(std::string_view section) {
  auto found = index_.find(ToLower(section));
  if (found == index_.end()) return;
  // Each part is erased from the list while the index entry still holds its iterator; erasing one
  // list element leaves the other parts' iterators valid.
  for (const Part& part : found->second) sections_.erase(part);
  index_.erase(found);
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  // Every matching line in every part is removed, not only the first, and the section stays even
  // when it becomes empty.
  if (const std::vector<Part>* parts = Parts(section))
    for (const Part& part : *parts)
      std::erase_if(part->lines, [&](const Line& line) { return line.isKey && EqualsNoCase(line.key, key); });
}

}  // namespace stylewick
