// The first of two modules that bind the same command name.
#include "ZRKCommand.h"
#include "ZRKDictionary.h"

namespace {

ZRKCommand* CreateSharedCommand() { return nullptr; }

const ZRKFillDictionary sharedEntry("ZRKBrokenSharedCmd", &CreateSharedCommand);

}  // namespace
