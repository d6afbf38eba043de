// The program's heap as the global operator new sees it: how many blocks and bytes are live, and
// a way to make allocations fail. Only a program that links this library counts; it replaces
// the global operator new and delete (the aligned forms excepted).
// Bytes are what the allocator handed out (malloc_usable_size), blocks the live allocations.
#pragma once

#include <cstddef>

namespace zrksupport {

long LiveBlocks();
long long LiveBytes();
// The most bytes live at once since the last ResetPeak (or the start).
long long PeakBytes();
void ResetPeak();

// Allocation number n from now (1: the next one) and every later one throw std::bad_alloc, until
// StopFailing. Also for code in shared libraries, whose operator new is this one.
void FailFrom(long n);
void StopFailing();
// Whether an allocation failed since the last FailFrom.
bool AnyFailed();

}  // namespace zrksupport
