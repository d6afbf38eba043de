// The memory that loading a settings file takes, per byte of the file: what the repository keeps
// once loaded ("kept_per_file_byte") and the most the heap held at once while it loaded
// ("peak_per_file_byte"). The figures are heap bytes as the allocator handed them out, counted by
// a replaced operator new; the time is shown for the order of magnitude only.
#include "BenchSupport.h"
#include "Files.h"
#include "HeapAllocations.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace zrkbench;

// Keys and values as a workbench saves them, one line each, until the file has size bytes.
std::string SettingsText(std::size_t size) {
  std::string text = "ZRKSettings 1\n";
  for (int key = 0; text.size() < size; ++key) {
    text += "\"Workbench_" + std::to_string(key) + "\" = " + std::to_string(key) + " -1 1048576\n";
  }
  return text;
}

void LoadSettingsFile(benchmark::State& state) {
  const TemporaryFolder folder(TemporaryFolder::Medium::Memory);
  const std::string text = SettingsText(static_cast<std::size_t>(state.range(0)));
  std::filesystem::create_directories(folder / "settings");
  zrksupport::WriteFileBytes(folder / "settings/Bench.zrkset", text);
  long long kept = 0;
  long long peak = 0;
  for (auto _ : state) {
    ZRKFrame frame(folder.Path());
    const long long before = zrksupport::LiveBytes();
    zrksupport::ResetPeak();
    ZRKSettingRepository* repository =
        ZRKSettingRepository::GetRepository("Bench", 0, ZRKSettingReadWrite, nullptr);
    kept = zrksupport::LiveBytes() - before;
    peak = zrksupport::PeakBytes() - before;
    if (repository == nullptr || repository->Entries().empty()) {
      state.SkipWithError("the file did not load");
      return;
    }
  }
  const auto size = static_cast<double>(text.size());
  state.counters["file_bytes"] = size;
  state.counters["kept_per_file_byte"] = static_cast<double>(kept) / size;
  state.counters["peak_per_file_byte"] = static_cast<double>(peak) / size;
}

// 1 MB and 50 MB, the size of the largest file reported: the figures per byte must not grow
// with the size.
BENCHMARK(LoadSettingsFile)->Arg(1 << 20)->Arg(50 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
