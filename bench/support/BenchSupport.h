// What the benchmark programs share: timing one piece of work inside an iteration, temporary
// settings folders, and the least an atomic file replacement costs, which saves are held
// against.
//
// Every benchmark times its subject and its baseline in the same iteration, one after the other
// and in alternating order, and reports their ratio as a counter: a machine that is busy slows
// both alike, so the ratio, not the absolute figure, carries the verdict.
#pragma once

#include <benchmark/benchmark.h>

#include "Files.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace zrkbench {

using Clock = std::chrono::steady_clock;

template <class Work>
Clock::duration Timed(Work&& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Clock::now() - start;
}

double Microseconds(Clock::duration duration);
double Nanoseconds(Clock::duration duration);
// numerator / denominator, 0 when the denominator is empty.
double Ratio(Clock::duration numerator, Clock::duration denominator);
double Ratio(double numerator, double denominator);
// A total spread over the iterations that ran (at least one).
double PerIteration(const benchmark::State& state, double total);

// Runs two pieces of work one after the other, in turn in each order, so that neither always
// finds the machine as the other left it.
class Alternation {
 public:
  template <class First, class Second>
  void Run(First&& first, Second&& second) {
    if (forward_) {
      first();
      second();
    } else {
      second();
      first();
    }
    forward_ = !forward_;
  }

 private:
  bool forward_ = true;
};

// One figure per iteration. The median is the verdict where one iteration's figure is a span of
// a few microseconds, which a busy machine stretches now and then by preempting the process.
class Samples {
 public:
  void Add(double value) { values_.push_back(value); }
  void Add(Clock::duration duration) { Add(Nanoseconds(duration)); }
  // 0 when there is none.
  double Median() const;

 private:
  std::vector<double> values_;
};

// Output that costs nothing to write, so that the figures are their subjects' own.
class NullStream : public std::ostream {
 public:
  NullStream() : std::ostream(&buffer_) {}

 private:
  class Buffer : public std::streambuf {
   protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  };
  Buffer buffer_;
};

using zrksupport::ReadFileBytes;
using zrksupport::TemporaryFolder;

// Writing bytes to path as a careful program does without any frame: a temporary file beside
// it, write, fsync, close, rename. syncFolder adds the fsync of the folder that makes the rename
// itself durable. Adds what it took to *times; false when a step failed.
struct DirectWriteTimes {
  Clock::duration total{};
  Clock::duration fsyncs{};  // the fsync calls alone
};
bool WriteSyncRename(const std::string& path, const std::string& bytes, bool syncFolder,
                     DirectWriteTimes* times);

}  // namespace zrkbench
