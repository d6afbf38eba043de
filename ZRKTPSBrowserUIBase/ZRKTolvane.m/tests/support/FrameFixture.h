// What the module's tests stand on: a fresh frame on a temporary settings folder for each test,
// the annotation services and the logs as a new process has them, and at the end a check that
// every object the test made is gone.
#pragma once

#include "ZRKFrame.h"
#include "ZRKSysLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zrktest {

class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZRKFrame& Frame() { return *frame_; }
  // Destroys the frame and, with it, every header and repository.
  void ShutDownFrame();
  // A new frame on the same settings folder, with an empty header list.
  void RestartFrame();

  // The IDs of the frame's headers, in the order they were constructed.
  std::vector<std::string> HeaderIds() const;

 private:
  std::filesystem::path settingsFolder_;
  std::unique_ptr<ZRKFrame> frame_;
  long liveObjectsAtStart_ = 0;
};

// The log entries of one kind, messages only.
std::vector<std::string> LogMessages(ZRKLogKind kind);

// Meta-classes live for the whole process and are drawn from the object allocator: a test
// environment calls this first, so that the ones a test makes on first need are not counted as
// objects it left behind.
void MakeClassIdentitiesExist();

}  // namespace zrktest
