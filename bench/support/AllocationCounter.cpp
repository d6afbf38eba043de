/*
 * Replaces the plain and nothrow forms of global operator new, single and array, with malloc
 * behind one shared counter, and the matching deletes with free. The counter only grows, so a
 * caller takes the difference of two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough: the count guards no other data, and each increment is still atomic.
std::atomic<long> allocations{0};

void* AllocateCounted(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // operator new must not return null for a zero size, which malloc(0) may do, so one byte is
  // requested.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  void* memory = AllocateCounted(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace zrkbench {

long PlainHeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace zrkbench

// The aligned forms are left to the library: they allocate and free among themselves.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateCounted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateCounted(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
