#pragma once
// Items worked on by several threads whose results are taken in item order:
// what lets a command spread many files over every core and still write its
// output exactly as one thread would.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace stylewick::cli {

// Runs work(worker, i) for every i in [0, count) on up to `threads` threads
// and hands each result to take(i, result) on the calling thread, in the
// order of i, as soon as it and every earlier one are done. Every thread
// makes its own worker with makeWorker(), in that thread and only when it
// gets an item, so workers share nothing. With one thread (or one item)
// everything runs on the calling thread and no thread is started.
//
// An exception from makeWorker or work is thrown from this call when its
// item's turn comes, after the earlier results were taken; one from take
// propagates at once. Either way the threads are stopped and joined first.
// Threads run ahead of the item being taken by at most a few items, so
// results waiting to be taken stay few.
template <typename MakeWorker, typename Work, typename Take>
void RunInOrder(size_t count, unsigned threads, MakeWorker makeWorker, Work work, Take take) {
  using Worker = std::invoke_result_t<MakeWorker&>;
  using Result = std::invoke_result_t<Work&, Worker&, size_t>;
  threads = static_cast<unsigned>(std::min<size_t>(std::max(threads, 1u), count));
  if (threads <= 1) {
    std::optional<Worker> worker;
    for (size_t i = 0; i < count; ++i) {
      if (!worker) worker.emplace(makeWorker());
      take(i, work(*worker, i));
    }
    return;
  }

  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0;    // the next item a thread takes up
  size_t taken = 0;   // items handed to take so far
  bool stop = false;
  const size_t ahead = 4 * static_cast<size_t>(threads);

  auto run = [&] {
    std::optional<Worker> worker;
    for (;;) {
      size_t i;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= count || next < taken + ahead; });
        if (stop || next >= count) return;
        i = next++;
      }
      std::optional<Result> result;
      std::exception_ptr error;
      try {
        if (!worker) worker.emplace(makeWorker());
        result.emplace(work(*worker, i));
      } catch (...) {
        error = std::current_exception();
      }
      {
        std::lock_guard lock(mutex);
        slots[i].result = std::move(result);
        slots[i].error = error;
        slots[i].done = true;
      }
      changed.notify_all();
    }
  };

  std::vector<std::thread> pool;
  struct Joiner {
    std::vector<std::thread>& pool;
    std::mutex& mutex;
    std::condition_variable& changed;
    bool& stop;
    ~Joiner() {
      {
        std::lock_guard lock(mutex);
        stop = true;
      }
      changed.notify_all();
      for (std::thread& t : pool) t.join();
    }
  } joiner{pool, mutex, changed, stop};
  for (unsigned k = 0; k < threads; ++k) {
    try {
      pool.emplace_back(run);
    } catch (const std::system_error&) {
      if (pool.empty()) throw;
      break;  // fewer threads do the same work
    }
  }

  for (size_t i = 0; i < count; ++i) {
    Slot slot;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return slots[i].done; });
      slot = std::move(slots[i]);
      ++taken;
    }
    changed.notify_all();
    if (slot.error) std::rethrow_exception(slot.error);
    take(i, std::move(*slot.result));
  }
}

}  // namespace stylewick::cli
