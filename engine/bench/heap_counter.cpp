/*
 * Replaces global operator new and delete so each block's usable size is added to or taken from
 * one atomic count, whose highest value since the last reset is the peak.
 */
#include "heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace stylewick::bench {

namespace {
std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

void* Allocate(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // The usable size, not the size asked for, so Free can subtract the same amount from the pointer
  // alone.
  size_t now = inUse += malloc_usable_size(p);
  size_t old = peak.load();
  // Raises the peak unless another thread stored a higher one; a failed exchange reloads old and
  // compares again.
  while (now > old && !peak.compare_exchange_weak(old, now)) {
  }
  return p;
}

void Free(void* p) {
  if (!p) return;
  inUse -= malloc_usable_size(p);
  std::free(p);
}
}  // namespace

size_t HeapInUse() { return inUse.load(); }
void ResetHeapPeak() { peak = inUse.load(); }
size_t HeapPeak() { return peak.load(); }

}  // namespace stylewick::bench

void* operator new(size_t size) { return stylewick::bench::Allocate(size); }
void* operator new[](size_t size) { return stylewick::bench::Allocate(size); }
void operator delete(void* p) noexcept { stylewick::bench::Free(p); }
void operator delete[](void* p) noexcept { stylewick::bench::Free(p); }
void operator delete(void* p, size_t) noexcept { stylewick::bench::Free(p); }
void operator delete[](void* p, size_t) noexcept { stylewick::bench::Free(p); }
