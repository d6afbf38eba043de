/*
 * Carries a string as a ZRKBaseUnknown object, so it can be stored as a header argument; Unbox
 * copies it out, or leaves value untouched on failure.
 */
#include "ZRKBoxingOfZRKString.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKBoxingOfZRKString, ZRKBaseUnknown)

ZRKBoxingOfZRKString::ZRKBoxingOfZRKString(const ZRKString& value) : value_(value) {}

ZRKBoxingOfZRKString::~ZRKBoxingOfZRKString() = default;

HRESULT ZRKBoxingOfZRKString::Unbox(ZRKBaseUnknown* boxed, ZRKString& value) {
  auto* box = ZRKSysDynamicCast<ZRKBoxingOfZRKString>(boxed);
  if (!box) return E_INVALIDARG;
  value = box->value_;
  return S_OK;
}
