/*
 * Collects the ID of each header in the frame's list as strings, keeping list order.
 */
#include "FrameFixture.h"

#include "ZRKCommandHeader.h"

namespace zrktest {

std::vector<std::string> FrameFixture::HeaderIds() {
  std::vector<std::string> ids;
  for (ZRKCommandHeader* header : Frame().Headers()) ids.push_back(header->GetID().str());
  return ids;
}

}  // namespace zrktest
