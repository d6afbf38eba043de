// A click on a browser check header while N headers are bound to "ZRKTPSCheckHdr", each to a key
// of its own. The click writes the header's key, the repository's modification event makes every
// bound header re-read its key, and the repository is saved.
//
// Two figures, each against a baseline timed in the same iteration (medians over the iterations):
// - per bound header: the time of the notification fan-out (bracketed by two event probes, one
//   subscribed before the headers and one after) divided by N, against one hash-map lookup of a
//   key plus one virtual call, which is the least a bound header can do with the news;
// - the save: from the last notification to the end of the click, against writing the same bytes
//   with write, fsync and rename directly, and against the same with the folder synced as well.
#include "BenchSupport.h"
#include "BoundCheckHeaders.h"
#include "EventProbe.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"
#include "ZRKTPSBrowserCheckHeader.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace zrkbench;

// The baseline of a bound header's work: find the key's value, hand it to an object.
class Receiver {
 public:
  virtual ~Receiver() = default;
  virtual void Take(int value) { value_ = value; }
  int Value() const { return value_; }

 private:
  int value_ = 0;
};

class LookupAndCall {
 public:
  explicit LookupAndCall(int count) {
    for (int index = 0; index < count; ++index) {
      keys_.push_back(BoundKeyOf(index));
      values_.emplace(keys_.back(), index % 2);
      receivers_.push_back(std::make_unique<Receiver>());
    }
  }

  void Run() {
    for (std::size_t index = 0; index < keys_.size(); ++index) {
      const auto found = values_.find(keys_[index]);
      Receiver* receiver = receivers_[index].get();
      benchmark::DoNotOptimize(receiver);
      receiver->Take(found == values_.end() ? 0 : found->second);
    }
    benchmark::ClobberMemory();
  }

 private:
  std::vector<std::string> keys_;
  std::unordered_map<std::string, int> values_;
  std::vector<std::unique_ptr<Receiver>> receivers_;
};

struct Figures {
  Samples click;
  Samples fanOut;
  Samples save;
  Samples lookups;
  Samples direct;
  Samples directFsyncs;
  Samples directAndFolder;
};

void Report(benchmark::State& state, const Figures& figures, int bound, std::size_t fileBytes) {
  const double perHeaderNs = figures.fanOut.Median() / bound;
  const double lookupNs = figures.lookups.Median() / bound;
  state.counters["click_us"] = figures.click.Median() / 1000;
  state.counters["per_header_ns"] = perHeaderNs;
  state.counters["lookup_call_ns"] = lookupNs;
  state.counters["ratio_per_header"] = Ratio(perHeaderNs, lookupNs);
  state.counters["save_us"] = figures.save.Median() / 1000;
  state.counters["direct_us"] = figures.direct.Median() / 1000;
  state.counters["direct_fsync_us"] = figures.directFsyncs.Median() / 1000;
  state.counters["direct_folder_us"] = figures.directAndFolder.Median() / 1000;
  state.counters["ratio_save"] = Ratio(figures.save.Median(), figures.direct.Median());
  state.counters["ratio_save_folder"] = Ratio(figures.save.Median(), figures.directAndFolder.Median());
  state.counters["file_bytes"] = static_cast<double>(fileBytes);
}

void MeasureClicks(benchmark::State& state, const std::string& folder) {
  ZRKFrame frame(folder);
  const int bound = static_cast<int>(state.range(0));
  ZRKSettingRepository* repository = StoreBoundKeys(bound);
  if (repository == nullptr) return state.SkipWithError("no repository \"ZRKTPSCheckHdr\"");

  const ZRKCallbackEvent modified = ZRKSettingRepository::Repository_Modified();
  Owned<EventProbe> before = EventProbe::Subscribe(repository, modified);
  const std::vector<ZRKTPSBrowserCheckHeader*> headers = BindCheckHeaders(bound);
  Owned<EventProbe> after = EventProbe::Subscribe(repository, modified);
  if (!before || !after || headers.empty()) return state.SkipWithError("setting up failed");

  ZRKTPSBrowserCheckHeader* clicked = headers.front();
  const std::string bytes = ReadFileBytes(repository->GetFilePath());
  const std::string directPath = repository->GetFilePath() + ".baseline";
  LookupAndCall baseline(bound);
  Figures figures;
  Alternation order;
  for (auto _ : state) {
    const long notified = after->Calls();
    const auto click = [&] {
      const Clock::time_point start = Clock::now();
      frame.Click(clicked);
      const Clock::time_point end = Clock::now();
      figures.click.Add(end - start);
      figures.fanOut.Add(after->LastSeen() - before->LastSeen());
      figures.save.Add(end - after->LastSeen());
      return end - start;
    };
    const auto direct = [&] {
      DirectWriteTimes plain;
      DirectWriteTimes withFolder;
      const bool done = WriteSyncRename(directPath, bytes, false, &plain) &&
                        WriteSyncRename(directPath, bytes, true, &withFolder);
      figures.direct.Add(plain.total);
      figures.directFsyncs.Add(plain.fsyncs);
      figures.directAndFolder.Add(withFolder.total);
      return done;
    };
    bool wrote = false;
    Clock::duration clickTime{};
    order.Run([&] { clickTime = click(); }, [&] { wrote = direct(); });
    figures.lookups.Add(Timed([&] { baseline.Run(); }));
    if (!wrote) return state.SkipWithError("writing directly failed");
    if (after->Calls() != notified + 1) return state.SkipWithError("the click raised no single modification");
    state.SetIterationTime(std::chrono::duration<double>(clickTime).count());
  }
  Report(state, figures, bound, bytes.size());
}

void ClickBoundCheckHeader(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.Path().empty()) return state.SkipWithError("cannot make a temporary folder");
  MeasureClicks(state, folder.Path());
}

BENCHMARK(ClickBoundCheckHeader)
    ->ArgName("bound")
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
