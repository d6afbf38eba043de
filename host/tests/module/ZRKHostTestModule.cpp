// A module with repositories of its own, which nothing tells the host of. Its commands count
// their starts in "ZRKHostTestOwn", copy there what another process left in "ZRKHostTestSource"
// (whatever bytes its keys hold), list a header under each of those keys, and forget every key
// they wrote. Its workbench "ZRKHostTestWorkbench" builds a header that starts one of them.
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKSettingRepository.h"
#include "ZRKWorkbench.h"

namespace {

ZRKSettingRepository* Repository(const char* name) {
  return ZRKSettingRepository::GetRepository(name, 0, ZRKSettingReadWrite, nullptr);
}

// A one-shot command that does its work once it is made, as the frame starts it.
template <void (*Work)()>
class ZRKHostTestCmd : public ZRKCommand {
 public:
  explicit ZRKHostTestCmd(const char* name) : ZRKCommand(name, ZRKCommandOneShot) {
    Work();
    RequestDelayedDestruction();
  }

 protected:
  ~ZRKHostTestCmd() override = default;
};

void Count() {
  if (ZRKSettingRepository* own = Repository("ZRKHostTestOwn")) {
    int starts = 0;
    own->ReadSetting("Starts", &starts, 1);
    ++starts;
    own->WriteSetting("Starts", &starts, 1, 0);
    own->SaveRepository(nullptr);
  }
}

void Copy() {
  ZRKSettingRepository* source = Repository("ZRKHostTestSource");
  ZRKSettingRepository* own = Repository("ZRKHostTestOwn");
  if (!source || !own) return;
  for (const auto& [key, values] : source->Entries())
    own->WriteSetting(key.c_str(), values.data(), static_cast<int>(values.size()), 0);
  own->SaveRepository(nullptr);
}

void ListHeaders() {
  ZRKSettingRepository* source = Repository("ZRKHostTestSource");
  if (!source) return;
  // The header list owns each header from its construction on.
  for (const auto& [key, values] : source->Entries())
    new ZRKCommandHeader(key.c_str(), "ZRKHostTestModule", "ZRKHostTestCountCmd", nullptr, 1);
}

void Forget() {
  ZRKSettingRepository* own = Repository("ZRKHostTestOwn");
  if (!own) return;
  for (const auto& [key, values] : own->Entries()) own->RemoveSetting(key.c_str());
  own->SaveRepository(nullptr);
}

ZRKCommand* CreateCount() { return new ZRKHostTestCmd<Count>("ZRKHostTestCountCmd"); }
ZRKCommand* CreateCopy() { return new ZRKHostTestCmd<Copy>("ZRKHostTestCopyCmd"); }
ZRKCommand* CreateListHeaders() { return new ZRKHostTestCmd<ListHeaders>("ZRKHostTestListHeadersCmd"); }
ZRKCommand* CreateForget() { return new ZRKHostTestCmd<Forget>("ZRKHostTestForgetCmd"); }

const ZRKFillDictionary countEntry("ZRKHostTestCountCmd", &CreateCount);
const ZRKFillDictionary copyEntry("ZRKHostTestCopyCmd", &CreateCopy);
const ZRKFillDictionary listHeadersEntry("ZRKHostTestListHeadersCmd", &CreateListHeaders);
const ZRKFillDictionary forgetEntry("ZRKHostTestForgetCmd", &CreateForget);

void BuildHeaders() {
  new ZRKCommandHeader("ZRKHostTestCountHdr", "ZRKHostTestModule", "ZRKHostTestCountCmd", nullptr, 1);
}

const ZRKWorkbenchEntry workbench("ZRKHostTestWorkbench", "Counting", "", &BuildHeaders, nullptr);

}  // namespace
