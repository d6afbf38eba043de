#include "ZRKAfrCommandHeaderArgs.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKAfrCommandHeaderArgs, ZRKBaseUnknown)

ZRKAfrCommandHeaderArgs::ZRKAfrCommandHeaderArgs() = default;

ZRKAfrCommandHeaderArgs::~ZRKAfrCommandHeaderArgs() {
  for (auto& [id, value] : arguments_) value->Release();
}

HRESULT ZRKAfrCommandHeaderArgs::Set(const ZRKString& id, ZRKBaseUnknown* value, ZRKAfrArgumentMode mode) {
  if (!value || mode != ZRKAfrArgumentReplace) return E_INVALIDARG;
  // The new reference comes before the old one is released, so setting the same object again
  // cannot destroy it in between.
  value->AddRef();
  for (auto& [existingId, existingValue] : arguments_) {
    if (existingId != id) continue;
    existingValue->Release();
    existingValue = value;
    return S_OK;
  }
  arguments_.emplace_back(id, value);
  return S_OK;
}

ZRKAfrCommandHeaderArgsIterator* ZRKAfrCommandHeaderArgs::CreateIterator() {
  return new ZRKAfrCommandHeaderArgsIterator(this);
}

int ZRKAfrCommandHeaderArgs::Count() const { return static_cast<int>(arguments_.size()); }

void ZRKAfrCommandHeaderArgs::SetAll(const ZRKAfrCommandHeaderArgs& source) {
  for (const auto& [id, value] : source.arguments_) Set(id, value, ZRKAfrArgumentReplace);
}

ZRK_FRAME_CLASS_IDENTITY(ZRKAfrCommandHeaderArgsIterator, ZRKBaseUnknown)

// The iterator keeps the set alive, so a command may hold it past the start that gave it.
ZRKAfrCommandHeaderArgsIterator::ZRKAfrCommandHeaderArgsIterator(ZRKAfrCommandHeaderArgs* arguments)
    : arguments_(arguments) {
  if (arguments_) arguments_->AddRef();
}

ZRKAfrCommandHeaderArgsIterator::~ZRKAfrCommandHeaderArgsIterator() {
  if (arguments_) arguments_->Release();
}

HRESULT ZRKAfrCommandHeaderArgsIterator::First() {
  position_ = 0;
  return GetValue() ? S_OK : E_FAIL;
}

HRESULT ZRKAfrCommandHeaderArgsIterator::Next() {
  // Past the end the position stays put: with two entries, Next moves from 1 to 2 and fails, and
  // further calls leave it at 2.
  if (!GetValue()) return E_FAIL;
  ++position_;
  return GetValue() ? S_OK : E_FAIL;
}

ZRKString ZRKAfrCommandHeaderArgsIterator::GetID() const {
  return GetValue() ? arguments_->arguments_[static_cast<std::size_t>(position_)].first : ZRKString();
}

ZRKBaseUnknown* ZRKAfrCommandHeaderArgsIterator::GetValue() const {
  if (!arguments_ || position_ < 0 || position_ >= arguments_->Count()) return nullptr;
  return arguments_->arguments_[static_cast<std::size_t>(position_)].second;
}
