/*
 * Checks how SetBasicModesOnHeader turns a flags word into settings on a header. A recording
 * subclass notes the settings calls and passes them on, so each case can compare both the order of
 * the calls and the state the frame ends up with. A null header must leave a single log entry
 * instead.
 */
#include "FrameFixture.h"
#include "ZRKCommandHeader.h"
#include "ZRKTPSHdrDefines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zrktest::FrameFixture;

// Records the settings calls, in order, then lets the frame apply them.
class RecordingHeader : public ZRKCommandHeader {
 public:
  // Overrides are not reached from a base constructor, so settings made while the base is built
  // are not recorded and calls starts empty.
  RecordingHeader()
      : ZRKCommandHeader("ZRKTestRecordingHdr", "ZRKTolvaneTests", "ZRKTestNoCmd", nullptr, 1) {}

  void SetVisibility(int visible) override {
    calls.push_back("SetVisibility(" + std::to_string(visible) + ")");
    ZRKCommandHeader::SetVisibility(visible);
  }
  void SetRepeatability(int repeatable) override {
    calls.push_back("SetRepeatability(" + std::to_string(repeatable) + ")");
    ZRKCommandHeader::SetRepeatability(repeatable);
  }
  void SetAvailability(unsigned int mode, ZRKFrmState state) override {
    calls.push_back("SetAvailability(" + std::to_string(mode) + "," + std::to_string(state) + ")");
    ZRKCommandHeader::SetAvailability(mode, state);
  }

  std::vector<std::string> calls;
};

// Modes 8 and 16 share one expected value because the same flag governs both.
struct FlagsCase {
  unsigned int flags;
  int visibility;
  int repeatability;
  int modes8And16;
  int mode4;
  int mode32;
};

// The order here is part of the expectation: 8 and 16 come before 4, and 32 is last.
std::vector<std::string> CallsFor(const FlagsCase& c) {
  return {"SetVisibility(" + std::to_string(c.visibility) + ")",
          "SetRepeatability(" + std::to_string(c.repeatability) + ")",
          "SetAvailability(8," + std::to_string(c.modes8And16) + ")",
          "SetAvailability(16," + std::to_string(c.modes8And16) + ")",
          "SetAvailability(4," + std::to_string(c.mode4) + ")",
          "SetAvailability(32," + std::to_string(c.mode32) + ")"};
}

using HdrDefinesTest = FrameFixture;

TEST_F(HdrDefinesTest, FlagsGiveSixCallsInOrder) {
  // 0x185 is 0x100 + 0x080 + 0x004 + 0x001: invisible, modes 8 and 16 off, mode 4 on, mode 32 off,
  // while repeatability stays 1 because 0x002 is clear. 0xFFFFFE78 sets exactly the bits outside
  // 0x187 and must give the same result as 0.
  const FlagsCase cases[] = {
      {0x000, 1, 1, 1, 0, 1},       {0x001, 0, 1, 1, 0, 1},       {0x002, 1, 0, 1, 0, 1},
      {0x004, 1, 1, 0, 0, 1},       {0x080, 1, 1, 1, 1, 1},       {0x100, 1, 1, 1, 0, 0},
      {0x185, 0, 1, 0, 1, 0},       {0x008, 1, 1, 1, 0, 1},       {0x010, 1, 1, 1, 0, 1},
      {0x020, 1, 1, 1, 0, 1},       {0x040, 1, 1, 1, 0, 1},       {0x200, 1, 1, 1, 0, 1},
      {0xFFFFFE78u, 1, 1, 1, 0, 1}, {0xFFFFFFFFu, 0, 0, 0, 1, 0},
  };
  for (const FlagsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
    auto* header = new RecordingHeader;
    ZRKTPSHdrDefines::SetBasicModesOnHeader(header, c.flags);
    EXPECT_EQ(header->calls, CallsFor(c));
    EXPECT_EQ(header->GetVisibility(), c.visibility);
    EXPECT_EQ(header->GetRepeatability(), c.repeatability);
    EXPECT_EQ(header->GetAvailability(8), c.modes8And16);
    EXPECT_EQ(header->GetAvailability(16), c.modes8And16);
    EXPECT_EQ(header->GetAvailability(4), c.mode4);
    EXPECT_EQ(header->GetAvailability(32), c.mode32);
  }
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

TEST_F(HdrDefinesTest, NullHeaderIsReportedOnce) {
  ZRKTPSHdrDefines::SetBasicModesOnHeader(nullptr, 0x185);
  const std::vector<std::string> errors = zrktest::LogMessages(ZRKLogKind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ZRKTPSHdrDefines"), std::string::npos) << errors[0];
  // Counts entries of every kind, so a second report in another log would fail too.
  EXPECT_EQ(ZRKSysLog::Entries().size(), 1u);
}

}  // namespace
