/*
 * Brackets a test with a running frame and an object count. The constructor sets the process-wide
 * switches, empties the log and counts live objects before it starts the frame; the destructor
 * shuts the frame down before counting again. The log helpers read the same shared log.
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
  liveAtStart_ = ZRKObjectAllocator::LiveObjects();
  StartFrame();
}

FrameTest::~FrameTest() {
  ZRKObjectAllocator::FailNextAllocations(0);
  ShutDownFrame();
  // EXPECT carries on after a mismatch, so the settings below are still put back.
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveAtStart_) << "objects outlived the frame";
  ZRKSetDevelopmentStage(-1);
  ZRKSysLog::SetEcho(true);
}

void FrameTest::ShutDownFrame() { frame_.reset(); }

void FrameTest::StartFrame() {
  // Assigning alone would build the new frame while the old one still lived.
  ShutDownFrame();
  frame_ = std::make_unique<ZRKFrame>(settings_.Path());
}

std::vector<std::string> LogMessages(ZRKLogKind kind) {
  std::vector<std::string> messages;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries())
    if (entry.kind == kind) messages.push_back(entry.message);
  return messages;
}

std::string LastLogMessage() {
  const auto entries = ZRKSysLog::Entries();
  return entries.empty() ? std::string() : entries.back().message;
}

}  // namespace zrktest
