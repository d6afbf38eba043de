// A long session's memory stays flat: clicking any kind of header over and over keeps no more
// live heap than the first clicks did. Counted in heap blocks and bytes, never in time.
#include "Console.h"
#include "HeapAllocations.h"
#include "HostSession.h"
#include "TemporaryFolder.h"

#include "ZRKSysLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

namespace zrkframe::host::testing {
namespace {

// Enough for every record the session keeps (the log's lines, the services' calls) to fill.
constexpr int kWarmUpClicks = 2000;
constexpr int kMeasuredClicks = 10000;
// The records drop their older entries in steps, so the heap rises and falls from click to
// click: what is compared is its peak over the last clicks of each run, the same point of the
// cycle.
constexpr int kPeakClicks = 1000;
// What a click may leave behind without growing per click: a hash table's next step, say.
constexpr long kSlackBlocks = 64;
constexpr long long kSlackBytes = 64LL * 1024;

TEST(ClickMemoryTest, TenThousandClicksOfEachKindOfHeaderKeepNoMoreHeapThanTheFirstOnes) {
  // On tmpfs where there is one: the saves' fsyncs would only make the test slow.
  const zrksupport::TemporaryFolder settings("zrkframe-click-memory",
                                             zrksupport::TemporaryFolder::Medium::Memory);
  ZRKSysLog::SetEcho(false);
  std::ostream nowhere(nullptr);
  HostSession session(settings.Path());
  Console console(session, nowhere, nowhere);
  for (const char* construct :
       {"check MemCheck ShowNames 0", "keepdisplay MemKeep Keep 0", "prefcheck MemTree ZRKDbrBrowsers Tree 0",
        "prefcheck MemGlow ZRKTPSPrefs Glow pref 0", "navaddin MemNav",
        "header MemPlain ZRKDfcBase ZRKTPSCmdHideAll",
        // Bound to a repository that cannot be had: it and every later click log, which the
        // console counts as the command's error.
        "prefcheck MemLost bad/name Key 0"}) {
    ASSERT_EQ(console.Execute(construct), std::string(construct).find("MemLost") == std::string::npos)
        << construct;
  }
  for (const char* id : {"MemCheck", "MemKeep", "MemTree", "MemGlow", "MemNav", "MemPlain", "MemLost",
                         "ZRKTPSCmdHideAllHdr", "ZRKTPSEnableDisplayHdr", "TPSClippingPlane"}) {
    SCOPED_TRACE(id);
    const std::string click = std::string("click ") + id;
    const auto peakOver = [&](int clicks) {
      std::pair<long, long long> peak{0, 0};
      for (int i = 0; i < clicks; ++i) {
        // With MemLost listed the frame logs during every click, which the console counts as
        // the click's error: what is measured here is the heap, not the answer.
        console.Execute(click);
        if (i < clicks - kPeakClicks) continue;
        peak.first = std::max(peak.first, zrksupport::LiveBlocks());
        peak.second = std::max(peak.second, zrksupport::LiveBytes());
      }
      return peak;
    };
    const auto [blocks, bytes] = peakOver(kWarmUpClicks);
    const auto [laterBlocks, laterBytes] = peakOver(kMeasuredClicks);
    EXPECT_LE(laterBlocks - blocks, kSlackBlocks);
    EXPECT_LE(laterBytes - bytes, kSlackBytes);
  }
  ZRKSysLog::SetEcho(true);
}

}  // namespace
}  // namespace zrkframe::host::testing
