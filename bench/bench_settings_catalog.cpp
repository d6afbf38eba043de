// The settings as a user sees them, at scale: 10,000 keys each read by a bound check header.
//
// ListingWithBoundHeaders: the catalog of every repository with the headers bound to each key
// and their defaults, held against listing the keys alone (what each repository's Entries gives);
// "ratio" is held against 3.
//
// ResetEverything: a reset of every key to the headers' default (what to change, the changes made
// at once, one modification that every header reads, the save), held against one save of that
// repository with the same changes and their notifications, made straight through the
// repository ("ratio", held against 2): what the reset adds is finding what to change
// ("planning_us", the catalog above). "ratio_to_one_key" holds it against a save after a write of
// one key, whose notification every header reads too: the repository's writes of 10,000 keys are
// most of the difference.
//
// Both in the same iteration, in turn in each order.
#include "BenchSupport.h"
#include "BoundCheckHeaders.h"
#include "HostSession.h"
#include "KnownRepositories.h"
#include "SettingsCatalog.h"
#include "SettingsChanges.h"
#include "SettingsReset.h"

#include "ZRKSettingRepository.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zrkbench;
using namespace zrkframe::host;

struct Scene {
  explicit Scene(const std::string& folder) : session(folder) {}
  HostSession session;
  ZRKSettingRepository* repository = nullptr;
};

// Null, with the benchmark told why, when the scene cannot be set.
std::unique_ptr<Scene> SetScene(benchmark::State& state, const TemporaryFolder& folder, int keys) {
  if (folder.Path().empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(folder.Path());
  scene->repository = StoreBoundKeys(keys);
  if (!scene->repository || BindCheckHeaders(keys).size() != static_cast<std::size_t>(keys)) {
    state.SkipWithError("cannot bind the headers");
    return nullptr;
  }
  return scene;
}

void ListingWithBoundHeaders(benchmark::State& state) {
  const TemporaryFolder folder(TemporaryFolder::Medium::Memory);
  const std::unique_ptr<Scene> scene = SetScene(state, folder, static_cast<int>(state.range(0)));
  if (!scene) return;
  Alternation alternation;
  Clock::duration catalog{};
  Clock::duration keysAlone{};
  std::size_t listed = 0;
  for (auto _ : state) {
    const Clock::duration one = Timed([&] {
      alternation.Run(
          [&] {
            catalog += Timed([&] {
              const std::vector<RepositoryEntry> entries = CatalogSettings(scene->session);
              listed = 0;
              for (const RepositoryEntry& repository : entries) listed += repository.keys.size();
            });
          },
          [&] {
            keysAlone += Timed([&] {
              for (const RepositoryName& name : scene->session.Repositories().All()) {
                const ZRKSettingEntries entries = WithRepository(name, [](auto* repository) {
                  return repository ? repository->Entries() : ZRKSettingEntries{};
                });
                benchmark::DoNotOptimize(entries.data());
              }
            });
          });
    });
    state.SetIterationTime(std::chrono::duration<double>(one).count());
  }
  state.counters["catalog_us"] = PerIteration(state, Microseconds(catalog));
  state.counters["keys_alone_us"] = PerIteration(state, Microseconds(keysAlone));
  state.counters["ratio"] = Ratio(catalog, keysAlone);
  state.counters["keys"] = static_cast<double>(listed);
}

void ResetEverything(benchmark::State& state) {
  const TemporaryFolder folder;
  const int keys = static_cast<int>(state.range(0));
  const std::unique_ptr<Scene> scene = SetScene(state, folder, keys);
  if (!scene) return;
  // Every key away from the headers' default 0 before each reset, and the same changes back.
  std::vector<ZRKSettingChange> away;
  std::vector<ZRKSettingChange> back;
  for (int index = 0; index < keys; ++index) {
    away.push_back({BoundKeyOf(index), std::vector<int>{1}});
    back.push_back({BoundKeyOf(index), std::vector<int>{0}});
  }
  const auto moveAway = [&] {
    state.PauseTiming();
    scene->repository->ApplyChanges(away);
    scene->repository->SaveRepository(nullptr);
    state.ResumeTiming();
  };
  Alternation alternation;
  Clock::duration reset{};
  Clock::duration planning{};
  Clock::duration sameChanges{};
  Clock::duration oneKey{};
  int round = 0;
  for (auto _ : state) {
    bool saved = true;
    alternation.Run(
        [&] {
          moveAway();
          std::vector<RepositoryChanges> plan;
          const Clock::duration planned = Timed([&] { plan = PlanReset(scene->session, {}); });
          const Clock::duration applied = Timed([&] { ApplyAndSave(plan); });
          planning += planned;
          reset += planned + applied;
          saved = saved && !plan.empty() && plan.front().saved;
        },
        [&] {
          moveAway();
          sameChanges += Timed([&] {
            scene->repository->ApplyChanges(back);
            saved = SUCCEEDED(scene->repository->SaveRepository(nullptr)) && saved;
          });
        });
    const int value = ++round;
    oneKey += Timed([&] {
      scene->repository->WriteSetting("Unbound", &value, 1, 0);
      saved = SUCCEEDED(scene->repository->SaveRepository(nullptr)) && saved;
    });
    if (!saved) {
      state.SkipWithError("a save failed");
      return;
    }
  }
  state.counters["reset_us"] = PerIteration(state, Microseconds(reset));
  state.counters["planning_us"] = PerIteration(state, Microseconds(planning));
  state.counters["same_changes_saved_us"] = PerIteration(state, Microseconds(sameChanges));
  state.counters["one_key_saved_us"] = PerIteration(state, Microseconds(oneKey));
  state.counters["ratio"] = Ratio(reset, sameChanges);
  state.counters["ratio_to_one_key"] = Ratio(reset, oneKey);
}

BENCHMARK(ListingWithBoundHeaders)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ResetEverything)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
