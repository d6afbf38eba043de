// A module whose workbench builds a header whose command throws while it is created, and a header
// of its own class that throws when clicked.
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKWorkbench.h"

#include <stdexcept>

namespace {

ZRKCommand* CreateThrowingCommand() { throw std::runtime_error("the command's document is gone"); }

class ThrowingClickHeader : public ZRKCommandHeader {
 public:
  ThrowingClickHeader() : ZRKCommandHeader("ZRKBrokenClickHdr", "ZRKBrokenThrowsInCommand", "", nullptr, 1) {}
  ZRKCommand* StartCommand() override { throw std::logic_error("the header lost its document"); }
};

void BuildHeaders() {
  new ZRKCommandHeader("ZRKBrokenThrowHdr", "ZRKBrokenThrowsInCommand", "ZRKBrokenThrowCmd", nullptr, 1);
  new ThrowingClickHeader;
}

const ZRKFillDictionary throwingEntry("ZRKBrokenThrowCmd", &CreateThrowingCommand);
const ZRKWorkbenchEntry workbench("ZRKBrokenThrowWorkbench", "Throwing", "", &BuildHeaders, nullptr);

}  // namespace
