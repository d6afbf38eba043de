// The window at scale, on Qt's offscreen platform: a script of 10,000 `check` commands run by the
// window (its console dock, the toolbar and the browser following each) against the same script
// run by the console alone; the time from a session holding 10,000 headers to its window shown;
// the heap each header costs in the window; and a click with 10,000 headers listed against the
// same click with 10.
#include "BenchSupport.h"
#include "Console.h"
#include "HeaderToolbar.h"
#include "HeapAllocations.h"
#include "HostSession.h"
#include "MainWindow.h"

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using namespace zrkbench;
using zrkframe::host::Console;
using zrkframe::host::HostSession;
using zrkframe::window::MainWindow;

constexpr int kManyHeaders = 10000;
constexpr int kFewHeaders = 10;

std::string CheckCommand(int index) {
  return "check BenchCheckHdr" + std::to_string(index) + " BenchKey" + std::to_string(index) + " 0";
}

// A session in a folder of its own; the folder outlives it.
struct FreshSession {
  TemporaryFolder folder;
  std::unique_ptr<HostSession> session = std::make_unique<HostSession>(folder.Path(), false);
};

// The script run by the console, and the heap it left per header.
bool ConsoleScript(int commands, Clock::duration& took, double& bytesPerHeader) {
  FreshSession fresh;
  std::ostringstream out;
  Console console(*fresh.session, out, out);
  const long long before = zrksupport::LiveBytes();
  took += Timed([&] {
    for (int index = 0; index < commands; ++index) console.Execute(CheckCommand(index));
  });
  bytesPerHeader = static_cast<double>(zrksupport::LiveBytes() - before) / commands;
  return console.Errors() == 0;
}

// The same script run by the window, as zrkframe-window --script runs it: the widgets show what
// it did once it has run.
bool WindowScript(int commands, Clock::duration& took, double& bytesPerHeader) {
  FreshSession fresh;
  MainWindow window(*fresh.session);
  window.show();
  QApplication::processEvents();
  const long long before = zrksupport::LiveBytes();
  bool ok = true;
  took += Timed([&] {
    for (int index = 0; index < commands; ++index)
      ok = window.RunScriptLine(QString::fromStdString(CheckCommand(index))) && ok;
    window.ShowChanges();
    QApplication::processEvents();
  });
  bytesPerHeader = static_cast<double>(zrksupport::LiveBytes() - before) / commands;
  return ok;
}

void ScriptOfChecks(benchmark::State& state) {
  Clock::duration windowTime{}, consoleTime{};
  double windowBytes = 0, consoleBytes = 0;
  Alternation order;
  for (auto _ : state) {
    bool ok = true;
    order.Run([&] { ok = WindowScript(kManyHeaders, windowTime, windowBytes) && ok; },
              [&] { ok = ConsoleScript(kManyHeaders, consoleTime, consoleBytes) && ok; });
    if (!ok) return state.SkipWithError("a check command failed");
  }
  state.counters["window_ms"] = PerIteration(state, Microseconds(windowTime)) / 1000;
  state.counters["console_ms"] = PerIteration(state, Microseconds(consoleTime)) / 1000;
  state.counters["ratio"] = Ratio(windowTime, consoleTime);
  state.counters["window_bytes_per_header"] = windowBytes;
  state.counters["console_bytes_per_header"] = consoleBytes;
}

// From a session holding 10,000 headers to its window on the screen.
void StartToVisibleWindow(benchmark::State& state) {
  FreshSession fresh;
  std::ostringstream out;
  Console console(*fresh.session, out, out);
  for (int index = 0; index < kManyHeaders; ++index) console.Execute(CheckCommand(index));
  Clock::duration took{};
  for (auto _ : state) {
    bool exposed = false;
    took += Timed([&] {
      MainWindow window(*fresh.session);
      window.show();
      exposed = QTest::qWaitForWindowExposed(&window);
    });
    if (!exposed) return state.SkipWithError("the window was not shown");
  }
  state.counters["start_ms"] = PerIteration(state, Microseconds(took)) / 1000;
}

// A window over a session with count check headers, and the button of the first.
struct WindowWithHeaders {
  explicit WindowWithHeaders(int count) {
    std::ostringstream out;
    Console console(*fresh.session, out, out);
    for (int index = 0; index < count; ++index) console.Execute(CheckCommand(index));
    window = std::make_unique<MainWindow>(*fresh.session);
    window->show();
    QApplication::processEvents();
    button = window->Toolbar().ActionOf("BenchCheckHdr0");
  }
  FreshSession fresh;
  std::unique_ptr<MainWindow> window;
  QAction* button = nullptr;
};

void ClickAmongManyHeaders(benchmark::State& state) {
  WindowWithHeaders many(kManyHeaders);
  WindowWithHeaders few(kFewHeaders);
  if (!many.button || !few.button) return state.SkipWithError("no button for the first header");
  Samples manyClicks, fewClicks;
  Alternation order;
  for (auto _ : state) {
    order.Run(
        [&] {
          manyClicks.Add(Timed([&] {
            many.button->trigger();
            QApplication::processEvents();
          }));
        },
        [&] {
          fewClicks.Add(Timed([&] {
            few.button->trigger();
            QApplication::processEvents();
          }));
        });
  }
  state.counters["click_10000_us"] = manyClicks.Median() / 1000;
  state.counters["click_10_us"] = fewClicks.Median() / 1000;
  state.counters["ratio"] = Ratio(manyClicks.Median(), fewClicks.Median());
}

BENCHMARK(ScriptOfChecks)->Unit(benchmark::kSecond)->Iterations(5);
BENCHMARK(StartToVisibleWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ClickAmongManyHeaders)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
