/*
 * Replaces the global operator new and delete with malloc and free plus counting. The throwing and
 * nothrow forms of new meet in Allocate, which first consults the failure countdown and then
 * updates the counters; the forms of delete meet in Free, which takes the same amounts off again.
 * The state is atomic because any thread may allocate.
 */
#include "HeapAllocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> liveBlocks{0};
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
// Allocations left before they fail; negative: none fails.
std::atomic<long> untilFailure{-1};
std::atomic<bool> failed{false};

void* Allocate(std::size_t size) noexcept {
  long left = untilFailure.load(std::memory_order_relaxed);
  // Counts down to 0 and stays there: FailFrom(3) stores 2, two allocations take it to 1 and 0,
  // and the third and later ones fail. A lost exchange reloads left, so a StopFailing in between
  // ends the loop.
  while (left >= 0 && !untilFailure.compare_exchange_weak(left, left == 0 ? 0 : left - 1)) {
  }
  if (left == 0) {
    failed = true;
    return nullptr;
  }
  // malloc(0) may return null, which would pass for a failure, so an empty request takes one byte.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory != nullptr) {
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    const auto usable = static_cast<long long>(malloc_usable_size(memory));
    const long long live = liveBytes.fetch_add(usable, std::memory_order_relaxed) + usable;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    // Raises the peak only while this total is higher; a thread that stored a larger one meanwhile
    // wins.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
  }
  return memory;
}

void* AllocateOrThrow(std::size_t size) {
  void* memory = Allocate(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void Free(void* memory) noexcept {
  if (memory == nullptr) return;
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  // The size must be read before free, while the block is still valid.
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(memory)), std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

namespace zrksupport {

long LiveBlocks() { return liveBlocks.load(); }
long long LiveBytes() { return liveBytes.load(); }
long long PeakBytes() { return peakBytes.load(); }
// Restarts from what is live now, not zero, so blocks still held count towards the next peak.
void ResetPeak() { peakBytes = liveBytes.load(); }

void FailFrom(long n) {
  // Cleared before the countdown is armed, so that a failure on another thread right after arming
  // is not erased.
  failed = false;
  untilFailure = n > 0 ? n - 1 : 0;
}

void StopFailing() { untilFailure = -1; }

bool AnyFailed() { return failed.load(); }

}  // namespace zrksupport

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
// The size passed is ignored, since Free subtracts the usable size that Allocate added, which can
// exceed the request.
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Free(memory); }
