// A repository save against the least any atomic replacement costs: writing the same bytes to a
// temporary file, fsync, rename. Both run in every iteration, one after the other, so that the
// ratio counter compares them under the same disk conditions. The save also locks, re-reads and
// merges the file and syncs its folder; the ratio shows what that adds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string MakeTemporaryFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zrkbench-XXXXXX";
  return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteSyncRename(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".direct";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0;
}

template <class Work>
Clock::duration Timed(Work work, bool* succeeded) {
  const auto start = Clock::now();
  *succeeded = work();
  return Clock::now() - start;
}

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
  const std::string bytes = ReadFile(repository->GetFilePath());
  const std::string directPath = folder + "/direct.zrkset";

  Clock::duration saving{};
  Clock::duration direct{};
  int round = 0;
  for (auto _ : state) {
    ++round;
    repository->WriteSetting("Workbench_0", &round, 1, 0);
    const auto save = [&] { return SUCCEEDED(repository->SaveRepository(nullptr)); };
    const auto writeDirectly = [&] { return WriteSyncRename(directPath, bytes); };
    bool saved = false;
    bool wrote = false;
    // Alternating the order keeps either from always finding the disk just flushed.
    Clock::duration saveTime{};
    if (round % 2 == 0) {
      saveTime = Timed(save, &saved);
      direct += Timed(writeDirectly, &wrote);
    } else {
      direct += Timed(writeDirectly, &wrote);
      saveTime = Timed(save, &saved);
    }
    if (!saved || !wrote) {
      state.SkipWithError("a save failed");
      return;
    }
    saving += saveTime;
    state.SetIterationTime(std::chrono::duration<double>(saveTime).count());
  }
  const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["save_us"] = std::chrono::duration<double, std::micro>(saving).count() / iterations;
  state.counters["write_fsync_rename_us"] =
      std::chrono::duration<double, std::micro>(direct).count() / iterations;
  state.counters["ratio"] = direct.count() > 0 ? static_cast<double>(saving.count()) / direct.count() : 0.0;
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void SaveAgainstWriteSyncRename(benchmark::State& state) {
  const std::string folder = MakeTemporaryFolder();
  if (folder.empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  MeasureInFolder(state, folder);
  std::error_code code;
  std::filesystem::remove_all(folder, code);
}

BENCHMARK(SaveAgainstWriteSyncRename)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
