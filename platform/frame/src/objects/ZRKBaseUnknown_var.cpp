/*
 * Keeps one counted reference to an object for as long as a handle points at it: copying adds a
 * reference, moving hands the existing one over, and destruction gives it back. CastTo stands
 * apart and asks a raw interface pointer for another interface.
 */
#include "ZRKBaseUnknown_var.h"

ZRKBaseUnknown_var::ZRKBaseUnknown_var(ZRKBaseUnknown* object) : object_(object) {
  if (object_) object_->AddRef();
}

ZRKBaseUnknown_var::ZRKBaseUnknown_var(const ZRKBaseUnknown_var& other) : ZRKBaseUnknown_var(other.object_) {}

ZRKBaseUnknown_var::ZRKBaseUnknown_var(ZRKBaseUnknown_var&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)) {}

// AddRef before Release: assigning a handle to itself must not drop the last reference.
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the order above handles it.
ZRKBaseUnknown_var& ZRKBaseUnknown_var::operator=(const ZRKBaseUnknown_var& other) {
  if (other.object_) other.object_->AddRef();
  if (object_) object_->Release();
  object_ = other.object_;
  return *this;
}

ZRKBaseUnknown_var& ZRKBaseUnknown_var::operator=(ZRKBaseUnknown_var&& other) noexcept {
  // Without this test a self-move would release the reference and still keep the pointer.
  if (this != &other) {
    if (object_) object_->Release();
    object_ = std::exchange(other.object_, nullptr);
  }
  return *this;
}

ZRKBaseUnknown_var::~ZRKBaseUnknown_var() {
  if (object_) object_->Release();
}

HRESULT CastTo(IUnknown* source, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!source) return E_INVALIDARG;
  HRESULT result = source->QueryInterface(iid, out);
  // After a failed query the caller finds null, whatever the source wrote there.
  if (FAILED(result)) *out = nullptr;
  return result;
}
