// Loading and unloading libZRKTolvane.so through the module loader, against the same for
// libZRKBenchEmptyModule.so, a library with the same dependencies and no code of its own, linked
// as any library is, and against the same library linked with the module's link options
// (libZRKBenchEmptyLinkedModule.so). All three are loaded and unloaded in every iteration, in
// rotating order; the frame and annotation libraries stay loaded throughout, as in the
// application. After each unload the library must really be gone, and each load of the module
// must have run its registrations again.
#include "BenchSupport.h"
#include "ZRKDictionary.h"
#include "ZRKModuleLoader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <string>

#include <dlfcn.h>

namespace {

using namespace zrkbench;

struct Module {
  const char* name;
  // A creation the module registers when it loads; null when it has none.
  const char* registration;
  Clock::duration load{};
  Clock::duration unload{};

  Clock::duration Total() const { return load + unload; }

  // An empty text when it went as it should, else what went wrong.
  std::string LoadAndUnload() {
    std::string error;
    load += Timed([&] {
      if (FAILED(ZRKModuleLoader::Load(name, &error)) && error.empty()) error = "cannot be loaded";
    });
    if (!error.empty()) return error;
    if (registration != nullptr && ZRKDictionary::FindCreationFunction(registration) == nullptr)
      return "loaded without its registrations";
    const std::string path = ZRKModuleLoader::PathOf(name);
    HRESULT unloaded = S_OK;
    unload += Timed([&] { unloaded = ZRKModuleLoader::Unload(name); });
    if (FAILED(unloaded)) return "cannot be unloaded";
    if (void* stillThere = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
      ::dlclose(stillThere);
      return "stays mapped after unloading";
    }
    return {};
  }
};

void LoadAndUnloadModule(benchmark::State& state) {
  Module module{"ZRKTolvane", "ZRKTPSBrowserHeaderServices"};
  Module empty{"ZRKBenchEmptyModule", nullptr};
  Module emptyLinkedAsModule{"ZRKBenchEmptyLinkedModule", nullptr};
  Module* order[] = {&module, &empty, &emptyLinkedAsModule};
  for (auto _ : state) {
    const Clock::duration before = module.Total();
    std::string problem;
    for (Module* each : order) {
      if (problem.empty()) problem = each->LoadAndUnload();
    }
    // Each in turn goes first, after the other two.
    std::rotate(std::begin(order), std::begin(order) + 1, std::end(order));
    if (!problem.empty()) return state.SkipWithError(problem.c_str());
    state.SetIterationTime(std::chrono::duration<double>(module.Total() - before).count());
  }
  state.counters["load_us"] = PerIteration(state, Microseconds(module.load));
  state.counters["unload_us"] = PerIteration(state, Microseconds(module.unload));
  state.counters["empty_load_us"] = PerIteration(state, Microseconds(empty.load));
  state.counters["empty_unload_us"] = PerIteration(state, Microseconds(empty.unload));
  state.counters["ratio"] = Ratio(module.Total(), empty.Total());
  // Against the empty library linked as the module is: what the module's imports and
  // registrations cost, its layout left out.
  state.counters["ratio_same_linking"] = Ratio(module.Total(), emptyLinkedAsModule.Total());
}

BENCHMARK(LoadAndUnloadModule)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
