// A click on a bound check header against the same click through GLib's GSettings on its keyfile
// backend (see GSettingsPeer.h), with N widgets on each side, both clicks in every iteration in
// alternating order. On the frame's side every bound header is told and re-reads its key; on the
// peer's, either only the clicked widget ("changed::KEY") or every widget ("changed").
//
// "ratio" is the frame's click over the peer's (medians over the iterations). With
// folder_sync:1 the peer also fsyncs the file's folder after each write, as the frame's save
// does: the ratio at equal durability. tmpfs:1 puts both files in /dev/shm, where fsync costs
// nothing and the work around it shows.
#include "BenchSupport.h"
#include "BoundCheckHeaders.h"
#include "GSettingsPeer.h"
#include "ZRKFrame.h"
#include "ZRKTPSBrowserCheckHeader.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace zrkbench;

void ClickAgainstGSettings(benchmark::State& state) {
  const int widgets = static_cast<int>(state.range(0));
  const auto medium = state.range(1) ? TemporaryFolder::Medium::Memory : TemporaryFolder::Medium::Disk;
  const auto signal = state.range(2) ? GSettingsPeer::Signal::PerWidget : GSettingsPeer::Signal::PerKey;
  const bool syncFolder = state.range(3) != 0;
  TemporaryFolder ourFolder(medium);
  TemporaryFolder peerFolder(medium);
  if (ourFolder.Path().empty() || peerFolder.Path().empty())
    return state.SkipWithError("cannot make a temporary folder");

  ZRKFrame frame(ourFolder.Path());
  if (StoreBoundKeys(widgets) == nullptr) return state.SkipWithError("cannot store the bound keys");
  const std::vector<ZRKTPSBrowserCheckHeader*> headers = BindCheckHeaders(widgets);
  if (headers.empty()) return state.SkipWithError("cannot bind the headers");
  ZRKTPSBrowserCheckHeader* clicked = headers.front();

  GSettingsPeer peer(peerFolder.Path(), widgets, signal);
  if (!peer.Problem().empty()) return state.SkipWithError(peer.Problem().c_str());
  const long toldPerClick = signal == GSettingsPeer::Signal::PerKey ? 1 : widgets;

  Samples ours;
  Samples theirs;
  Alternation order;
  for (auto _ : state) {
    const int wasChecked = clicked->IsChecked();
    const long told = peer.Notified();
    Clock::duration ourTime{};
    bool peerClicked = false;
    const auto clickOurs = [&] { ourTime = Timed([&] { frame.Click(clicked); }); };
    const auto clickTheirs = [&] { theirs.Add(Timed([&] { peerClicked = peer.Click(syncFolder); })); };
    order.Run(clickOurs, clickTheirs);
    ours.Add(ourTime);
    peer.Drain();
    if (clicked->IsChecked() == wasChecked) return state.SkipWithError("the frame's click changed nothing");
    if (!peerClicked || peer.Notified() != told + toldPerClick)
      return state.SkipWithError("the peer's click did not reach its widgets");
    state.SetIterationTime(std::chrono::duration<double>(ourTime).count());
  }
  state.SetLabel(std::string(signal == GSettingsPeer::Signal::PerKey ? "changed::KEY" : "changed") +
                 (syncFolder ? ", peer syncs the folder" : ", peer as it is") +
                 (medium == TemporaryFolder::Medium::Memory ? ", tmpfs" : ", disk"));
  state.counters["ours_us"] = ours.Median() / 1000;
  state.counters["peer_us"] = theirs.Median() / 1000;
  state.counters["ratio"] = Ratio(ours.Median(), theirs.Median());
}

BENCHMARK(ClickAgainstGSettings)
    ->ArgNames({"widgets", "tmpfs", "signal", "folder_sync"})
    ->ArgsProduct({{1, 100, 10000}, {0, 1}, {0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
