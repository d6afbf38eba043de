// The second of two modules that bind the same command name; its workbench also takes a header ID
// that another module's header holds.
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKWorkbench.h"

namespace {

ZRKCommand* CreateSharedCommand() { return nullptr; }

void BuildHeaders() {
  new ZRKCommandHeader("ZRKBrokenSharedHdr", "ZRKBrokenDuplicateB", "ZRKBrokenSharedCmd", nullptr, 1);
}

const ZRKFillDictionary sharedEntry("ZRKBrokenSharedCmd", &CreateSharedCommand);
const ZRKWorkbenchEntry workbench("ZRKBrokenDuplicateWorkbench", "Duplicates", "", &BuildHeaders, nullptr);

}  // namespace
