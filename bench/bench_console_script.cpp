// zrkframe's console at scale: a script of 1,000 and one of 10,000 `check` commands, each in a
// fresh session, timed in the same iteration in alternating order. Each command constructs one
// more header, so a command that costs O(headers) makes the longer script cost O(N^2); the
// ratio of the two scripts' times is the verdict (about 10 for commands that do not grow with
// the header list). And the 10,000 commands in a folder whose settings file holds every key they
// bind already, against an empty folder: a command's effect must cost what it changed, not what
// is stored.
#include "BenchSupport.h"
#include "Console.h"
#include "HostSession.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace zrkbench;
using zrkframe::host::Console;
using zrkframe::host::HostSession;

constexpr int kShortScript = 1000;
constexpr int kLongScript = 10000;

struct QuietConsole {
  explicit QuietConsole(const std::string& folder) : session(folder), console(session, out, out) {}
  NullStream out;
  HostSession session;
  Console console;
};

std::string CheckCommand(int index) {
  return "check BenchCheckHdr" + std::to_string(index) + " BenchKey" + std::to_string(index) + " 0";
}

// The settings file of "ZRKTPSCheckHdr" holding the keys of the first count commands.
bool StoreTheirKeys(const std::string& folder, int count) {
  std::string text = "ZRKSettings 1\n";
  for (int index = 0; index < count; ++index) text += "\"BenchKey" + std::to_string(index) + "\" = 1\n";
  std::error_code error;
  std::filesystem::create_directories(folder + "/settings", error);
  std::ofstream file(folder + "/settings/ZRKTPSCheckHdr.zrkset", std::ios::binary);
  file << text;
  return !error && file.flush().good();
}

// The time of the script's commands alone; false when one of them failed. keysStored: the
// settings file holds every key the script binds before it starts.
bool RunCheckScript(int commands, Clock::duration& took, bool keysStored = false) {
  TemporaryFolder folder;
  if (folder.Path().empty()) return false;
  if (keysStored && !StoreTheirKeys(folder.Path(), commands)) return false;
  QuietConsole quiet(folder.Path());
  took += Timed([&] {
    for (int index = 0; index < commands; ++index) quiet.console.Execute(CheckCommand(index));
  });
  return quiet.console.Errors() == 0;
}

void CheckScripts(benchmark::State& state) {
  Clock::duration shortTime{};
  Clock::duration longTime{};
  bool shortFirst = true;
  for (auto _ : state) {
    const bool ran = shortFirst
                         ? RunCheckScript(kShortScript, shortTime) && RunCheckScript(kLongScript, longTime)
                         : RunCheckScript(kLongScript, longTime) && RunCheckScript(kShortScript, shortTime);
    if (!ran) return state.SkipWithError("a check command failed");
    shortFirst = !shortFirst;
  }
  state.counters["script_1000_ms"] = PerIteration(state, Microseconds(shortTime)) / 1000;
  state.counters["script_10000_ms"] = PerIteration(state, Microseconds(longTime)) / 1000;
  state.counters["ratio"] = Ratio(longTime, shortTime);
}

void StoredKeysAgainstAnEmptyFolder(benchmark::State& state) {
  Clock::duration storedTime{};
  Clock::duration emptyTime{};
  Alternation order;
  for (auto _ : state) {
    bool ran = true;
    order.Run([&] { ran = RunCheckScript(kLongScript, storedTime, true) && ran; },
              [&] { ran = RunCheckScript(kLongScript, emptyTime) && ran; });
    if (!ran) return state.SkipWithError("a check command failed");
  }
  state.counters["stored_keys_ms"] = PerIteration(state, Microseconds(storedTime)) / 1000;
  state.counters["empty_folder_ms"] = PerIteration(state, Microseconds(emptyTime)) / 1000;
  state.counters["ratio"] = Ratio(storedTime, emptyTime);
}

// `headers` and a click on a bound check header with 10,000 headers listed: what a user waits
// for at the prompt.
void CommandsAmongManyHeaders(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  QuietConsole many(folder.Path());
  for (int index = 0; index < kLongScript; ++index) many.console.Execute(CheckCommand(index));
  Clock::duration headersTime{};
  Clock::duration clickTime{};
  for (auto _ : state) {
    headersTime += Timed([&] { many.console.Execute("headers"); });
    clickTime += Timed([&] { many.console.Execute("click BenchCheckHdr0"); });
  }
  if (many.console.Errors() != 0) return state.SkipWithError("a command failed");
  state.counters["headers_ms"] = PerIteration(state, Microseconds(headersTime)) / 1000;
  state.counters["click_ms"] = PerIteration(state, Microseconds(clickTime)) / 1000;
}

BENCHMARK(CheckScripts)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(StoredKeysAgainstAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CommandsAmongManyHeaders)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
