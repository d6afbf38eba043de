/*
 * Carries an int as a ZRKBaseUnknown object; Unbox copies it out, or leaves value untouched when
 * the cast fails.
 */
#include "ZRKBoxingOfint.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKBoxingOfint, ZRKBaseUnknown)

ZRKBoxingOfint::ZRKBoxingOfint(int value) : value_(value) {}

ZRKBoxingOfint::~ZRKBoxingOfint() = default;

HRESULT ZRKBoxingOfint::Unbox(ZRKBaseUnknown* boxed, int& value) {
  auto* box = ZRKSysDynamicCast<ZRKBoxingOfint>(boxed);
  if (!box) return E_INVALIDARG;
  value = box->value_;
  return S_OK;
}
