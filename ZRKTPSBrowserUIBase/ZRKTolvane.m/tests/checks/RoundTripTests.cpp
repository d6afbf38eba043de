// What a click stores is what the next session shows: the frame is shut down and a new one
// started on the same settings folder, as when the application is restarted.
#include "CheckTestFixture.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKSysLog.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrktest {
namespace {

using RoundTripTest = CheckHeaderTest;

TEST_F(RoundTripTest, BrowserCheckHeadersShowTheStateSavedInTheLastSession) {
  Frame().Click(new ZRKTPSBrowserCheckHeader("Browser", "Browser", 0, 0));
  Frame().Click(new ZRKTPSKeepDisplayCheckHeader("KeepDisplay", "KeepDisplay", 1, 0));

  RestartFrame();
  EXPECT_EQ((new ZRKTPSBrowserCheckHeader("Browser", "Browser", 0, 0))->IsChecked(), 1);
  EXPECT_EQ((new ZRKTPSKeepDisplayCheckHeader("KeepDisplay", "KeepDisplay", 1, 0))->IsChecked(), 0);
}

TEST_F(RoundTripTest, PreferenceCheckHeadersShowTheStateSavedInTheLastSession) {
  struct Case {
    const char* repository;
    unsigned char usePreferences;
  };
  const Case cases[] = {
      {"ZRKTestChecks", 0}, {"ZRKTestChecks", 1}, {"ZRKDbrBrowsers", 0}, {"ZRKDbrBrowsers", 1}};
  auto make = [](const Case& c) {
    return new ZRKDfuHeaderCheckPreference(ZRKString(c.repository + std::to_string(c.usePreferences)),
                                           c.repository, "Key", c.usePreferences, 0, 0);
  };
  Frame().SetWorkbench("Assembly");
  for (const Case& c : cases) Frame().Click(make(c));
  Frame().RunDeferredWork();

  RestartFrame();
  Frame().SetWorkbench("Assembly");
  ZRKSysLog::Clear();
  for (const Case& c : cases) {
    EXPECT_EQ(make(c)->GetCmdState(), 3) << c.repository << " " << int(c.usePreferences);
  }
  EXPECT_EQ(Assertions(kPreferenceSource), std::vector<std::string>{});
}

}  // namespace
}  // namespace zrktest
