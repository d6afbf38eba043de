/*
 * Constructs the two plain header classes with the same arguments and checks that ID, module,
 * command and argument reach the frame and that the flags word becomes settings. Both classes run
 * through both words, with the frame restarted before each construction.
 */
#include "FrameFixture.h"
#include "ZRKTPSBasicBrowserHeaders.h"
#include "ZRKTPSHeader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using zrktest::FrameFixture;

using PlainHeaderConstructionTest = FrameFixture;

TEST_F(PlainHeaderConstructionTest, ArgumentsReachTheFrameAndFlagsAreApplied) {
  int argument = 0;
  using Construct = std::function<ZRKCommandHeader*(unsigned int flags)>;
  // Hides the class behind a callable that takes the flags, the one argument that varies within a
  // class.
  const struct {
    const char* className;
    Construct construct;
  } cases[] = {
      {"ZRKTPSHeader",
       [&](unsigned int flags) {
         return new ZRKTPSHeader("ZRKTestPlainHdr", "ZRKTestModule", "ZRKTestCmd", &argument, flags);
       }},
      {"ZRKTPSBasicBrowserHeaders",
       [&](unsigned int flags) {
         return new ZRKTPSBasicBrowserHeaders("ZRKTestPlainHdr", "ZRKTestModule", "ZRKTestCmd", &argument,
                                              flags);
       }},
  };
  // Each word against what its bits give: visibility, repeatability, modes 8/16, 4 and 32.
  const struct {
    // 0x185 clears visibility, modes 8 and 16, and mode 32, and sets mode 4. 0x002 clears
    // repeatability alone.
    unsigned int flags;
    std::vector<int> settings;
  } words[] = {{0x185, {0, 1, 0, 1, 0}}, {0x002, {1, 0, 1, 0, 1}}};
  for (const auto& c : cases) {
    for (const auto& word : words) {
      SCOPED_TRACE(testing::Message() << c.className << ", flags 0x" << std::hex << word.flags);
      // The same ID is used four times, so a fresh frame keeps the lookup below from meeting a
      // header of an earlier pass.
      RestartFrame();
      ZRKCommandHeader* header = c.construct(word.flags);
      ASSERT_NE(header, nullptr);
      EXPECT_STREQ(header->IsA(), c.className);
      EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("ZRKTestPlainHdr", 0), header);
      EXPECT_EQ(header->GetModule().str(), "ZRKTestModule");
      EXPECT_EQ(header->GetCommandClass().str(), "ZRKTestCmd");
      EXPECT_EQ(header->GetArgument(), &argument);
      // Must list the settings in the order of the words table. Mode 16 is left out and compared
      // with mode 8 separately.
      const std::vector<int> settings = {header->GetVisibility(), header->GetRepeatability(),
                                         header->GetAvailability(8), header->GetAvailability(4),
                                         header->GetAvailability(32)};
      EXPECT_EQ(settings, word.settings);
      EXPECT_EQ(header->GetAvailability(16), header->GetAvailability(8));
    }
  }
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

}  // namespace
