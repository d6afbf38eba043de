// Counts the plain heap allocations of the whole program (every global operator new), so that a
// benchmark can tell how many allocations a call makes besides those of the object allocator.
// Only a program that links AllocationCounter.cpp counts; it replaces the global operator new.
#pragma once

namespace zrkbench {

long PlainHeapAllocations();

}  // namespace zrkbench
