/*
 * Pins the exact sentences built from an errno value when settings folders cannot be followed, for
 * one folder's watch and for the watcher behind them all. Whole strings are compared, so a change
 * of wording must be made here too.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "RowName.h"
#include "settings/follow/WatchFailure.h"

namespace zrkframe {
namespace {

struct WatchFailureCase {
  const char* name;
  int error;
  const char* said;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const WatchFailureCase& row, std::ostream* out) { *out << row.name; }

class WatchFailureTest : public testing::TestWithParam<WatchFailureCase> {};

// The kernel's limits come back as errors that name something else (ENOSPC is "No space left on
// device"): the line names the limit to raise instead.
TEST_P(WatchFailureTest, NamesTheLimitOrTheSystemsReason) {
  // The second path shows only in the row that quotes the system's reason; the ENOSPC row expects
  // just the first.
  EXPECT_EQ(DescribeWatchFailure("/s/settings", "/s", GetParam().error), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchFailureTest,
    testing::Values(
        WatchFailureCase{
            "WatchLimit", ENOSPC,
            "the limit on watches is reached (fs.inotify.max_user_watches): live follow is off for "
            "/s/settings"},
        WatchFailureCase{
            "Permission", EACCES,
            "cannot follow the folder /s/settings (/s: Permission denied): what other processes save "
            "there shows only after this process saves"}),
    zrktest::RowName());

TEST(WatcherFailureTest, NamesTheLimitOnWatchers) {
  EXPECT_EQ(
      DescribeWatcherFailure(EMFILE),
      "the limit on watchers (fs.inotify.max_user_instances) or on open files is reached: live follow is off "
      "for the settings folders");
  // ENOMEM names no limit, so the system's own text is expected, in glibc's wording.
  EXPECT_EQ(
      DescribeWatcherFailure(ENOMEM),
      "cannot follow the settings folders: Cannot allocate memory; what other processes save shows only after "
      "this process saves");
}

}  // namespace
}  // namespace zrkframe
