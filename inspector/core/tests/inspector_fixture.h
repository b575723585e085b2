#pragma once
// A document checked against the inspector's test level, and its rows as
// text lines for whole-tree comparisons.

#include <string>
#include <vector>

#include "engine/document.h"
#include "engine/spec_file.h"
#include "inspector/core/inspector_rows.h"

namespace stylewick::testing {

inline std::string InspectorLevel() { return std::string(STYLEWICK_TEST_DATA) + "/inspector.lex"; }

// The rows below parent, one line each: indent by level, name, "=" value
// when there is one, the kind and the picture when it has one.
inline void RowLines(const PropRow& parent, std::vector<std::string>& lines) {
  for (const auto& row : parent.Children) {
    std::string line(size_t(row->Level()) * 2, ' ');
    line += row->Name;
    if (!row->Value.empty()) line += "=" + row->Value;
    line += " [" + std::to_string(int(row->Kind));
    if (row->Picture >= 0) line += "," + std::to_string(row->Picture);
    line += "]";
    lines.push_back(line);
    RowLines(*row, lines);
  }
}

class InspectedDocument {
public:
  InspectedDocument() { LoadDictionary(document, InspectorLevel()); }

  // Parses text and shows its rule-th rule (in node order) in the rows.
  void Show(const std::string& text, int rule = 0) {
    document.Parse(text);
    Rows.SetDictionary(&document.Dictionary().Dictionary());
    Rows.SetRule(SnapshotOf(*Rule(rule)));
    Rows.Rebuild();
  }
  TCssSelectorNode* Rule(int rule) {
    for (TCSSNode* node : document.Nodes)
      if (IsExactRule(node) && rule-- == 0) return static_cast<TCssSelectorNode*>(node);
    return nullptr;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    RowLines(Rows.Root(), lines);
    return lines;
  }
  // The lines of the rows below the first row named name.
  std::vector<std::string> LinesUnder(const std::string& name) {
    std::vector<std::string> lines;
    if (PropRow* row = Rows.FindRow(name)) RowLines(*row, lines);
    return lines;
  }
  PropRow& Group(const std::string& name) {
    PropRow* found = nullptr;
    ForEachRow(Rows.Root(), [&](PropRow& row) {
      if (!found && IsGroupKind(row.Kind) && row.Name == name) found = &row;
    });
    return *found;
  }

  TCssRoot document;
  InspectorRows Rows;
};

}  // namespace stylewick::testing
