// A module whose loading loads another module: it enters one command before and one after, so
// that a test can see both attributed to it.
#include "ZRKDictionary.h"
#include "ZRKModuleLoader.h"

namespace {

ZRKCommand* NoCommand() { return nullptr; }

const ZRKFillDictionary before("ZRKNestingTestCommandBefore", &NoCommand);
[[maybe_unused]] const HRESULT innerLoaded = ZRKModuleLoader::Load("ZRKObjectsTestModule");
const ZRKFillDictionary after("ZRKNestingTestCommandAfter", &NoCommand);

}  // namespace
