#pragma once
// What every parse must give, whatever the input: used by the property tests
// and the fuzz targets.

#include <string>

namespace stylewick {

class TCustomCssRoot;
class TSelectorParser;

// Empty when the tree of the root's last parse is sound; otherwise a line
// naming the first node that breaks a rule:
// - Id is the node's index in Nodes, and Nodes holds exactly the tree's nodes;
// - offsets lie inside the text, StartPos <= EndPos <= StopPos, and children
//   lie inside their parent's block in source order;
// - for rules and declarations whose source holds no comment, the trimmed
//   source between StartPos and EndPos is the node's Text; a deep block's
//   Text is its source between StartPos and StopPos, byte for byte;
// - no block lies more than kMaxBlockNesting blocks deep.
std::string CheckTreeInvariants(const TCustomCssRoot& root);

// What a written selector list must keep, as one line per group: per simple
// selector the combinator, the element part, each condition and the pseudo
// part. Two lists mean the same when their lines are equal.
std::string SelectorMeaning(const TSelectorParser& parser);

}  // namespace stylewick
