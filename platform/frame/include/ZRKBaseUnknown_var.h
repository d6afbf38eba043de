// Handles: smart pointers that hold one reference on what they designate.
//
// ZRKBaseUnknown_var holds an object; `ZRKInterfaceHandle<I>` holds an interface and is filled
// through CastTo, which asks QueryInterface with I::ClassId() and leaves the handle null when
// the object does not answer.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"

#include <utility>

// A handle on an object: holds one reference while it designates it.
class ZRK_FRAME_API ZRKBaseUnknown_var {
 public:
  ZRKBaseUnknown_var() = default;
  // Takes a reference of its own on object.
  ZRKBaseUnknown_var(ZRKBaseUnknown* object);  // NOLINT: implicit, as handles are passed by value
  // Copies take a reference of their own; a moved-from handle is null.
  ZRKBaseUnknown_var(const ZRKBaseUnknown_var& other);
  // Takes over other's reference; other is null afterwards.
  ZRKBaseUnknown_var(ZRKBaseUnknown_var&& other) noexcept;
  // Drops the reference held before and takes one on other's object.
  ZRKBaseUnknown_var& operator=(const ZRKBaseUnknown_var& other);
  // Drops the reference held before and takes over other's.
  ZRKBaseUnknown_var& operator=(ZRKBaseUnknown_var&& other) noexcept;
  ~ZRKBaseUnknown_var();

  // The object, without a reference for the caller; null when the handle is null.
  ZRKBaseUnknown* operator->() const { return object_; }
  // As operator->.
  ZRKBaseUnknown* Get() const { return object_; }
  // True when the handle is null.
  bool operator!() const { return object_ == nullptr; }
  // True when the handle designates an object.
  explicit operator bool() const { return object_ != nullptr; }
  // True when the handle is null.
  friend bool operator==(const ZRKBaseUnknown_var& handle, std::nullptr_t) { return !handle.object_; }

 private:
  ZRKBaseUnknown* object_ = nullptr;
};

// Puts into *out the interface iid of source, with one reference; null when unsupported or when
// source is null. The result says which.
ZRK_FRAME_API HRESULT CastTo(IUnknown* source, const IID& iid, void** out);

template <class I>
// A handle on interface I of an object: holds one reference while it designates it.
class ZRKInterfaceHandle {
 public:
  ZRKInterfaceHandle() = default;
  // Fills the handle through CastTo; null when source does not answer I.
  explicit ZRKInterfaceHandle(IUnknown* source) { CastFrom(source); }
  // As from the object of source.
  explicit ZRKInterfaceHandle(const ZRKBaseUnknown_var& source) { CastFrom(source.Get()); }
  // Copies take a reference of their own; a moved-from handle is null.
  ZRKInterfaceHandle(const ZRKInterfaceHandle& other) : pointer_(other.pointer_) {
    if (pointer_) pointer_->AddRef();
  }
  // Takes over other's reference; other is null afterwards.
  ZRKInterfaceHandle(ZRKInterfaceHandle&& other) noexcept
      : pointer_(std::exchange(other.pointer_, nullptr)) {}
  // Drops the reference held before.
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

  // Drops the reference held; the handle is null afterwards.
  void Clear() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }

  // The interface, without a reference for the caller; null when the handle is null.
  I* operator->() const { return pointer_; }
  // As operator->.
  I* Get() const { return pointer_; }
  // True when the handle is null.
  bool operator!() const { return pointer_ == nullptr; }
  // True when the handle designates an interface.
  explicit operator bool() const { return pointer_ != nullptr; }
  // True when the handle is null.
  friend bool operator==(const ZRKInterfaceHandle& handle, std::nullptr_t) { return !handle.pointer_; }

 private:
  void CastFrom(IUnknown* source) {
    void* out = nullptr;
    if (SUCCEEDED(CastTo(source, I::ClassId(), &out))) pointer_ = static_cast<I*>(out);
  }

  I* pointer_ = nullptr;
};
