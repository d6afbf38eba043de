// A module with a repository of its own, which nothing tells the host of: its command counts
// its starts in "ZRKHostTestOwn" and saves it. Its workbench "ZRKHostTestWorkbench" builds a
// header that starts it.
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKSettingRepository.h"
#include "ZRKWorkbench.h"

namespace {

class ZRKHostTestCountCmd : public ZRKCommand {
 public:
  ZRKHostTestCountCmd() : ZRKCommand("ZRKHostTestCountCmd", ZRKCommandOneShot) {
    if (ZRKSettingRepository* own = ZRKSettingRepository::GetRepository("ZRKHostTestOwn", 0, ZRKSettingReadWrite, nullptr)) {
      int starts = 0;
      own->ReadSetting("Starts", &starts, 1);
      ++starts;
      own->WriteSetting("Starts", &starts, 1, 0);
      own->SaveRepository(nullptr);
    }
    RequestDelayedDestruction();
  }

 protected:
  ~ZRKHostTestCountCmd() override = default;
};

ZRKCommand* CreateCountCommand() { return new ZRKHostTestCountCmd; }

const ZRKFillDictionary countEntry("ZRKHostTestCountCmd", &CreateCountCommand);

void BuildHeaders() { new ZRKCommandHeader("ZRKHostTestCountHdr", "ZRKHostTestModule", "ZRKHostTestCountCmd", nullptr, 1); }

const ZRKWorkbenchEntry workbench("ZRKHostTestWorkbench", "Counting", "", &BuildHeaders, nullptr);

}  // namespace
