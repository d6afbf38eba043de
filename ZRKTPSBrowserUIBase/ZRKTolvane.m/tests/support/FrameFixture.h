// What the module's tests stand on: the frame test fixture with the annotation session as a new
// process has it, and the frame's header list as IDs.
#pragma once

#include "FrameTest.h"
#include "ZRKAnnotationSession.h"
#include "ZRKFrame.h"
#include "ZRKSysLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrktest {

class FrameFixture : public FrameTest {
 protected:
  FrameFixture() { ZRKAnnotationSession::Reset(); }
  ~FrameFixture() override { ZRKAnnotationSession::Reset(); }

  // The IDs of the frame's headers, in the order they were constructed.
  std::vector<std::string> HeaderIds();
};

}  // namespace zrktest
