// What making objects costs through the module's services, loaded by name as the application
// loads it: CreateBasicHeaders, and
// QueryInterface on a services object, which finds the tie factory in the dictionary and makes a
// tie. Each reports its time and its allocations per call, counted by the object allocator and
// by a global operator new, against constructing the same number of bare objects of the object
// model in the same iteration.
#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "ZRKBaseUnknown.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKFrame.h"
#include "ZRKITPSBrowserHeaderServices.h"
#include "ZRKObjectAllocator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace zrkbench;

// The least object of the object model: a reference count and nothing else.
class BareObject final : public ZRKBaseUnknown {
 private:
  ~BareObject() override = default;
};

struct Allocations {
  long objects = 0;
  long plain = 0;

  static Allocations Now() { return {ZRKObjectAllocator::TotalAllocations(), PlainHeapAllocations()}; }
  Allocations Since(const Allocations& start) const { return {objects - start.objects, plain - start.plain}; }
  void Add(const Allocations& more) {
    objects += more.objects;
    plain += more.plain;
  }
};

// Runs work and adds its time and its allocations to the totals.
struct Measured {
  Clock::duration time{};
  Allocations allocations;

  template <class Work>
  Clock::duration Run(Work&& work) {
    const Allocations start = Allocations::Now();
    const Clock::duration taken = Timed(work);
    allocations.Add(Allocations::Now().Since(start));
    time += taken;
    return taken;
  }
};

void Report(benchmark::State& state, const Measured& subject, const Measured& bare, long calls,
            long bareObjects) {
  const double perCall = static_cast<double>(calls > 0 ? calls : 1);
  state.counters["call_us"] = Microseconds(subject.time) / perCall;
  state.counters["object_allocs"] = static_cast<double>(subject.allocations.objects) / perCall;
  state.counters["heap_allocs"] = static_cast<double>(subject.allocations.plain) / perCall;
  state.counters["bare_objects"] = static_cast<double>(bareObjects) / perCall;
  state.counters["bare_us"] = Microseconds(bare.time) / perCall;
  state.counters["bare_object_allocs"] = static_cast<double>(bare.allocations.objects) / perCall;
  state.counters["bare_heap_allocs"] = static_cast<double>(bare.allocations.plain) / perCall;
  state.counters["ratio"] = Ratio(subject.time, bare.time);
}

class BareObjects {
 public:
  void Construct(int count) {
    for (int index = 0; index < count; ++index) objects_.push_back(new BareObject);
    benchmark::ClobberMemory();
  }
  void Release() {
    for (BareObject* object : objects_) object->Release();
    objects_.clear();
  }
  // Room for count objects, so that filling the list allocates nothing while timed.
  void Reserve(std::size_t count) { objects_.reserve(count); }

 private:
  std::vector<BareObject*> objects_;
};

using Services_var = ZRKInterfaceHandle<ZRKITPSBrowserHeaderServices>;

// Null when the module cannot be loaded or makes no services object.
ZRKBaseUnknown* MakeServicesObject(ZRKFrame& frame) {
  if (FAILED(frame.LoadModule("ZRKTolvane"))) return nullptr;
  return ZRKCreateObjectFromName("ZRKTPSBrowserHeaderServices");
}

// Releases the headers listed after the first `keep`, newest first; answers how many went.
int ReleaseHeadersAfter(ZRKFrame& frame, std::size_t keep) {
  const std::vector<ZRKCommandHeader*> headers = frame.Headers();
  for (std::size_t index = headers.size(); index > keep; --index) headers[index - 1]->Release();
  return static_cast<int>(headers.size() - std::min(keep, headers.size()));
}

void CreateBasicHeaders(benchmark::State& state) {
  TemporaryFolder folder;
  ZRKFrame frame(folder.Path());
  ZRKBaseUnknown* object = MakeServicesObject(frame);
  Services_var services(static_cast<IUnknown*>(object));
  if (object != nullptr) object->Release();
  if (!services) return state.SkipWithError("no header services");
  // The first call also makes the clipping-plane header, which every later call finds and reuses.
  services->CreateBasicHeaders();
  const std::size_t listed = frame.Headers().size();
  services->CreateBasicHeaders();
  const int perCall = ReleaseHeadersAfter(frame, listed);

  Measured subject;
  Measured bare;
  BareObjects objects;
  objects.Reserve(static_cast<std::size_t>(perCall));
  Alternation order;
  bool steady = true;
  for (auto _ : state) {
    Clock::duration call{};
    const auto create = [&] {
      call = subject.Run([&] { services->CreateBasicHeaders(); });
      steady = steady && ReleaseHeadersAfter(frame, listed) == perCall;
    };
    const auto construct = [&] {
      bare.Run([&] { objects.Construct(perCall); });
      objects.Release();
    };
    order.Run(create, construct);
    state.SetIterationTime(std::chrono::duration<double>(call).count());
  }
  if (!steady) return state.SkipWithError("a call constructed another number of headers");
  const long calls = static_cast<long>(state.iterations());
  state.counters["headers"] = perCall;
  Report(state, subject, bare, calls, calls * perCall);
}

constexpr int kQueriesPerBatch = 256;

void QueryInterfaceThroughTie(benchmark::State& state) {
  TemporaryFolder folder;
  ZRKFrame frame(folder.Path());
  ZRKBaseUnknown* object = MakeServicesObject(frame);
  if (object == nullptr) return state.SkipWithError("no header services");
  std::vector<void*> ties(kQueriesPerBatch);
  Measured subject;
  Measured bare;
  BareObjects objects;
  objects.Reserve(kQueriesPerBatch);
  Alternation order;
  bool answered = true;
  for (auto _ : state) {
    Clock::duration batch{};
    const auto query = [&] {
      batch = subject.Run([&] {
        for (void*& tie : ties) {
          if (SUCCEEDED(object->QueryInterface(IID_ZRKITPSBrowserHeaderServices, &tie))) {
            static_cast<IUnknown*>(tie)->Release();
          } else {
            answered = false;
          }
        }
      });
    };
    const auto construct = [&] {
      bare.Run([&] {
        objects.Construct(kQueriesPerBatch);
        objects.Release();
      });
    };
    order.Run(query, construct);
    state.SetIterationTime(std::chrono::duration<double>(batch).count());
  }
  object->Release();
  if (!answered) return state.SkipWithError("the services object did not answer its interface");
  const long calls = static_cast<long>(state.iterations()) * kQueriesPerBatch;
  Report(state, subject, bare, calls, calls);
}

BENCHMARK(CreateBasicHeaders)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(QueryInterfaceThroughTie)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
