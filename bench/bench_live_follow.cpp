// What another process saves, reaching this one: from the other process's rename of the
// repository's file to the last bound header's SetCheck, with N browser check headers bound to
// "ZRKTPSCheckHdr" and W repositories followed in all, against a bare inotify round trip on the
// same file in the same run (the same rename, seen by a watch of the folder and read at once).
//
// The other process is a forked child that renames a prepared file into place on request and
// answers the steady clock just before its rename; the clock is the system's, the same in both
// processes. Each rename flips one key, so that the repository raises its modification event once
// and every bound header re-reads its key. Two event probes, subscribed before and after the
// headers, tell the headers' own notification work from the rest; the verdict is
// (latency - notification) / bare round trip.
//
// With session 1 the follow is the host's: the session's FollowSaves action takes the change in
// and builds its effect (which keys moved, which headers changed), and the latency runs until it
// has answered; its bare round trip reads the file again after the wake-up, as a host that
// follows the file must.
#include "Actions.h"
#include "BenchSupport.h"
#include "BoundCheckHeaders.h"
#include "EventProbe.h"
#include "HostSession.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"
#include "ZRKTPSBrowserCheckHeader.h"

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zrkbench;

constexpr int kPatienceMs = 10000;

std::int64_t Ticks(Clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

bool WaitReadable(int fd, int timeoutMs = kPatienceMs) {
  pollfd ready{fd, POLLIN, 0};
  return ::poll(&ready, 1, timeoutMs) == 1;
}

// The other process: on each request byte, writes the next of its two contents beside the folder
// and renames it onto the repository's file, then answers when it renamed. Request 's' renames
// the content it renamed last, which changes no value.
class RenamingProcess {
 public:
  RenamingProcess(const std::string& staging, const std::string& target,
                  const std::vector<std::string>& contents) {
    if (::pipe(requests_) != 0 || ::pipe(answers_) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(requests_[1]);
      ::close(answers_[0]);
      Serve(staging, target, contents);
      ::_exit(0);
    }
    ::close(requests_[0]);
    ::close(answers_[1]);
    requests_[0] = answers_[1] = -1;
  }
  RenamingProcess(const RenamingProcess&) = delete;
  RenamingProcess& operator=(const RenamingProcess&) = delete;
  ~RenamingProcess() {
    for (const int fd : {requests_[1], answers_[0]}) {
      if (fd >= 0) ::close(fd);
    }
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }

  bool Started() const { return pid_ > 0; }
  bool Request(char what) { return ::write(requests_[1], &what, 1) == 1; }
  // When the child renamed; false when it did not.
  bool RenamedAt(Clock::time_point* when) {
    std::int64_t ticks = 0;
    if (::read(answers_[0], &ticks, sizeof ticks) != sizeof ticks || ticks == 0) return false;
    *when = Clock::time_point(std::chrono::nanoseconds(ticks));
    return true;
  }

 private:
  void Serve(const std::string& staging, const std::string& target,
             const std::vector<std::string>& contents) {
    // The file holds the last content already.
    std::size_t next = contents.size() - 1;
    for (char what; ::read(requests_[0], &what, 1) == 1;) {
      if (what != 's') next = (next + 1) % contents.size();
      std::int64_t renamedAt = 0;
      if (WriteFile(staging, contents[next])) {
        const Clock::time_point before = Clock::now();
        if (::rename(staging.c_str(), target.c_str()) == 0) renamedAt = Ticks(before);
      }
      if (::write(answers_[1], &renamedAt, sizeof renamedAt) != sizeof renamedAt) return;
    }
  }

  static bool WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
  }

  int requests_[2] = {-1, -1};
  int answers_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// A watch of the folder alone: the least a process can do to learn of the rename.
class BareWatch {
 public:
  explicit BareWatch(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  BareWatch(const BareWatch&) = delete;
  BareWatch& operator=(const BareWatch&) = delete;
  ~BareWatch() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Usable() const { return fd_ >= 0; }
  // Drops what is queued.
  void Drain() {
    alignas(inotify_event) char buffer[4096];
    while (::read(fd_, buffer, sizeof buffer) > 0) {
    }
  }
  // Waits for the next event and reads it; when it was read, or nothing.
  std::optional<Clock::time_point> Next() {
    if (!WaitReadable(fd_)) return std::nullopt;
    alignas(inotify_event) char buffer[4096];
    if (::read(fd_, buffer, sizeof buffer) <= 0) return std::nullopt;
    return Clock::now();
  }

 private:
  int fd_;
};

// Waits for the frame's descriptor and processes what it brings (through the session's action,
// when there is a session) until probe has seen one more event; false when none came. *done is
// when the processing that brought it ended.
bool FollowOneEvent(ZRKFrame& frame, zrkframe::host::HostSession* session, const EventProbe& probe,
                    Clock::time_point* done) {
  const long seen = probe.Calls();
  while (probe.Calls() == seen) {
    if (!WaitReadable(frame.ChangeDescriptor())) return false;
    if (session) {
      const zrkframe::host::Effect effect = zrkframe::host::FollowSaves(*session);
      if (effect.headersChanged.size() != 1) return false;
    } else {
      frame.ProcessPendingChanges();
    }
    *done = Clock::now();
  }
  return probe.Calls() == seen + 1;
}

// Processes what is pending already; answers whether it raised anything.
bool ProcessQueued(ZRKFrame& frame) {
  bool changed = false;
  while (WaitReadable(frame.ChangeDescriptor(), 0))
    changed = !frame.ProcessPendingChanges().empty() || changed;
  return changed;
}

// The file's bytes with key 0 as 0 and as 1, saved by the repository itself.
std::vector<std::string> BothContents(ZRKSettingRepository* repository) {
  std::vector<std::string> contents;
  const std::string key = BoundKeyOf(0);
  for (const int value : {1, 0}) {
    repository->WriteSetting(key.c_str(), &value, 1, 0);
    if (FAILED(repository->SaveRepository(nullptr))) return {};
    contents.push_back(ReadFileBytes(repository->GetFilePath()));
  }
  return contents;
}

void FollowAnotherProcessesSave(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  const int bound = static_cast<int>(state.range(0));
  const int watched = static_cast<int>(state.range(1));
  const bool bySession = state.range(2) != 0;
  std::unique_ptr<zrkframe::host::HostSession> session;
  std::unique_ptr<ZRKFrame> ownFrame;
  if (bySession) {
    session = std::make_unique<zrkframe::host::HostSession>(folder.Path());
  } else {
    ownFrame = std::make_unique<ZRKFrame>(folder.Path());
  }
  ZRKFrame& frame = session ? session->Frame() : *ownFrame;
  if (frame.ChangeDescriptor() < 0) return state.SkipWithError("the frame does not follow its files");

  ZRKSettingRepository* repository = StoreBoundKeys(bound);
  if (repository == nullptr) return state.SkipWithError("no repository \"ZRKTPSCheckHdr\"");
  for (int index = 1; index < watched; ++index) {
    ZRKSettingRepository* other = ZRKSettingRepository::GetRepository(
        ("BenchWatched" + std::to_string(index)).c_str(), 0, ZRKSettingReadWrite, nullptr);
    const int value = index;
    if (other == nullptr || FAILED(other->WriteSetting("key", &value, 1, 0)) ||
        FAILED(other->SaveRepository(nullptr)))
      return state.SkipWithError("cannot make the other watched repositories");
  }
  const std::vector<std::string> contents = BothContents(repository);
  if (contents.size() != 2) return state.SkipWithError("cannot save the two contents");

  const ZRKCallbackEvent modified = ZRKSettingRepository::Repository_Modified();
  Owned<EventProbe> before = EventProbe::Subscribe(repository, modified);
  const std::vector<ZRKTPSBrowserCheckHeader*> headers = BindCheckHeaders(bound);
  Owned<EventProbe> after = EventProbe::Subscribe(repository, modified);
  if (!before || !after || headers.empty()) return state.SkipWithError("setting up failed");

  const std::string file = repository->GetFilePath();
  const std::string settings = std::filesystem::path(file).parent_path();
  BareWatch bare(settings);
  // Staged in a folder of its own, so that writing it wakes no watch: the frame waits for its
  // missing preferences folder through a watch of the folder above.
  TemporaryFolder staging;
  RenamingProcess other(staging.Path() + "/staged.zrkset", file, contents);
  if (staging.Path().empty() || !bare.Usable() || !other.Started())
    return state.SkipWithError("cannot start the watch or the other process");
  ProcessQueued(frame);

  Samples latency, notification, bareTrip;
  Alternation order;
  for (auto _ : state) {
    bool done = true;
    Clock::duration iteration{};
    const auto followed = [&] {
      Clock::time_point renamed, seen;
      done = done && other.Request('f') && FollowOneEvent(frame, session.get(), *after, &seen) &&
             other.RenamedAt(&renamed);
      iteration = (session ? seen : after->LastSeen()) - renamed;
      // What a host does between two user actions: the replaced file is let go.
      frame.RunDeferredWork();
      latency.Add(iteration);
      notification.Add(after->LastSeen() - before->LastSeen());
      bare.Drain();
    };
    const auto bareRoundTrip = [&] {
      Clock::time_point renamed;
      bare.Drain();
      const bool requested = other.Request('s');
      std::optional<Clock::time_point> seen = requested ? bare.Next() : std::nullopt;
      if (seen && session) {
        done = done && !ReadFileBytes(file).empty();
        seen = Clock::now();
      }
      done = done && seen && other.RenamedAt(&renamed);
      if (seen) bareTrip.Add(*seen - renamed);
      // The same content again: the frame reads the file and finds nothing changed.
      done = done && !ProcessQueued(frame);
      frame.RunDeferredWork();
    };
    order.Run(followed, bareRoundTrip);
    if (!done) return state.SkipWithError("a rename did not arrive as it should");
    state.SetIterationTime(std::chrono::duration<double>(iteration).count());
  }
  const double latencyUs = latency.Median() / 1000;
  const double notificationUs = notification.Median() / 1000;
  const double bareUs = bareTrip.Median() / 1000;
  state.counters["latency_us"] = latencyUs;
  state.counters["notification_us"] = notificationUs;
  state.counters["bare_inotify_us"] = bareUs;
  state.counters["ratio"] = Ratio(latencyUs - notificationUs, bareUs);
  state.counters["file_bytes"] = static_cast<double>(contents[0].size());
}

BENCHMARK(FollowAnotherProcessesSave)
    ->ArgNames({"bound", "watched", "session"})
    ->Args({1, 1, 0})
    ->Args({10000, 100, 0})
    ->Args({1, 1, 1})
    ->Args({10000, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
