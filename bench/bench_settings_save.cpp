// A repository save against the least any atomic replacement costs: writing the same bytes to a
// temporary file, fsync, rename ("ratio", the figure held against 1.5). The save also locks,
// checks or re-reads and merges the file, and syncs its folder so that the rename survives a
// crash, which that baseline leaves to chance; "ratio_with_folder_sync" holds the save against
// the same baseline with the folder synced, so that the two ratios tell the folder's sync from
// the save's own work. All three run in every iteration, in turn in each order, under the same
// disk conditions.
#include "BenchSupport.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zrkbench;

void MeasureInFolder(benchmark::State& state, const std::string& folder) {
  ZRKFrame frame(folder);
  ZRKSettingRepository* repository =
      ZRKSettingRepository::GetRepository("Bench", 0, ZRKSettingReadWrite, nullptr);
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
  const std::string bytes = ReadFileBytes(repository->GetFilePath());
  const std::string directPath = folder + "/direct.zrkset";

  Clock::duration saving{};
  DirectWriteTimes direct;
  DirectWriteTimes directSyncingFolder;
  int round = 0;
  for (auto _ : state) {
    ++round;
    repository->WriteSetting("Workbench_0", &round, 1, 0);
    bool saved = false;
    bool wrote = true;
    Clock::duration saveTime{};
    const auto save = [&] {
      saveTime = Timed([&] { saved = SUCCEEDED(repository->SaveRepository(nullptr)); });
    };
    const auto writeDirectly = [&] { wrote = WriteSyncRename(directPath, bytes, false, &direct) && wrote; };
    const auto writeSyncingFolder = [&] {
      wrote = WriteSyncRename(directPath, bytes, true, &directSyncingFolder) && wrote;
    };
    // Rotating the order keeps any of them from always finding the disk just flushed.
    switch (round % 3) {
      case 0:
        save();
        writeDirectly();
        writeSyncingFolder();
        break;
      case 1:
        writeDirectly();
        writeSyncingFolder();
        save();
        break;
      default:
        writeSyncingFolder();
        save();
        writeDirectly();
        break;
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
  state.counters["with_folder_sync_us"] = PerIteration(state, Microseconds(directSyncingFolder.total));
  state.counters["ratio"] = Ratio(saving, direct.total);
  state.counters["ratio_with_folder_sync"] = Ratio(saving, directSyncingFolder.total);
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

BENCHMARK(SaveAgainstWriteSyncRename)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
