#pragma once
// The stylesheet parser: one left-to-right pass over the characters that
// builds the node tree with exact offsets and reports what it finds. Every
// root parses through it (TCustomCssRoot::Parse): documents and the reader
// of a specification file alike.

#include <cstddef>
#include <string>

namespace stylewick {

class TCustomCssRoot;

// How many blocks deep the parser follows nesting. A block opened deeper is
// reported once and kept whole as text (TCssDeepBlockNode): browsers cap
// nesting too, and no walk over a tree can then run out of stack.
inline constexpr size_t kMaxBlockNesting = 256;

// Rebuilds root's whole tree from text; root.Source becomes text and every
// offset is shifted by root.PositionOffset. Findings go to root.OnParserError,
// and the checks run only while it is set. It never fails on bad input; a
// failure inside the parse itself is told to OnAfterRead (false) and reported
// as an internal error, never thrown. OnBeforeRead is called first.
void ParseInto(TCustomCssRoot& root, const std::string& text);

}  // namespace stylewick
