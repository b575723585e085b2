#pragma once
// Highlighting definitions (".hgl" files): how the editor colours a
// stylesheet. A definition is a tree of ranges, each naming a part of the
// stylesheet the highlighter knows (comments, selectors, values, ...) with
// the text and number attributes it is drawn with and its keyword groups,
// plus descriptive fields shown in the settings dialog. data/css/HGL.md
// describes the file format for people who write one.

#include <string>
#include <string_view>
#include <vector>

#include "services/color/color_value.h"

namespace stylewick {

// Style bits of an attribute, as the settings dialog shows them.
namespace hglstyle {
constexpr int Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8;
constexpr int All = Bold | Italic | Underline | StrikeOut;
}  // namespace hglstyle

// How one kind of text is drawn. NoColor takes the colour of the enclosing
// range (HGL.md says which), in the end the root range's or the editor's.
struct HighlightAttributes {
  ColorValue Foreground = NoColor;
  ColorValue Background = NoColor;
  int Style = 0;  // hglstyle bits
  bool operator==(const HighlightAttributes&) const = default;
};

// The parts of a stylesheet the highlighter recognises. None is a range
// whose kind the highlighter does not know: it is kept and written back but
// never applied.
enum class HighlightRangeKind {
  None,
  Root,
  Comment,
  String,
  Selector,
  Attribute,  // [name="value"] in a selector
  AtRule,     // the at-keyword and what follows it up to "{" or ";"
  Block,      // a declaration block: braces, separators and blanks
  Property,
  Value,
  Url,
  Color,      // "#" and hexadecimal digits in a value
  Important,  // "!important"
};

// The name of a kind in a file ("at-rule", "color"); "" for None.
std::string_view RangeKindName(HighlightRangeKind kind);
// None for a name the highlighter does not know. Ignores case; "colour" is "color".
HighlightRangeKind RangeKindFromName(std::string_view name);

struct HighlightKeywordGroup {
  std::string Name;
  HighlightAttributes Attributes;
  std::vector<std::string> Keywords;  // as written
  bool operator==(const HighlightKeywordGroup&) const = default;
};

struct HighlightRange {
  std::string Name;
  HighlightRangeKind Kind = HighlightRangeKind::None;
  std::string KindName;  // an unknown kind as read, so it is written back unchanged
  HighlightAttributes Text;
  HighlightAttributes Numbers;
  std::vector<HighlightKeywordGroup> KeywordGroups;
  std::vector<HighlightRange> Ranges;  // nested ranges, in file order
  bool operator==(const HighlightRange&) const = default;
};

// The descriptive fields of the "Highlighter" section.
struct HighlightInfo {
  std::string Name;
  std::string Description;
  std::string FileExtensions;
  int VersionMajor = 0;
  int VersionMinor = 0;
  std::string Date;
  std::string Author;
  std::string Email;
  std::string Web;
  std::string Copyright;
  std::string Company;
  std::string Remark;
  bool operator==(const HighlightInfo&) const = default;
};

struct HighlightDefinition {
  HighlightInfo Info;
  HighlightRange Root;  // always of kind Root after a successful read
  bool operator==(const HighlightDefinition&) const = default;
};

// Reads a definition from the text of a file. On failure returns false with a
// one-line error naming the line, and leaves definition unchanged. Values
// that cannot be read (a colour, a style word, a kind, a version) keep their
// default and add a line to warnings when it is given; unknown sections and
// keys are ignored.
bool ReadHighlightDefinition(std::string_view text, HighlightDefinition& definition, std::string& error,
                             std::vector<std::string>* warnings = nullptr);

// The same for a file; a file that cannot be read is an error naming it. A
// definition without a name is named after the file.
bool LoadHighlightDefinition(const std::string& path, HighlightDefinition& definition, std::string& error,
                             std::vector<std::string>* warnings = nullptr);

// The file text of a definition; reading it back gives the same definition.
std::string HighlightDefinitionText(const HighlightDefinition& definition);

// Writes the file atomically. Throws FileError.
void SaveHighlightDefinition(const std::string& path, const HighlightDefinition& definition);

// Visits every range, parents before their children, in file order.
template <typename Visit>
void ForEachRange(const HighlightRange& range, Visit&& visit) {
  visit(range);
  for (const HighlightRange& child : range.Ranges) ForEachRange(child, visit);
}

}  // namespace stylewick
