#pragma once
// The messages of a document's last analysis as the check command lists them.

#include <vector>

namespace stylewick {
class TCssRoot;
struct TCssErrorHolder;
}  // namespace stylewick

namespace stylewick::cli {

// The messages that are shown (level "OK" turns a type off), in position
// order; messages at one position keep the order they were reported in.
std::vector<const TCssErrorHolder*> ShownMessages(const TCssRoot& document);

}  // namespace stylewick::cli
