#pragma once
// The analysis of a stylesheet as the editor makes it: every report of the
// parse stored in the document's messages with the level its type has in the
// shared level table, and the messages shown in position order.

#include <vector>

namespace stylewick {
class TCssRoot;
struct TCssErrorHolder;
}  // namespace stylewick

namespace stylewick::cli {

// Connects document's report hook; every parse from now on fills its
// messages (the caller clears them before each parse).
void StoreMessages(TCssRoot& document);

// The messages that are shown (level "OK" turns a type off), in position
// order; messages at one position keep the order they were reported in.
std::vector<const TCssErrorHolder*> ShownMessages(const TCssRoot& document);

}  // namespace stylewick::cli
