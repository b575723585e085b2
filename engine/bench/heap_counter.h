#pragma once
// Counts the heap bytes this program holds, so a benchmark can report the
// peak memory of one operation.

#include <cstddef>

namespace stylewick::bench {

size_t HeapInUse();
// Starts a new peak measurement at the current use.
void ResetHeapPeak();
size_t HeapPeak();

}  // namespace stylewick::bench
