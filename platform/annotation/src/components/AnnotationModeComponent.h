// The annotation mode component (component 62): answers the session's modes as they are at
// each query, so one object follows every later change.
#pragma once

#include "ZRKIGWMAnnotationMode.h"
#include "objects/InterfaceObject.h"

namespace zrkannotation {

class AnnotationModeComponent final : public InterfaceObject<ZRKIGWMAnnotationMode> {
 public:
  AnnotationModeComponent() = default;

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  unsigned char IsNavAddinMode() override;
  unsigned char IsReviewMode() override;

 private:
  ~AnnotationModeComponent() override = default;
};

}  // namespace zrkannotation
