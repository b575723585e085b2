/*
 * Reads and writes highlighting definitions, an INI-like text of [Highlighter], [Range name] and
 * [Keywords name] sections. Reading checks for UTF-8, splits the text into sections of key=value
 * entries with lower-cased keys, and reads each section as info, a flat range or a flat keyword
 * group. BuildTree then checks names, parents and depth, links each range to its parent and each
 * group to its range, and assembles the tree. Fatal problems set error and leave the caller's
 * definition untouched; lesser ones go to the optional warnings list. Writing walks the tree and
 * emits each range after its parent, in the same format.
 */
#include "editor/core/highlight_definition.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <utility>

#include "services/color/color_notation.h"
#include "services/file_io.h"
#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Deeper nesting than this is refused, so a hostile file cannot exhaust the
// stack of the recursive walks over the tree.
constexpr int kMaxRangeDepth = 32;

// Used both to read Kind= values and to write them back; "colour" is accepted as well, by
// RangeKindFromName.
constexpr std::array<std::pair<HighlightRangeKind, std::string_view>, 12> kKindNames = {{
    {HighlightRangeKind::Root, "root"},
    {HighlightRangeKind::Comment, "comment"},
    {HighlightRangeKind::String, "string"},
    {HighlightRangeKind::Selector, "selector"},
    {HighlightRangeKind::Attribute, "attribute"},
    {HighlightRangeKind::AtRule, "at-rule"},
    {HighlightRangeKind::Block, "block"},
    {HighlightRangeKind::Property, "property"},
    {HighlightRangeKind::Value, "value"},
    {HighlightRangeKind::Url, "url"},
    {HighlightRangeKind::Color, "color"},
    {HighlightRangeKind::Important, "important"},
}};

// Style words and their bits; ReadStyle also accepts the bit total as a plain number.
constexpr std::array<std::pair<int, std::string_view>, 4> kStyleWords = {{
    {hglstyle::Bold, "bold"},
    {hglstyle::Italic, "italic"},
    {hglstyle::Underline, "underline"},
    {hglstyle::StrikeOut, "strikeout"},
}};

struct Entry {
  std::string key;  // lower case
  std::string value;
  int line = 0;
};

enum class SectionType { Info, Range, Keywords, Other };

struct Section {
  SectionType type = SectionType::Other;
  std::string name;
  int line = 0;
  std::vector<Entry> entries;
};

std::string AtLine(int line, std::string_view text) { return "line " + std::to_string(line) + ": " + std::string(text); }

void Warn(std::vector<std::string>* warnings, int line, const std::string& text) {
  if (warnings) warnings->push_back(AtLine(line, text));
}

SectionType TypeOfHeader(std::string_view header, std::string& name) {
  // The header's first word gives the type, and the trimmed rest is the name. "[Highlighter]" is
  // the info section only when it has no name; unknown headers become Other and their entries are
  // read but ignored.
  std::string_view word = header.substr(0, header.find_first_of(" \t"));
  name = Trim(header.substr(word.size()));
  if (EqualsNoCase(word, "highlighter") && name.empty()) return SectionType::Info;
  if (EqualsNoCase(word, "range")) return SectionType::Range;
  if (EqualsNoCase(word, "keywords")) return SectionType::Keywords;
  return SectionType::Other;
}

// Splits the text into sections of key=value entries. Lines before the first
// section belong to no section and are dropped.
bool SplitSections(std::string_view text, std::vector<Section>& sections, std::string& error) {
  // A UTF-8 byte order mark is skipped.
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  Section* current = nullptr;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = TrimView(text.substr(pos, end - pos));
    pos = end;
    // CR, LF and CR LF each end one line, so line numbers in messages match editors.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    ++lineNumber;

    // Blank lines and comment lines starting with ";" or "#" are skipped but still counted.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // The last "]" closes the header, so "[Range a]b]" names the range "a]b"; text after it is
      // ignored.
      size_t close = line.rfind(']');
      if (close == std::string_view::npos) {
        error = AtLine(lineNumber, "a section header without \"]\"");
        return false;
      }
      Section section;
      section.line = lineNumber;
      section.type = TypeOfHeader(TrimView(line.substr(1, close - 1)), section.name);
      if ((section.type == SectionType::Range || section.type == SectionType::Keywords) && section.name.empty()) {
        error = AtLine(lineNumber, "a section \"" + std::string(line) + "\" without a name");
        return false;
      }
      sections.push_back(std::move(section));
      // The push_back above may move earlier sections, but current is set again after each one, so
      // it always points at the last section.
      current = &sections.back();
      continue;
    }
    size_t equals = line.find('=');
    // A line without "=" or starting with "=" stops the read.
    if (equals == std::string_view::npos || equals == 0) {
      error = AtLine(lineNumber, "\"" + std::string(line.substr(0, 40)) + "\" is neither a section nor key=value");
      return false;
    }
    // Keys are lower-cased, and values are trimmed but keep their case.
    if (current)
      current->entries.push_back({ToLower(TrimView(line.substr(0, equals))), Trim(line.substr(equals + 1)), lineNumber});
  }
  return true;
}

ColorValue ReadColor(const Entry& entry, std::vector<std::string>* warnings) {
  std::string text = ToLower(entry.value);
  // Empty, "default" and "none" (in any case) mean NoColor, so the colour is inherited.
  if (text.empty() || text == "default" || text == "none") return NoColor;
  ColorValue color = NoColor;
  // A colour that parses to NoColor is refused, since NoColor would read as "inherit".
  if (TryParseColor(text, color) && color != NoColor) return color;
  Warn(warnings, entry.line, "\"" + entry.value + "\" is not a colour");
  return NoColor;
}

int ReadStyle(const Entry& entry, std::vector<std::string>* warnings) {
  int number = 0;
  const char* first = entry.value.data();
  const char* last = first + entry.value.size();
  if (!entry.value.empty()) {
    auto [end, ec] = std::from_chars(first, last, number);
    // Only a value that is wholly a number takes this path; "3x" falls through to the word list
    // and is warned about as a word.
    if (ec == std::errc() && end == last) {
      if (number >= 0 && number <= hglstyle::All) return number;
      Warn(warnings, entry.line, "style " + entry.value + " is not 0 to 15");
      return 0;
    }
  }
  int style = 0;
  for (const std::string& word : SplitCommaList(entry.value)) {
    // Hyphens are dropped, so "Strike-Out" matches "strikeout"; "regular" and "normal" add no bit
    // and raise no warning.
    std::string lower = ReplaceAll(ToLower(word), "-", "");
    auto known = std::find_if(kStyleWords.begin(), kStyleWords.end(), [&](const auto& s) { return s.second == lower; });
    if (known != kStyleWords.end())
      style |= known->first;
    else if (lower != "regular" && lower != "normal")
      Warn(warnings, entry.line, "\"" + word + "\" is not a style");
  }
  return style;
}

int ReadVersion(const Entry& entry, std::vector<std::string>* warnings) {
  int number = 0;
  const char* first = entry.value.data();
  const char* last = first + entry.value.size();
  auto [end, ec] = std::from_chars(first, last, number);
  // An empty value gives 0 without a warning.
  if (ec == std::errc() && end == last) return number;
  if (!entry.value.empty()) Warn(warnings, entry.line, "version \"" + entry.value + "\" is not a whole number");
  return 0;
}

// Reads an attribute key into attributes; false when the key is not one.
bool ReadAttribute(const Entry& entry, std::string_view prefix, HighlightAttributes& attributes,
                   std::vector<std::string>* warnings) {
  // With prefix "number", "numberforeground" sets the foreground; with an empty prefix, any key is
  // tried.
  if (!StartsWith(entry.key, prefix)) return false;
  std::string_view key = std::string_view(entry.key).substr(prefix.size());
  if (key == "foreground") attributes.Foreground = ReadColor(entry, warnings);
  else if (key == "background") attributes.Background = ReadColor(entry, warnings);
  else if (key == "style") attributes.Style = ReadStyle(entry, warnings);
  else return false;
  return true;
}

void ReadInfo(const Section& section, HighlightInfo& info, std::vector<std::string>* warnings) {
  const std::pair<std::string_view, std::string HighlightInfo::*> texts[] = {
      {"name", &HighlightInfo::Name},         {"description", &HighlightInfo::Description},
      {"fileextensions", &HighlightInfo::FileExtensions}, {"date", &HighlightInfo::Date},
      {"author", &HighlightInfo::Author},     {"email", &HighlightInfo::Email},
      {"web", &HighlightInfo::Web},           {"copyright", &HighlightInfo::Copyright},
      {"company", &HighlightInfo::Company},   {"remark", &HighlightInfo::Remark}};
  for (const Entry& entry : section.entries) {
    // Keys not listed here are ignored, and a repeated key keeps its last value.
    if (entry.key == "versionmajor") info.VersionMajor = ReadVersion(entry, warnings);
    else if (entry.key == "versionminor") info.VersionMinor = ReadVersion(entry, warnings);
    for (const auto& [key, field] : texts)
      if (entry.key == key) info.*field = entry.value;
  }
}

// A range as read, before the tree is built.
struct FlatRange {
  HighlightRange range;
  std::string parent;  // lower case; empty for the root
  int line = 0;
  std::vector<size_t> children;
};

struct FlatGroup {
  HighlightKeywordGroup group;
  std::string range;  // lower case
  int line = 0;
};

FlatRange ReadRange(const Section& section, std::vector<std::string>* warnings) {
  FlatRange flat;
  flat.range.Name = section.name;
  flat.line = section.line;
  for (const Entry& entry : section.entries) {
    if (entry.key == "kind") {
      flat.range.Kind = RangeKindFromName(entry.value);
      // KindName keeps an unknown kind's text so that writing the definition back preserves it.
      flat.range.KindName = flat.range.Kind == HighlightRangeKind::None ? entry.value : "";
      if (flat.range.Kind == HighlightRangeKind::None)
        Warn(warnings, entry.line, "\"" + entry.value + "\" is not a kind the highlighter knows");
    } else if (entry.key == "parent") {
      flat.parent = ToLower(entry.value);
    } else if (!ReadAttribute(entry, "number", flat.range.Numbers, warnings)) {
      ReadAttribute(entry, "", flat.range.Text, warnings);
    }
  }
  return flat;
}

FlatGroup ReadGroup(const Section& section, std::vector<std::string>* warnings) {
  FlatGroup flat;
  flat.group.Name = section.name;
  flat.line = section.line;
  for (const Entry& entry : section.entries) {
    if (entry.key == "range") {
      flat.range = ToLower(entry.value);
    } else if (entry.key == "words") {
      // Several Words= entries add to one list.
      for (std::string& word : SplitCommaList(entry.value)) flat.group.Keywords.push_back(std::move(word));
    } else {
      ReadAttribute(entry, "", flat.group.Attributes, warnings);
    }
  }
  return flat;
}

// Moves the flat range at index and everything below it into a tree.
HighlightRange Assemble(std::vector<FlatRange>& ranges, size_t index, std::vector<bool>& placed) {
  placed[index] = true;
  HighlightRange range = std::move(ranges[index].range);
  // The recursion stays shallow because BuildTree has already refused ranges nested deeper than
  // kMaxRangeDepth.
  for (size_t child : ranges[index].children) range.Ranges.push_back(Assemble(ranges, child, placed));
  return range;
}

int DepthOf(const std::vector<FlatRange>& ranges, const std::map<std::string, size_t>& byName, size_t index) {
  int depth = 0;
  // The walk stops once depth passes kMaxRangeDepth, so a loop of Parent keys ends at 33 instead
  // of running forever. at() does not throw, because every parent name has already been found.
  while (!ranges[index].parent.empty() && depth <= kMaxRangeDepth) {
    index = byName.at(ranges[index].parent);
    ++depth;
  }
  return depth;
}

bool BuildTree(std::vector<FlatRange>& ranges, std::vector<FlatGroup>& groups, HighlightRange& root,
               std::vector<std::string>* warnings, std::string& error) {
  std::map<std::string, size_t> byName;
  for (size_t i = 0; i < ranges.size(); ++i)
    if (!byName.emplace(ToLower(ranges[i].range.Name), i).second) {
      error = AtLine(ranges[i].line, "a second range named \"" + ranges[i].range.Name + "\"");
      return false;
    }
  // ranges.size() stands for "no root found yet".
  size_t rootIndex = ranges.size();
  for (size_t i = 0; i < ranges.size(); ++i) {
    FlatRange& flat = ranges[i];
    if (flat.parent.empty()) {
      if (rootIndex != ranges.size()) {
        error = AtLine(flat.line, "range \"" + flat.range.Name + "\" has no Parent, and \"" +
                                      ranges[rootIndex].range.Name + "\" is the root already");
        return false;
      }
      rootIndex = i;
      continue;
    }
    auto parent = byName.find(flat.parent);
    if (parent == byName.end()) {
      error = AtLine(flat.line, "range \"" + flat.range.Name + "\" names a Parent that is not a range");
      return false;
    }
    ranges[parent->second].children.push_back(i);
  }
  if (rootIndex == ranges.size()) {
    error = ranges.empty() ? "the file defines no range" : "every range has a Parent, so none is the root";
    return false;
  }
  for (size_t i = 0; i < ranges.size(); ++i)
    if (DepthOf(ranges, byName, i) > kMaxRangeDepth) {
      error = AtLine(ranges[i].line, "range \"" + ranges[i].range.Name + "\" lies in a loop of Parent keys or nests deeper than " +
                                         std::to_string(kMaxRangeDepth));
      return false;
    }
  for (FlatRange& flat : ranges) {
    bool isRoot = &flat == &ranges[rootIndex];
    // A second range of kind Root becomes None with an empty KindName, so writing it back omits
    // its Kind.
    if (!isRoot && flat.range.Kind == HighlightRangeKind::Root) {
      Warn(warnings, flat.line, "only the range without a Parent is the root; \"" + flat.range.Name + "\" is ignored");
      flat.range.Kind = HighlightRangeKind::None;
    }
    if (isRoot) {
      // The range without a Parent is the root, whatever its Kind said.
      flat.range.Kind = HighlightRangeKind::Root;
      flat.range.KindName.clear();
    }
  }

  std::map<std::string, int> groupNames;
  for (FlatGroup& flat : groups) {
    // Group names must differ regardless of case, and each group's Range must name an existing
    // range.
    if (!groupNames.emplace(ToLower(flat.group.Name), flat.line).second) {
      error = AtLine(flat.line, "a second keyword group named \"" + flat.group.Name + "\"");
      return false;
    }
    auto range = byName.find(flat.range);
    if (range == byName.end()) {
      error = AtLine(flat.line, "keyword group \"" + flat.group.Name + "\" names no Range that exists");
      return false;
    }
    ranges[range->second].range.KeywordGroups.push_back(std::move(flat.group));
  }

  // Every range hangs below the root by now: the depth check above found no loop.
  std::vector<bool> placed(ranges.size(), false);
  // Assembling moves ranges out of the flat list, which is not used afterwards.
  root = Assemble(ranges, rootIndex, placed);
  return true;
}

// Line breaks become spaces, so a name or value cannot split into extra lines of the written file.
std::string OneLine(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\r', ' ');
  return Trim(s);
}

std::string ColorText(ColorValue c) {
  if (c == NoColor) return "default";
  // System colour references are written by their CSS name, other colours as hex.
  if (IsSystemColorReference(c)) return ColorToCssName(c);
  return ColorToHex(c);
}

std::string StyleText(int style) {
  std::vector<std::string> words;
  for (const auto& [bit, word] : kStyleWords)
    if (style & bit) words.emplace_back(word);
  return Join(words, " ");
}

void WriteAttributes(std::string& out, std::string_view prefix, const HighlightAttributes& a) {
  const std::string p(prefix);
  if (a.Foreground != NoColor) out += p + "Foreground=" + ColorText(a.Foreground) + "\n";
  if (a.Background != NoColor) out += p + "Background=" + ColorText(a.Background) + "\n";
  if (a.Style != 0) out += p + "Style=" + StyleText(a.Style) + "\n";
}

void WriteWords(std::string& out, const std::vector<std::string>& words) {
  constexpr size_t kLineWidth = 100;
  std::string line;
  for (const std::string& word : words) {
    // Words wrap at 100 characters into further Words= lines, which ReadGroup joins again; a
    // single longer word still goes on a line of its own.
    if (!line.empty() && line.size() + 1 + word.size() > kLineWidth) {
      out += "Words=" + line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += OneLine(word);
  }
  if (!line.empty()) out += "Words=" + line + "\n";
}

void WriteRange(std::string& out, const HighlightRange& range, const HighlightRange* parent) {
  out += "\n[Range " + OneLine(range.Name) + "]\n";
  if (parent) out += "Parent=" + OneLine(parent->Name) + "\n";
  // An unknown kind is written back from KindName; a range with neither writes no Kind.
  std::string kind = range.Kind == HighlightRangeKind::None ? OneLine(range.KindName)
                                                            : std::string(RangeKindName(range.Kind));
  if (!kind.empty()) out += "Kind=" + kind + "\n";
  WriteAttributes(out, "", range.Text);
  WriteAttributes(out, "Number", range.Numbers);
  for (const HighlightKeywordGroup& group : range.KeywordGroups) {
    out += "\n[Keywords " + OneLine(group.Name) + "]\n";
    // Each group is written right after its range, with a Range= key naming it.
    out += "Range=" + OneLine(range.Name) + "\n";
    WriteAttributes(out, "", group.Attributes);
    WriteWords(out, group.Keywords);
  }
  // Children follow their parent depth-first; reading does not rely on this order, since parents
  // are found by name.
  for (const HighlightRange& child : range.Ranges) WriteRange(out, child, &range);
}

}  // namespace

std::string_view RangeKindName(HighlightRangeKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return {};
}

HighlightRangeKind RangeKindFromName(std::string_view name) {
  std::string lower = ToLower(TrimView(name));
  if (lower == "colour") return HighlightRangeKind::Color;
  for (const auto& [kind, kindName] : kKindNames)
    if (kindName == lower) return kind;
  return HighlightRangeKind::None;
}

bool ReadHighlightDefinition(std::string_view text, HighlightDefinition& definition, std::string& error,
                             std::vector<std::string>* warnings) {
  // The whole text is checked before any parsing.
  if (!IsValidUtf8(text)) {
    error = "the file is not UTF-8 text";
    return false;
  }
  std::vector<Section> sections;
  if (!SplitSections(text, sections, error)) return false;

  HighlightDefinition read;
  std::vector<FlatRange> ranges;
  std::vector<FlatGroup> groups;
  for (const Section& section : sections) {
    switch (section.type) {
      case SectionType::Info: ReadInfo(section, read.Info, warnings); break;
      case SectionType::Range: ranges.push_back(ReadRange(section, warnings)); break;
      case SectionType::Keywords: groups.push_back(ReadGroup(section, warnings)); break;
      case SectionType::Other: break;
    }
  }
  if (!BuildTree(ranges, groups, read.Root, warnings, error)) return false;
  // The caller's definition changes only after the whole read has succeeded.
  definition = std::move(read);
  return true;
}

bool LoadHighlightDefinition(const std::string& path, HighlightDefinition& definition, std::string& error,
                             std::vector<std::string>* warnings) {
  std::string text;
  try {
    text = ReadFileBytes(path);
  } catch (const FileError& e) {
    error = e.what();
    return false;
  }
  HighlightDefinition read;
  if (!ReadHighlightDefinition(text, read, error, warnings)) {
    // Parse errors are prefixed with the path; FileError messages are passed on as they are.
    error = path + ": " + error;
    return false;
  }
  // A definition with no Name takes the file's stem, so "css.hgl" is named "css".
  if (read.Info.Name.empty()) read.Info.Name = std::filesystem::path(path).stem().string();
  definition = std::move(read);
  return true;
}

std::string HighlightDefinitionText(const HighlightDefinition& definition) {
  const HighlightInfo& info = definition.Info;
  std::string out = "; Stylewick highlighting definition (see HGL.md)\n[Highlighter]\n";
  const std::pair<std::string_view, const std::string*> texts[] = {
      {"Name", &info.Name},           {"Description", &info.Description}, {"FileExtensions", &info.FileExtensions},
      {"Date", &info.Date},           {"Author", &info.Author},           {"Email", &info.Email},
      {"Web", &info.Web},             {"Copyright", &info.Copyright},     {"Company", &info.Company},
      {"Remark", &info.Remark}};
  for (const auto& [key, value] : texts) {
    out += std::string(key) + "=" + OneLine(*value) + "\n";
    // The version keys are written right after FileExtensions.
    if (key == "FileExtensions") {
      out += "VersionMajor=" + std::to_string(info.VersionMajor) + "\n";
      out += "VersionMinor=" + std::to_string(info.VersionMinor) + "\n";
    }
  }
  WriteRange(out, definition.Root, nullptr);
  return out;
}

void SaveHighlightDefinition(const std::string& path, const HighlightDefinition& definition) {
  // The file is written atomically, so a failed save leaves the old one.
  WriteFileAtomically(path, HighlightDefinitionText(definition));
}

}  // namespace stylewick
