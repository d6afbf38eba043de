// A click on a preference check header bound to a settings repository: the header removes its
// subscription, the frame starts the check-preference command, which writes and saves, and the
// header subscribes again. Its repository also has other subscribers, other preference headers
// bound to keys of their own: 10 on one repository and 10,000 on another, in the same frame.
//
// The verdict is the click on the crowded repository against the click on the quiet one, both
// timed in every iteration: adding and removing the header's callback must cost the same however
// many others the repository has. The command's write notifies the other subscribers, which is
// their own work and grows with their number; two event probes, subscribed before and after
// them, bracket it so that it can be left out ("own" figures). The settings folder is in memory,
// so that the save's fsync, which costs the same in both cases and varies with the disk, does not
// drown what is compared; bench_check_header_click shows the save on disk.
//
// What is left of the click still grows a little with the crowd, because the notifications that
// precede the save sweep the caches. The second benchmark therefore times the removal and
// re-addition of one callback alone, on the same two repositories.
#include "BenchSupport.h"
#include "EventProbe.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zrkbench;

constexpr int kFewSubscribers = 10;

// One repository with its clicked header and its other subscribers between two probes.
class CrowdedRepository {
 public:
  CrowdedRepository(const std::string& name, int others) {
    repository_ = ZRKSettingRepository::GetRepository(name.c_str(), 0, ZRKSettingReadWrite, nullptr);
    if (repository_ == nullptr) return;
    const ZRKCallbackEvent modified = ZRKSettingRepository::Repository_Modified();
    before_ = EventProbe::Subscribe(repository_, modified);
    for (int index = 0; index < others; ++index)
      new ZRKDfuHeaderCheckPreference(ZRKString(name + "OtherHdr_" + std::to_string(index)), ZRKString(name),
                                      ZRKString("Other_" + std::to_string(index)), 0, 0, 0);
    after_ = EventProbe::Subscribe(repository_, modified);
    clicked_ =
        new ZRKDfuHeaderCheckPreference(ZRKString(name + "ClickedHdr"), ZRKString(name), "Clicked", 0, 0, 0);
  }

  bool IsReady() const { return repository_ != nullptr && before_ && after_ && clicked_ != nullptr; }
  ZRKSettingRepository* Repository() const { return repository_; }
  int Subscribers() const { return repository_->CountCallbacks(); }

  // False when the click did not write exactly once.
  bool Click(ZRKFrame& frame) {
    const long notified = after_->Calls();
    const Clock::time_point start = Clock::now();
    frame.Click(clicked_);
    const Clock::time_point end = Clock::now();
    total_ += end - start;
    notifying_ += after_->LastSeen() - before_->LastSeen();
    return after_->Calls() == notified + 1;
  }

  Clock::duration Total() const { return total_; }
  Clock::duration Own() const { return total_ - notifying_; }
  Clock::duration Notifying() const { return notifying_; }

 private:
  ZRKSettingRepository* repository_ = nullptr;
  Owned<EventProbe> before_;
  Owned<EventProbe> after_;
  ZRKDfuHeaderCheckPreference* clicked_ = nullptr;
  Clock::duration total_{};
  Clock::duration notifying_{};
};

void MeasureClicks(benchmark::State& state, const std::string& folder) {
  ZRKFrame frame(folder);
  const int crowd = static_cast<int>(state.range(0));
  CrowdedRepository few("BenchFew", kFewSubscribers);
  CrowdedRepository many("BenchMany", crowd);
  if (!few.IsReady() || !many.IsReady()) return state.SkipWithError("setting up failed");

  bool fewFirst = true;
  for (auto _ : state) {
    const Clock::duration manyBefore = many.Total();
    const bool clicked =
        fewFirst ? few.Click(frame) && many.Click(frame) : many.Click(frame) && few.Click(frame);
    fewFirst = !fewFirst;
    frame.RunDeferredWork();
    if (!clicked) return state.SkipWithError("a click did not write its value once");
    state.SetIterationTime(std::chrono::duration<double>(many.Total() - manyBefore).count());
  }
  state.counters["subscribers"] = many.Subscribers();
  state.counters["click_us"] = PerIteration(state, Microseconds(many.Total()));
  state.counters["notifying_us"] = PerIteration(state, Microseconds(many.Notifying()));
  state.counters["own_us"] = PerIteration(state, Microseconds(many.Own()));
  state.counters["own_us_10"] = PerIteration(state, Microseconds(few.Own()));
  state.counters["ratio"] = Ratio(many.Own(), few.Own());
}

void ClickPreferenceHeaderAmongSubscribers(benchmark::State& state) {
  TemporaryFolder folder(TemporaryFolder::Medium::Memory);
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  MeasureClicks(state, folder.Path());
}

constexpr int kResubscriptionsPerBatch = 256;

void ResubscribeAmongSubscribers(benchmark::State& state) {
  TemporaryFolder folder(TemporaryFolder::Medium::Memory);
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  ZRKFrame frame(folder.Path());
  CrowdedRepository few("BenchFew", kFewSubscribers);
  CrowdedRepository many("BenchMany", static_cast<int>(state.range(0)));
  if (!few.IsReady() || !many.IsReady()) return state.SkipWithError("setting up failed");
  const ZRKCallbackEvent modified = ZRKSettingRepository::Repository_Modified();
  Owned<EventProbe> fewMover = EventProbe::Subscribe(few.Repository(), modified);
  Owned<EventProbe> manyMover = EventProbe::Subscribe(many.Repository(), modified);
  if (!fewMover || !manyMover) return state.SkipWithError("setting up failed");

  bool subscribed = true;
  const auto resubscribe = [&](EventProbe& mover) {
    return Timed([&] {
      for (int round = 0; round < kResubscriptionsPerBatch; ++round)
        subscribed = mover.Resubscribe() && subscribed;
    });
  };
  Clock::duration fewTime{};
  Clock::duration manyTime{};
  bool fewFirst = true;
  for (auto _ : state) {
    Clock::duration batch{};
    if (fewFirst) {
      fewTime += resubscribe(*fewMover);
      batch = resubscribe(*manyMover);
    } else {
      batch = resubscribe(*manyMover);
      fewTime += resubscribe(*fewMover);
    }
    fewFirst = !fewFirst;
    manyTime += batch;
    state.SetIterationTime(std::chrono::duration<double>(batch).count());
  }
  if (!subscribed) return state.SkipWithError("a subscription was refused");
  const double perBatch = kResubscriptionsPerBatch;
  state.counters["subscribers"] = many.Subscribers();
  state.counters["remove_add_ns"] = PerIteration(state, Nanoseconds(manyTime)) / perBatch;
  state.counters["remove_add_ns_10"] = PerIteration(state, Nanoseconds(fewTime)) / perBatch;
  state.counters["ratio"] = Ratio(manyTime, fewTime);
}

BENCHMARK(ClickPreferenceHeaderAmongSubscribers)
    ->ArgName("others")
    ->Arg(kFewSubscribers)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ResubscribeAmongSubscribers)
    ->ArgName("others")
    ->Arg(kFewSubscribers)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
