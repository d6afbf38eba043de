/*
 * Allocates object and meta-class memory through malloc, counting the live blocks of each kind and
 * a common total. FailNextAllocations makes upcoming allocations return null, which lets callers'
 * out-of-memory paths run. One mutex guards the counters and the failure plan, and both kinds of
 * allocation use up the same plan.
 */
#include "ZRKObjectAllocator.h"

#include <cstdlib>
#include <mutex>

namespace {

struct AllocatorState {
  std::mutex mutex;
  long live = 0;
  long liveMetaClasses = 0;
  long total = 0;
  int succeedBeforeFailing = 0;
  int failuresDue = 0;
};

AllocatorState& State() {
  // Never destroyed, so memory freed during static destruction still finds its counters.
  static AllocatorState* state = new AllocatorState;
  return *state;
}

// Counts a successful allocation in *live.
void* AllocateCounted(std::size_t size, long AllocatorState::*live) noexcept {
  AllocatorState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // After FailNextAllocations(2, 1) one allocation goes through, the next two return null and
  // later ones are unaffected. The failed ones are not counted in live or total.
  if (state.failuresDue > 0) {
    if (state.succeedBeforeFailing > 0) {
      --state.succeedBeforeFailing;
    } else {
      --state.failuresDue;
      return nullptr;
    }
  }
  // malloc(0) may return null, which would look like a failure.
  void* memory = std::malloc(size ? size : 1);
  if (!memory) return nullptr;
  ++(state.*live);
  ++state.total;
  return memory;
}

void FreeCounted(void* memory, long AllocatorState::*live) noexcept {
  if (!memory) return;
  AllocatorState& state = State();
  {
    // The lock covers only the counter; free needs none.
    std::lock_guard<std::mutex> lock(state.mutex);
    --(state.*live);
  }
  std::free(memory);
}

}  // namespace

void* ZRKObjectAllocator::Allocate(std::size_t size) noexcept {
  return AllocateCounted(size, &AllocatorState::live);
}

void ZRKObjectAllocator::Free(void* memory) noexcept { FreeCounted(memory, &AllocatorState::live); }

void* ZRKObjectAllocator::AllocateMetaClass(std::size_t size) noexcept {
  return AllocateCounted(size, &AllocatorState::liveMetaClasses);
}

void ZRKObjectAllocator::FreeMetaClass(void* memory) noexcept {
  FreeCounted(memory, &AllocatorState::liveMetaClasses);
}

long ZRKObjectAllocator::LiveObjects() {
  AllocatorState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.live;
}

long ZRKObjectAllocator::LiveMetaClasses() {
  AllocatorState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.liveMetaClasses;
}

void ZRKObjectAllocator::FailNextAllocations(int count, int skip) {
  AllocatorState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Each call replaces the plan, and a count of 0 or less ends it.
  state.failuresDue = count > 0 ? count : 0;
  state.succeedBeforeFailing = skip > 0 ? skip : 0;
}

long ZRKObjectAllocator::TotalAllocations() {
  AllocatorState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.total;
}
