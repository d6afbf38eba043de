// Handles: smart pointers that hold one reference on what they designate.
//
// ZRKBaseUnknown_var holds an object; `ZRKInterfaceHandle<I>` holds an interface and is filled
// through CastTo, which asks QueryInterface with I::ClassId() and leaves the handle null when
// the object does not answer.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"

#include <utility>

class ZRK_FRAME_API ZRKBaseUnknown_var {
 public:
  ZRKBaseUnknown_var() = default;
  // Takes a reference of its own on object.
  ZRKBaseUnknown_var(ZRKBaseUnknown* object);  // NOLINT: implicit, as handles are passed by value
  ZRKBaseUnknown_var(const ZRKBaseUnknown_var& other);
  ZRKBaseUnknown_var(ZRKBaseUnknown_var&& other) noexcept;
  ZRKBaseUnknown_var& operator=(const ZRKBaseUnknown_var& other);
  ZRKBaseUnknown_var& operator=(ZRKBaseUnknown_var&& other) noexcept;
  ~ZRKBaseUnknown_var();

  ZRKBaseUnknown* operator->() const { return object_; }
  ZRKBaseUnknown* Get() const { return object_; }
  bool operator!() const { return object_ == nullptr; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const ZRKBaseUnknown_var& handle, std::nullptr_t) { return !handle.object_; }

 private:
  ZRKBaseUnknown* object_ = nullptr;
};

// Puts into *out the interface iid of source, with one reference; null when unsupported or when
// source is null. The result says which.
ZRK_FRAME_API HRESULT CastTo(IUnknown* source, const IID& iid, void** out);

template <class I>
class ZRKInterfaceHandle {
 public:
  ZRKInterfaceHandle() = default;
  // Fills the handle through CastTo; null when source does not answer I.
  explicit ZRKInterfaceHandle(IUnknown* source) { CastFrom(source); }
  explicit ZRKInterfaceHandle(const ZRKBaseUnknown_var& source) { CastFrom(source.Get()); }
  ZRKInterfaceHandle(const ZRKInterfaceHandle& other) : pointer_(other.pointer_) {
    if (pointer_) pointer_->AddRef();
  }
  ZRKInterfaceHandle(ZRKInterfaceHandle&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ZRKInterfaceHandle& operator=(ZRKInterfaceHandle other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ZRKInterfaceHandle() { Clear(); }

  // Adopts a pointer that already carries a reference for the handle.
  static ZRKInterfaceHandle Adopt(I* pointer) {
    ZRKInterfaceHandle handle;
    handle.pointer_ = pointer;
    return handle;
  }

  void Clear() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }

  I* operator->() const { return pointer_; }
  I* Get() const { return pointer_; }
  bool operator!() const { return pointer_ == nullptr; }
  explicit operator bool() const { return pointer_ != nullptr; }
  friend bool operator==(const ZRKInterfaceHandle& handle, std::nullptr_t) { return !handle.pointer_; }

 private:
  void CastFrom(IUnknown* source) {
    void* out = nullptr;
    if (SUCCEEDED(CastTo(source, I::ClassId(), &out))) pointer_ = static_cast<I*>(out);
  }

  I* pointer_ = nullptr;
};
