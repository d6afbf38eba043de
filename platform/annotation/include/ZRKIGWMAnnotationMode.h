// The annotation mode component (component 62): which annotation modes are on.
#pragma once

#include "IUnknown.h"

// The interface's id.
constexpr IID IID_ZRKIGWMAnnotationMode = {
    0x1F6C2A90, 0x7D41, 0x4B3E, {0x8A, 0x52, 0x6E, 0x0B, 0x93, 0x17, 0xC4, 0x21}};

class ZRKIGWMAnnotationMode : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKIGWMAnnotationMode; }
  // Non-zero while the mode is on.
  virtual unsigned char IsNavAddinMode() = 0;
  // Non-zero while the review mode is on.
  virtual unsigned char IsReviewMode() = 0;

 protected:
  ~ZRKIGWMAnnotationMode() = default;
};
