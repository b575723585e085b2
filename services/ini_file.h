#pragma once
// An INI file held wholly in memory: "[section]" lines, "key=value" lines,
// comments (";" or "#") and blank lines, all kept in file order and written
// back as they were read unless a value changed. Section names and keys are
// compared ignoring ASCII case; keys and values are trimmed of blanks. A file
// loaded and saved unchanged keeps its exact bytes.
//
// Values are written as they are, with one exception so that every value
// survives a round trip: a value with leading or trailing blanks, or one that
// both begins and ends with a double quote, is written inside double quotes,
// and a read value that begins and ends with a double quote loses that pair.
//
// A section that appears twice is merged into the first: its keys follow the
// first's, and a new key goes after its last part, yet each part stays where
// the file has it, so the file is still written back as read. Lines before the
// first section and lines that are neither keys nor headers are kept as they
// are but have no meaning. When a key appears twice in a section, the first one
// counts.

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stylewick {

class IniFile {
public:
  IniFile() = default;
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  IniFile(IniFile&&) = default;  // moving a list keeps the index's iterators valid
  IniFile& operator=(IniFile&&) = default;

  // Replaces the contents by the file's. A missing file loads as empty; a file
  // that cannot be read throws FileError and leaves the contents unchanged.
  void LoadFromFile(const std::string& path);
  // Writes the whole file atomically. Throws FileError.
  void SaveToFile(const std::string& path) const;

  void LoadFromText(std::string_view text);
  std::string ToText() const;
  void Clear();

  // The value, or def when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // A decimal integer; def when the key is missing or the value is not an int.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // As above, and def too when the value lies outside min..max.
  int ReadInteger(std::string_view section, std::string_view key, int def, int min, int max) const;
  // True for any non-zero integer; def when missing or not an integer.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // Sets the first key of that name, or adds the key at the end of the
  // section (adding the section at the end of the file). Throws
  // std::invalid_argument for a name the file could not give back: a section
  // with "]" or a line break; a key that is empty, has "=", a line break,
  // leading or trailing blanks, or begins with "[", ";" or "#"; a value with a
  // line break.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // The keys of the section in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // The section's entries as "key=value" lines in file order.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;
  // Section names in file order, as first written.
  std::vector<std::string> Sections() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Removes the section with its header, keys and comments.
  void EraseSection(std::string_view section);
  // Removes every entry of the key in the section.
  void DeleteKey(std::string_view section, std::string_view key);

private:
  struct Line {
    std::string text;  // as read, or as last written
    std::string eol;   // "\r\n", "\n", or "" for a last line without one
    bool isKey = false;
    std::string key;    // trimmed, for key lines
    std::string value;  // trimmed and unquoted, for key lines
  };
  // One part of the file from a "[section]" header to the next; a section
  // whose header appears again has one part per header, in file order.
  struct Section {
    std::string name;
    Line header;
    std::vector<Line> lines;
  };
  using Part = std::list<Section>::iterator;

  // The parts of the section in file order; null when there is none.
  const std::vector<Part>* Parts(std::string_view section) const;
  // The section's last part, the section added at the end of the file first when there is none.
  Section& LastPartOrAdd(std::string_view section);
  const Line* FindKey(std::string_view section, std::string_view key) const;
  void AddLine(std::string_view text, std::string_view eol, Section*& current);

  bool byteOrderMark_ = false;
  std::string eol_ = "\n";     // for lines this class adds
  std::vector<Line> preamble_;  // lines before the first section
  std::list<Section> sections_;  // every part, in file order
  std::unordered_map<std::string, std::vector<Part>> index_;  // each section's parts, by lower-case name
};

}  // namespace stylewick
