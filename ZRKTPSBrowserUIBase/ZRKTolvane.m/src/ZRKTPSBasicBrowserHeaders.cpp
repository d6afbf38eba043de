/*
 * Implements a plain command header whose module, command class and argument all come from the
 * caller, on top of the shared class frame.
 */
#include "ZRKTPSBasicBrowserHeaders.h"

#include "HeaderFrame.h"
#include "ZRKTPSHdrDefines.h"

ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKTPSBasicBrowserHeaders, ZRKCommandHeader, "ZRKNull",
                              "ZRKTPSBasicBrowserHeaders")

ZRKTPSBasicBrowserHeaders::ZRKTPSBasicBrowserHeaders(const ZRKString& id, const ZRKString& module,
                                                     const ZRKString& commandClass, void* argument,
                                                     unsigned int flags)
    : ZRKCommandHeader(id, module, commandClass, argument, 1) {
  // The modes are set on this object, so the base header must be constructed first.
  ZRKTPSHdrDefines::SetBasicModesOnHeader(this, flags);
}

ZRKTPSBasicBrowserHeaders::~ZRKTPSBasicBrowserHeaders() = default;
