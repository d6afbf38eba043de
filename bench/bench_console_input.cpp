// zrkframe's standard input at scale. A 40 MB line, against reading the same bytes as `cat` does
// to /dev/null: the console refuses a line that long once it has read past its limit, and must
// never cost more than twice the plain read (the ratio). And 100,000 lines against 1,000,000
// through the console: each byte is looked at once, so ten times the lines stay within twelve
// times the time (the ratio about 10).
#include "BenchSupport.h"
#include "Console.h"
#include "HostSession.h"
#include "LineInput.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace zrkbench;
using zrkframe::host::Console;
using zrkframe::host::DescriptorLineInput;
using zrkframe::host::HostSession;
using zrkframe::host::LineInput;

constexpr std::size_t kLongLine = 40u << 20;
constexpr int kFewLines = 100000;
constexpr int kManyLines = 1000000;

// What `cat FILE > /dev/null` does: read it through in large pieces and keep nothing.
bool ReadLikeCat(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<char> buffer(std::size_t{128} * 1024);
  ssize_t count;
  while ((count = read(fd, buffer.data(), buffer.size())) > 0) benchmark::DoNotOptimize(buffer.data());
  close(fd);
  return count == 0;
}

// The console's reading alone, until the input ends or refuses a line.
bool ReadLines(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  NullStream out;
  DescriptorLineInput input(fd, out);
  std::vector<std::string> lines;
  LineInput::Status status = LineInput::Status::More;
  while (status == LineInput::Status::More) {
    status = input.ReadAvailable(lines);
    lines.clear();
  }
  close(fd);
  return true;
}

void LongLine(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/long.zrk";
  std::ofstream(path, std::ios::binary) << std::string(kLongLine, 'x') << "\nobjects\n";
  Clock::duration catTime{};
  Clock::duration consoleTime{};
  Alternation order;
  for (auto _ : state) {
    bool ok = true;
    order.Run([&] { catTime += Timed([&] { ok = ReadLikeCat(path) && ok; }); },
              [&] { consoleTime += Timed([&] { ok = ReadLines(path) && ok; }); });
    if (!ok) return state.SkipWithError("cannot read the file");
  }
  state.counters["cat_ms"] = PerIteration(state, Microseconds(catTime)) / 1000;
  state.counters["console_ms"] = PerIteration(state, Microseconds(consoleTime)) / 1000;
  state.counters["ratio"] = Ratio(consoleTime, catTime);
}

// A command that asks little of the session and costs the same each time, between comments, so
// that the figure is mostly the console's own cost per line.
std::string WriteLines(const std::string& folder, int count) {
  std::string path = folder + "/lines-" + std::to_string(count) + ".zrk";
  std::ofstream file(path, std::ios::binary);
  for (int line = 0; line < count; ++line)
    file << (line % 2 ? "mode\n" : "# line " + std::to_string(line) + '\n');
  return path;
}

void ManyLines(benchmark::State& state) {
  const TemporaryFolder folder;
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  const std::string few = WriteLines(folder.Path(), kFewLines);
  const std::string many = WriteLines(folder.Path(), kManyLines);
  NullStream out;
  HostSession session(folder.Path() + "/settings");
  Console console(session, out, out);
  const auto run = [&](const std::string& path, Clock::duration& took) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    DescriptorLineInput input(fd, out);
    took += Timed([&] { console.Run(input, path); });
    close(fd);
  };
  Clock::duration fewTime{};
  Clock::duration manyTime{};
  Alternation order;
  for (auto _ : state) order.Run([&] { run(few, fewTime); }, [&] { run(many, manyTime); });
  if (console.Errors() != 0) return state.SkipWithError("a line failed");
  state.counters["lines_100000_ms"] = PerIteration(state, Microseconds(fewTime)) / 1000;
  state.counters["lines_1000000_ms"] = PerIteration(state, Microseconds(manyTime)) / 1000;
  state.counters["ratio"] = Ratio(manyTime, fewTime);
}

BENCHMARK(LongLine)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ManyLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
