#include "ZRKTPSHeader.h"

#include "HeaderFrame.h"
#include "ZRKTPSHdrDefines.h"

ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKTPSHeader, ZRKCommandHeader, "ZRKNull", "ZRKTPSHeader")

ZRKTPSHeader::ZRKTPSHeader(const ZRKString& id, const ZRKString& module, const ZRKString& commandClass,
                           void* argument, unsigned int flags)
    : ZRKCommandHeader(id, module, commandClass, argument, 1) {
  ZRKTPSHdrDefines::SetBasicModesOnHeader(this, flags);
}

ZRKTPSHeader::~ZRKTPSHeader() = default;

void ZRKTPSHeader::DoShow() { ZRKCommandHeader::DoShow(); }

// A hidden header must not leave its command running behind a button nobody sees.
void ZRKTPSHeader::DoHide() {
  StopCommand();
  ZRKCommandHeader::DoHide();
}
