// The fixture every test of a frame stands on: a fresh frame on a temporary settings folder, a
// clean log that does not echo, development stage off whatever the environment says, and at the
// end a check that every object the test made is gone once its frame has shut down.
#pragma once

#include "LogReader.h"
#include "TemporaryFolder.h"
#include "ZRKFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zrktest {

// The frame starts when the fixture is made and the object balance is checked when it is gone,
// so that a derived fixture's members may construct headers and hold objects: they are made on
// a running frame and released before the check.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest();
  ~FrameTest() override;

  ZRKFrame& Frame() { return *frame_; }
  const std::string& SettingsFolder() const { return settings_.Path(); }
  // Destroys the frame and, with it, every header and repository.
  void ShutDownFrame();
  // A new frame on the same settings folder (after shutting down the one running, if any).
  void StartFrame();
  void RestartFrame() { StartFrame(); }

 private:
  zrksupport::TemporaryFolder settings_{"zrktest"};
  long liveAtStart_ = 0;
  std::unique_ptr<ZRKFrame> frame_;
};

}  // namespace zrktest
