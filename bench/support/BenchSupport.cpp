/*
 * Turns measured durations into figures and carries out the direct file replacement that saves are
 * compared with. WriteSyncRename adds to the caller's totals, so one DirectWriteTimes can gather
 * many iterations, with the fsync share kept apart by SyncAndClose.
 */
#include "BenchSupport.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace zrkbench {

namespace {

// Only the fsync is timed into *fsyncs; the close runs even after a failed fsync.
bool SyncAndClose(int fd, Clock::duration* fsyncs) {
  const Clock::time_point start = Clock::now();
  const bool synced = ::fsync(fd) == 0;
  *fsyncs += Clock::now() - start;
  return ::close(fd) == 0 && synced;
}

}  // namespace

double Microseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::micro>(duration).count();
}

double Nanoseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::nano>(duration).count();
}

double Ratio(Clock::duration numerator, Clock::duration denominator) {
  return Ratio(static_cast<double>(numerator.count()), static_cast<double>(denominator.count()));
}

double Ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0.0; }

double PerIteration(const benchmark::State& state, double total) {
  return total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

double Samples::Median() const {
  if (values_.empty()) return 0.0;
  std::vector<double> sorted = values_;
  // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives index 2, so 3.
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return *middle;
}

bool WriteSyncRename(const std::string& path, const std::string& bytes, bool syncFolder,
                     DirectWriteTimes* times) {
  const Clock::time_point start = Clock::now();
  const std::string temporary = path + ".direct";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // The order matters: the data is synced before the rename exposes it, and a failed write or sync
  // leaves the file at path untouched.
  bool done = SyncAndClose(fd, &times->fsyncs) && written && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (done && syncFolder) {
    const std::string folder = path.substr(0, path.rfind('/'));
    // For a file directly under the root, such as "/a", the part before the slash is empty and the
    // root itself is opened.
    const int folderFd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    done = folderFd >= 0 && SyncAndClose(folderFd, &times->fsyncs);
  }
  times->total += Clock::now() - start;
  return done;
}

}  // namespace zrkbench
