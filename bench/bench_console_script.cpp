// zrkframe's console at scale: a script of 1,000 and one of 10,000 `check` commands, each in a
// fresh session, timed in the same iteration in alternating order. Each command constructs one
// more header, so a command that costs O(headers) makes the longer script cost O(N^2); the
// ratio of the two scripts' times is the verdict (about 10 for commands that do not grow with
// the header list).
#include "BenchSupport.h"
#include "Console.h"
#include "HostSession.h"

#include <benchmark/benchmark.h>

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

// The time of the script's commands alone; false when one of them failed.
bool RunCheckScript(int commands, Clock::duration& took) {
  TemporaryFolder folder;
  if (folder.Path().empty()) return false;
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
    const bool ran = shortFirst ? RunCheckScript(kShortScript, shortTime) && RunCheckScript(kLongScript, longTime)
                                : RunCheckScript(kLongScript, longTime) && RunCheckScript(kShortScript, shortTime);
    if (!ran) return state.SkipWithError("a check command failed");
    shortFirst = !shortFirst;
  }
  state.counters["script_1000_ms"] = PerIteration(state, Microseconds(shortTime)) / 1000;
  state.counters["script_10000_ms"] = PerIteration(state, Microseconds(longTime)) / 1000;
  state.counters["ratio"] = Ratio(longTime, shortTime);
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
BENCHMARK(CommandsAmongManyHeaders)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
