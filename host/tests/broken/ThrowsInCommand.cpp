// A module whose workbench builds a header whose command throws while it is created.
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKWorkbench.h"

#include <stdexcept>

namespace {

ZRKCommand* CreateThrowingCommand() { throw std::runtime_error("the command's document is gone"); }

void BuildHeaders() { new ZRKCommandHeader("ZRKBrokenThrowHdr", "ZRKBrokenThrowsInCommand", "ZRKBrokenThrowCmd", nullptr, 1); }

const ZRKFillDictionary throwingEntry("ZRKBrokenThrowCmd", &CreateThrowingCommand);
const ZRKWorkbenchEntry workbench("ZRKBrokenThrowWorkbench", "Throwing", "", &BuildHeaders, nullptr);

}  // namespace
