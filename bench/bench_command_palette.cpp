// The command palette with 10,000 headers listed, on Qt's offscreen platform, each figure timed
// in the same iteration as listing the same headers' titles, which any window that shows them
// must at least do. The window indexes the headers an action listed once the action is done, as
// it adds their buttons: IndexHeaders times that for all 10,000 at once. Then opening the palette
// (the first time, over the index so brought up to date; again, nothing new; ten headers came
// since that no action announced) and each keystroke of a query (the headers ranked, the list
// shown). A keystroke should take 30 ms at most and an opening 50 ms.
#include "BenchSupport.h"
#include "CommandPalette.h"
#include "HeaderIndex.h"
#include "HeaderTexts.h"
#include "HostSession.h"
#include "ShortcutStore.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKTPSHeader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace zrkbench;
using zrkframe::host::HostSession;
using namespace zrkframe::window;

constexpr int kHeaders = 10000;

// Words for the IDs, so that a query matches some headers and not others.
constexpr const char* kWords[] = {"Show", "Hide", "Capture", "Clip", "Measure", "Section", "Note", "View"};

struct ManyHeaders {
  ManyHeaders()
      : session(folder.Path()),
        settings(QString::fromStdString(folder.Path() + "/bench.ini"), QSettings::IniFormat) {
    for (int i = 0; i < kHeaders; ++i) {
      const std::string id =
          std::string("ZRKTPS") + kWords[i % 8] + kWords[(i / 8) % 8] + std::to_string(i) + "Hdr";
      new ZRKTPSHeader(id.c_str(), "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, 0);
    }
    shortcuts = std::make_unique<ShortcutStore>(
        settings, [](const QKeySequence&) { return QString(); },
        [](const std::string& id) { return QString::fromStdString(id); });
  }
  TemporaryFolder folder;
  HostSession session;
  QSettings settings;
  std::unique_ptr<ShortcutStore> shortcuts;
};

ManyHeaders& Scene() {
  static auto* scene = new ManyHeaders;
  return *scene;
}

Clock::duration ListTitles(ZRKFrame& frame, std::size_t& listed) {
  return Timed([&] {
    for (ZRKCommandHeader* header : frame.Headers()) {
      const HeaderTexts texts = TextsOf(*header);
      listed += texts.title.size();
    }
  });
}

const auto kPlace = [](const std::string&) { return QStringLiteral("toolbar Annotation browser"); };

// Every header listed indexed at once, by an index made afresh.
void IndexHeaders(benchmark::State& state) {
  ManyHeaders& scene = Scene();
  Alternation order;
  Samples indexing;
  Clock::duration titles{};
  std::size_t listed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto index = std::make_unique<HeaderIndex>(scene.session.Frame());
    state.ResumeTiming();
    order.Run([&] { indexing.Add(Timed([&] { index->Update(); })); },
              [&] { titles += ListTitles(scene.session.Frame(), listed); });
    benchmark::DoNotOptimize(index->Headers().size());
  }
  benchmark::DoNotOptimize(listed);
  state.counters["index_ms"] = indexing.Median() / 1e6;
  state.counters["titles_ms"] = PerIteration(state, Microseconds(titles)) / 1000;
  state.counters["ratio"] = Ratio(indexing.Median(), PerIteration(state, Nanoseconds(titles)));
}

// Opening: arg 0 with the index current, 1 the first opening of a palette made afresh over an
// index brought up to date, 2 after ten headers came since the last opening.
void OpenPalette(benchmark::State& state) {
  const bool fresh = state.range(0) == 1;
  const bool tenCame = state.range(0) == 2;
  int constructed = 0;
  ManyHeaders& scene = Scene();
  auto index = std::make_unique<HeaderIndex>(scene.session.Frame());
  auto palette = std::make_unique<CommandPalette>(*index, *scene.shortcuts, kPlace, nullptr);
  // The first showing of any dialog pays for the style's and fonts' first use.
  palette->OpenWithEmptyQuery();
  QApplication::processEvents();
  palette->reject();
  Alternation order;
  Samples open;
  Clock::duration titles{};
  std::size_t listed = 0;
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      palette.reset();
      index = std::make_unique<HeaderIndex>(scene.session.Frame());
      index->Update();
      palette = std::make_unique<CommandPalette>(*index, *scene.shortcuts, kPlace, nullptr);
      state.ResumeTiming();
    }
    if (tenCame) {
      state.PauseTiming();
      for (int i = 0; i < 10; ++i) {
        const std::string id = "ZRKTPSCame" + std::to_string(constructed++) + "Hdr";
        new ZRKTPSHeader(id.c_str(), "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, 0);
      }
      state.ResumeTiming();
    }
    order.Run(
        [&] {
          open.Add(Timed([&] {
            palette->OpenWithEmptyQuery();
            QApplication::processEvents();
          }));
          palette->reject();
        },
        [&] { titles += ListTitles(scene.session.Frame(), listed); });
  }
  benchmark::DoNotOptimize(listed);
  state.counters["open_ms"] = open.Median() / 1e6;
  state.counters["titles_ms"] = PerIteration(state, Microseconds(titles)) / 1000;
  state.counters["ratio"] = Ratio(open.Median(), PerIteration(state, Nanoseconds(titles)));
}

// Typing "show cap" one key at a time: each step ranks every header and shows the results.
void Keystrokes(benchmark::State& state) {
  ManyHeaders& scene = Scene();
  HeaderIndex index(scene.session.Frame());
  CommandPalette palette(index, *scene.shortcuts, kPlace, nullptr);
  palette.OpenWithEmptyQuery();
  QApplication::processEvents();
  const QString query = QStringLiteral("show cap");
  Alternation order;
  Samples keystrokes;
  Clock::duration titles{};
  std::size_t listed = 0;
  for (auto _ : state) {
    order.Run(
        [&] {
          for (qsizetype typed = 1; typed <= query.size(); ++typed) {
            keystrokes.Add(Timed([&] {
              palette.Query()->setText(query.left(typed));
              QApplication::processEvents();
            }));
          }
          palette.Query()->clear();
        },
        [&] { titles += ListTitles(scene.session.Frame(), listed); });
  }
  benchmark::DoNotOptimize(listed);
  state.counters["keystroke_ms"] = keystrokes.Median() / 1e6;
  state.counters["titles_ms"] = PerIteration(state, Microseconds(titles)) / 1000;
  state.counters["ratio"] = Ratio(keystrokes.Median(), PerIteration(state, Nanoseconds(titles)));
}

}  // namespace

BENCHMARK(IndexHeaders)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenPalette)
    ->ArgName("index")
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(Keystrokes)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
