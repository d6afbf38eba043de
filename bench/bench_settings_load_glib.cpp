// Loading the same 1,000,000 keys as a settings repository and as GLib's GKeyFile, each in a
// forked child of its own, alternating which goes first, so that one's memory is never the
// other's. Each child reports the time its load took and the most memory it held at once while it
// loaded: its peak resident size (VmHWM, reset just before) over its resident size before.
//
// "ratio_time" and "ratio_peak" are the repository's figures over GKeyFile's (medians over the
// rounds): below 1, the repository is faster, or leaner. "peak_bytes_per_key" and
// "peak_per_file_byte" are the repository's peak over the keys and over its file's bytes.
#include "BenchSupport.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"

#include <benchmark/benchmark.h>
#include <glib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace zrkbench;

constexpr int kKeys = 1'000'000;

std::string KeyName(int key) { return std::string("key_").append(std::to_string(key)); }

std::string RepositoryText() {
  std::string text = "ZRKSettings 1\n";
  for (int key = 0; key < kKeys; ++key) {
    text += '"';
    text += KeyName(key);
    text += "\" = ";
    text += std::to_string(key);
    text += '\n';
  }
  return text;
}

std::string KeyFileText() {
  std::string text = "[settings]\n";
  for (int key = 0; key < kKeys; ++key) text += KeyName(key) + "=" + std::to_string(key) + "\n";
  return text;
}

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when absent.
long long StatusBytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1)) * 1024;
  }
  return 0;
}

struct LoadFigures {
  double seconds = 0;
  double peakBytes = 0;
  bool loaded = false;
};

// Runs load in a child: its time and the peak of its resident size above where it started.
LoadFigures MeasureInChild(const std::function<bool()>& load) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // 5 resets the peak to the size now.
    std::ofstream("/proc/self/clear_refs") << "5";
    LoadFigures figures;
    const long long before = StatusBytes("VmRSS");
    const Clock::duration took = Timed([&] { figures.loaded = load(); });
    figures.seconds = std::chrono::duration<double>(took).count();
    figures.peakBytes = static_cast<double>(StatusBytes("VmHWM") - before);
    const bool written = ::write(fds[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    ::_exit(written ? 0 : 1);
  }
  ::close(fds[1]);
  LoadFigures figures;
  const bool read = ::read(fds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return figures;
}

void LoadAgainstGKeyFile(benchmark::State& state) {
  const TemporaryFolder folder(TemporaryFolder::Medium::Memory);
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  const std::string repositoryText = RepositoryText();
  std::filesystem::create_directories(folder / "settings");
  zrksupport::WriteFileBytes(folder / "settings/Bench.zrkset", repositoryText);
  const std::string keyFilePath = folder / "bench.ini";
  zrksupport::WriteFileBytes(keyFilePath, KeyFileText());
  const std::string lastKey = KeyName(kKeys - 1);

  const auto loadRepository = [&] {
    ZRKFrame frame(folder.Path());
    ZRKSettingRepository* repository =
        ZRKSettingRepository::GetRepository("Bench", 0, ZRKSettingReadWrite, nullptr);
    int value = -1;
    return repository != nullptr && repository->ReadSetting(lastKey.c_str(), &value, 1) == 1 &&
           value == kKeys - 1;
  };
  const auto loadKeyFile = [&] {
    GKeyFile* file = g_key_file_new();
    const bool loaded = g_key_file_load_from_file(file, keyFilePath.c_str(), G_KEY_FILE_NONE, nullptr) &&
                        g_key_file_get_integer(file, "settings", lastKey.c_str(), nullptr) == kKeys - 1;
    g_key_file_free(file);
    return loaded;
  };

  Samples ourTime, theirTime, ourPeak, theirPeak;
  Alternation order;
  for (auto _ : state) {
    LoadFigures ours, theirs;
    order.Run([&] { ours = MeasureInChild(loadRepository); }, [&] { theirs = MeasureInChild(loadKeyFile); });
    if (!ours.loaded || !theirs.loaded) return state.SkipWithError("a load failed");
    ourTime.Add(ours.seconds);
    theirTime.Add(theirs.seconds);
    ourPeak.Add(ours.peakBytes);
    theirPeak.Add(theirs.peakBytes);
    state.SetIterationTime(ours.seconds);
  }
  state.counters["ours_ms"] = ourTime.Median() * 1000;
  state.counters["gkeyfile_ms"] = theirTime.Median() * 1000;
  state.counters["ratio_time"] = Ratio(ourTime.Median(), theirTime.Median());
  state.counters["ours_peak_MB"] = ourPeak.Median() / 1e6;
  state.counters["gkeyfile_peak_MB"] = theirPeak.Median() / 1e6;
  state.counters["ratio_peak"] = Ratio(ourPeak.Median(), theirPeak.Median());
  state.counters["peak_bytes_per_key"] = ourPeak.Median() / kKeys;
  state.counters["peak_per_file_byte"] = ourPeak.Median() / static_cast<double>(repositoryText.size());
}

BENCHMARK(LoadAgainstGKeyFile)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
