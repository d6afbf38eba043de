// The allocator behind ZRKBaseUnknown's and ZRKMetaClass's own operator new.
//
// It counts live objects and can be told to fail the next allocation(s), which is how tests
// reach the "null when allocation fails" paths and prove that nothing leaks.
#pragma once

#include "ZRKFrameExport.h"

#include <cstddef>

class ZRK_FRAME_API ZRKObjectAllocator {
 public:
  // Null when an injected failure is due or memory is exhausted; never throws.
  static void* Allocate(std::size_t size) noexcept;
  // Frees what Allocate gave; null does nothing.
  static void Free(void* memory) noexcept;
  // The same for a meta-class.
  static void* AllocateMetaClass(std::size_t size) noexcept;
  // Frees what AllocateMetaClass gave; null does nothing.
  static void FreeMetaClass(void* memory) noexcept;

  // Objects allocated and not yet freed. Meta-classes are counted apart: they are made on first
  // need and live for the process, so that whichever code needs one first would otherwise look
  // as if it had left an object behind.
  static long LiveObjects();
  // Meta-classes allocated and not yet freed.
  static long LiveMetaClasses();
  // The next `count` allocations fail, after `skip` allocations that succeed.
  static void FailNextAllocations(int count, int skip = 0);
  // Allocations made since the process started, failed ones excluded.
  static long TotalAllocations();
};
