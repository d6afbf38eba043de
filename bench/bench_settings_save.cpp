// A repository save against the least any atomic replacement costs: writing the same bytes to a
// temporary file, fsync, rename. Both run in every iteration, one after the other, so that the
// ratio counter compares them under the same disk conditions. The save also locks, re-reads and
// merges the file and syncs its folder; the ratio shows what that adds.
#include "BenchSupport.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zrkbench;

void MeasureInFolder(benchmark::State& state, const std::string& folder) {
  ZRKFrame frame(folder);
  ZRKSettingRepository* repository = ZRKSettingRepository::GetRepository("Bench", 0, ZRKSettingReadWrite, nullptr);
  if (repository == nullptr) {
    state.SkipWithError("no repository");
    return;
  }
  const int keys = static_cast<int>(state.range(0));
  for (int key = 0; key < keys; ++key) {
    const int values[] = {key, -key, 1 << 20};
    repository->WriteSetting(("Workbench_" + std::to_string(key)).c_str(), values, 3, 0);
  }
  repository->SaveRepository(nullptr);
  const std::string bytes = ReadWholeFile(repository->GetFilePath());
  const std::string directPath = folder + "/direct.zrkset";

  Clock::duration saving{};
  DirectWriteTimes direct;
  int round = 0;
  for (auto _ : state) {
    ++round;
    repository->WriteSetting("Workbench_0", &round, 1, 0);
    bool saved = false;
    bool wrote = false;
    const auto save = [&] { saved = SUCCEEDED(repository->SaveRepository(nullptr)); };
    const auto writeDirectly = [&] { wrote = WriteSyncRename(directPath, bytes, false, &direct); };
    // Alternating the order keeps either from always finding the disk just flushed.
    Clock::duration saveTime{};
    if (round % 2 == 0) {
      saveTime = Timed(save);
      writeDirectly();
    } else {
      writeDirectly();
      saveTime = Timed(save);
    }
    if (!saved || !wrote) {
      state.SkipWithError("a save failed");
      return;
    }
    saving += saveTime;
    state.SetIterationTime(std::chrono::duration<double>(saveTime).count());
  }
  state.counters["save_us"] = PerIteration(state, Microseconds(saving));
  state.counters["write_fsync_rename_us"] = PerIteration(state, Microseconds(direct.total));
  state.counters["ratio"] = Ratio(saving, direct.total);
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void SaveAgainstWriteSyncRename(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.Path().empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  MeasureInFolder(state, folder.Path());
}

BENCHMARK(SaveAgainstWriteSyncRename)->Arg(20)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
