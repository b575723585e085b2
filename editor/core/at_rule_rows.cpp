/*
 * Turns a copied at-rule into editor rows and edits without touching the live tree. Each change
 * builds a detached node of the target's kind, constructed with nullptr, and loads the copied text
 * and media into it. The node's own setter then rewrites the text, which is returned with the
 * target's range as an AtRuleEdit. Rows are built the same way: the URL or charset name is read
 * back from a detached node. Charset names come from the user's list, else the shipped list, else
 * the shipped registry, which is then saved as the user's list.
 */
#include "editor/core/at_rule_rows.h"

#include <algorithm>
#include <filesystem>

#include "editor/core/config/config_paths.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

// The Value text of each medium row, "Yes" when the medium's bit is set in the target's media.
const char* const kMediumYes = "Yes";
const char* const kMediumNo = "No";

namespace {

// Media bits 0 to 9: MediasRow lists that many rows and ToggleMedium rejects any index outside
// them, since each index is used directly on kMediaTypes.
constexpr int kMediumCount = 10;
constexpr std::string_view kCharsetsFile = "charsets.txt";
constexpr std::string_view kRegistryFile = "character-sets.txt";

AtRuleRow Row(AtRuleRowKind kind, std::string caption, std::string value) {
  AtRuleRow row;
  row.Kind = kind;
  row.Caption = std::move(caption);
  row.Value = std::move(value);
  return row;
}

// One child per bit, bit 0 first, each remembering its bit in Medium so a clicked row can be
// passed to ToggleMedium. For example, media 0b101 gives "Yes" on rows 0 and 2 and "No" on the
// other eight.
AtRuleRow MediasRow(MediaSet media) {
  AtRuleRow row = Row(AtRuleRowKind::Medias, "Medias", "");
  for (int bit = 0; bit < kMediumCount; ++bit) {
    AtRuleRow medium = Row(AtRuleRowKind::Medium, kMediaTypes[bit], (media >> bit) & 1 ? kMediumYes : kMediumNo);
    medium.Medium = bit;
    row.Children.push_back(std::move(medium));
  }
  return row;
}

// Nodes are not copied: a free node of the same kind takes the text and media.
void FillImport(TCssImportNode& node, const AtRuleTarget& target) {
  node.Text = target.Text;
  node.Media = target.Media;
}

// A value written inside double quotes stays one string on one line.
std::string QuotableValue(std::string_view value, std::string_view quoteReplacement) {
  // The value is trimmed first, then line ends are dropped and each quote becomes
  // quoteReplacement. For example, ` a"b` with "%22" gives `a%22b`; SetCharset passes "", so its
  // quotes simply vanish.
  std::string out;
  for (char c : Trim(value)) {
    if (c == '\r' || c == '\n') continue;
    if (c == '"')
      out += quoteReplacement;
    else
      out += c;
  }
  return out;
}

// EndPos is raised to at least StartPos, so a target whose end lies before its start yields an
// empty range, an insertion at StartPos, rather than a negative one.
AtRuleEdit EditOf(const AtRuleTarget& target, std::string nodeText, bool media) {
  AtRuleEdit edit;
  edit.StartPos = target.StartPos;
  edit.EndPos = std::max(target.StartPos, target.EndPos);
  // A media rule's range runs up to its "{", which needs a blank before it.
  edit.Text = media ? nodeText + " " : nodeText;
  edit.NodeText = std::move(nodeText);
  return edit;
}

// Every line is trimmed and blank ones are dropped, so stray blank lines in a charsets list add no
// empty names.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(text, '\n')) {
    std::string name = Trim(line);
    if (!name.empty()) lines.push_back(std::move(name));
  }
  return lines;
}

// False for a missing file or a FileError; in both cases bytes keeps whatever it held before.
bool ReadIfPresent(const std::string& path, std::string& bytes) {
  if (!FileExists(path)) return false;
  try {
    bytes = ReadFileBytes(path);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

// Copies the position and text of the node. Media is read only for media and import rules, so it
// stays 0 for a charset.
std::optional<AtRuleTarget> AtRuleTargetOf(const TCSSNode* node) {
  if (!IsImportCharsetOrMedia(node)) return std::nullopt;
  AtRuleTarget target;
  target.Kind = node->Kind();
  target.NodeId = node->Id;
  target.StartPos = node->StartPos;
  target.EndPos = node->EndPos;
  target.Text = node->Text;
  if (node->Kind() == NodeKind::Media) target.Media = static_cast<const TCssMediaNode*>(node)->Media;
  if (node->Kind() == NodeKind::Import) target.Media = static_cast<const TCssImportNode*>(node)->Media;
  return target;
}

// A charset gets a "Node text" root with only the name row and no media rows. An import gets its
// URL row before the "Medias" row; a media rule gets "Medias" alone.
AtRuleRow AtRuleRows(const AtRuleTarget& target) {
  if (target.Kind == NodeKind::Charset) {
    TCssCharsetNode node(nullptr);
    node.Text = target.Text;
    AtRuleRow root = Row(AtRuleRowKind::NodeText, "Node text", target.Text);
    root.Children.push_back(Row(AtRuleRowKind::Charset, "Charset", node.CharsetName()));
    return root;
  }
  AtRuleRow root = Row(AtRuleRowKind::FullText, "Full text", target.Text);
  if (target.Kind == NodeKind::Import) {
    TCssImportNode node(nullptr);
    FillImport(node, target);
    root.Children.push_back(Row(AtRuleRowKind::Url, "URL", node.ImportURL()));
  }
  root.Children.push_back(MediasRow(target.Media));
  return root;
}

// An out-of-range medium or a charset target gives no edit. Only a media rule's edit carries the
// trailing blank before its "{".
std::optional<AtRuleEdit> ToggleMedium(const AtRuleTarget& target, int medium) {
  if (medium < 0 || medium >= kMediumCount) return std::nullopt;
  if (target.Kind == NodeKind::Media) {
    TCssMediaNode node(nullptr);
    node.Text = target.Text;
    node.Media = target.Media;
    node.ToggleMedium(kMediaTypes[medium]);
    return EditOf(target, node.Text, true);
  }
  if (target.Kind == NodeKind::Import) {
    TCssImportNode node(nullptr);
    FillImport(node, target);
    node.ToggleImportMedium(kMediaTypes[medium]);
    return EditOf(target, node.Text, false);
  }
  return std::nullopt;
}

// Quotes in the address become "%22", so it stays one quoted string in the rule.
std::optional<AtRuleEdit> SetImportUrl(const AtRuleTarget& target, std::string_view url) {
  if (target.Kind != NodeKind::Import) return std::nullopt;
  TCssImportNode node(nullptr);
  FillImport(node, target);
  node.SetImportURL(QuotableValue(url, "%22"));
  return EditOf(target, node.Text, false);
}

// Any quotes in the name are dropped rather than escaped.
std::optional<AtRuleEdit> SetCharset(const AtRuleTarget& target, std::string_view name) {
  if (target.Kind != NodeKind::Charset) return std::nullopt;
  TCssCharsetNode node(nullptr);
  node.Text = target.Text;
  node.SetCharsetName(QuotableValue(name, ""));
  return EditOf(target, node.Text, false);
}

// For example, the line "Name:   UTF-8  (preferred)" gives "UTF-8". A line holding only "Name:"
// has no blank after the trim and is skipped.
std::vector<std::string> CharsetNamesFromRegistry(std::string_view registry) {
  std::vector<std::string> names;
  for (const std::string& raw : Split(registry, '\n')) {
    std::string_view line = TrimView(raw);
    if (!StartsWith(line, "Name:")) continue;
    // The word after the label, however many blanks stand before it.
    size_t begin = line.find_first_of(" \t");
    if (begin == std::string_view::npos) continue;
    while (begin < line.size() && IsBlank(line[begin])) ++begin;
    size_t end = begin;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    std::string name(line.substr(begin, end - begin));
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// Read in order: the user's "charsets.txt", then the shipped one, then the shipped registry. The
// first file that reads successfully wins.
std::vector<std::string> LoadCharsetNames(const ConfigPaths& paths) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(paths.DataFolder()) / "data";
  const std::string own = paths.ConfigFile(kCharsetsFile);
  std::string bytes;
  // The || short-circuits, so the shipped list is read only when the user's copy is missing or
  // unreadable.
  if (ReadIfPresent(own, bytes) || ReadIfPresent((shipped / kCharsetsFile).string(), bytes)) return Lines(bytes);
  if (!ReadIfPresent((shipped / kRegistryFile).string(), bytes)) return {};

  std::vector<std::string> names = CharsetNamesFromRegistry(bytes);
  // Saved for the next start; the list serves this one even when that fails.
  std::error_code ec;
  // A failure to create the folder is only recorded in ec; the write is still tried, and its
  // FileError is swallowed too.
  fs::create_directories(paths.ConfigFolder(), ec);
  try {
    WriteFileAtomically(own, Join(names, "\n") + "\n");
  } catch (const FileError&) {
  }
  return names;
}

// An empty current name is never added. A missing current name goes to the end, after the list's
// own order.
std::vector<std::string> CharsetChoices(std::vector<std::string> names, const std::string& current) {
  if (!current.empty() && std::find(names.begin(), names.end(), current) == names.end()) names.push_back(current);
  return names;
}

}  // namespace stylewick
