/*
 * Brings the frame up and down around each test, with the log, development stage and allocation
 * failures set to known values first.
 */
#include "FrameTest.h"

#include "ZRKEnvironment.h"
#include "ZRKObjectAllocator.h"

#include <stdexcept>

namespace zrktest {

FrameTest::FrameTest() {
  // Without its own folder the frame would take the user's settings folder.
  if (settings_.Path().empty()) throw std::runtime_error(settings_.Failure());
  ZRKSetDevelopmentStage(0);
  ZRKSysLog::SetEcho(false);
  ZRKSysLog::Clear();
  ZRKObjectAllocator::FailNextAllocations(0);
  // Taken before the frame exists, so the frame's own objects must be gone too.
  liveAtStart_ = ZRKObjectAllocator::LiveObjects();
  StartFrame();
}

FrameTest::~FrameTest() {
  // A failure still pending from the test would otherwise hit the shutdown.
  ZRKObjectAllocator::FailNextAllocations(0);
  ShutDownFrame();
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveAtStart_) << "objects outlived the frame";
  ZRKSetDevelopmentStage(-1);
  ZRKSysLog::SetEcho(true);
}

void FrameTest::ShutDownFrame() { frame_.reset(); }

void FrameTest::StartFrame() {
  // Assigning alone would construct the new frame while the old one still lives.
  ShutDownFrame();
  frame_ = std::make_unique<ZRKFrame>(settings_.Path());
}

}  // namespace zrktest
