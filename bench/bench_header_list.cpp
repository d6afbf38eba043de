// Finding a header by ID among 100,000 listed headers, against the same lookups in a bare
// std::unordered_map<std::string, void*> that maps the same IDs to the same headers. Both walk
// the IDs in one shuffled order, a batch at a time, alternating which goes first.
#include "BenchSupport.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace zrkbench;

constexpr std::size_t kListed = 100000;
constexpr std::size_t kBatch = 1000;

void LookUpHeaders(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  ZRKFrame frame(folder.Path());

  std::vector<ZRKString> ids;
  std::vector<std::string> plainIds;
  std::unordered_map<std::string, void*> bare;
  for (std::size_t index = 0; index < kListed; ++index) {
    plainIds.push_back("BenchListedHdr_" + std::to_string(index));
    ids.emplace_back(plainIds.back());
    bare.emplace(plainIds.back(), new ZRKCommandHeader(ids.back(), "BenchModule", "BenchCmd", nullptr, 1));
  }
  std::vector<std::size_t> order(kListed);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::shuffle(order.begin(), order.end(), std::mt19937(20261222));

  Clock::duration listTime{};
  Clock::duration mapTime{};
  std::size_t next = 0;
  bool listFirst = true;
  for (auto _ : state) {
    const std::size_t start = next;
    next = (next + kBatch) % kListed;
    const auto fromList = [&] {
      for (std::size_t step = 0; step < kBatch; ++step)
        benchmark::DoNotOptimize(ZRKCommandHeader::GetHeaderFromList(ids[order[start + step]], 0));
    };
    const auto fromMap = [&] {
      for (std::size_t step = 0; step < kBatch; ++step)
        benchmark::DoNotOptimize(bare.find(plainIds[order[start + step]]));
    };
    Clock::duration batch{};
    if (listFirst) {
      batch = Timed(fromList);
      mapTime += Timed(fromMap);
    } else {
      mapTime += Timed(fromMap);
      batch = Timed(fromList);
    }
    listFirst = !listFirst;
    listTime += batch;
    state.SetIterationTime(std::chrono::duration<double>(batch).count());
  }
  // What the list answers must be what the map answers, or the comparison means nothing.
  for (std::size_t index = 0; index < kListed; index += 997) {
    if (ZRKCommandHeader::GetHeaderFromList(ids[index], 0) != bare.at(plainIds[index]))
      return state.SkipWithError("the header list answered another header");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kBatch));
  state.counters["lookup_ns"] = PerIteration(state, Nanoseconds(listTime)) / kBatch;
  state.counters["unordered_map_ns"] = PerIteration(state, Nanoseconds(mapTime)) / kBatch;
  state.counters["ratio"] = Ratio(listTime, mapTime);
}

BENCHMARK(LookUpHeaders)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
