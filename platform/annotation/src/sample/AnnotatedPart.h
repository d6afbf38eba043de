// The part at the root of an annotated part's paths, placed in its context.
#pragma once

#include "ZRKMathTransformation.h"
#include "ZRKString.h"
#include "objects/InterfaceObject.h"

namespace zrkannotation {

class AnnotatedPart final : public InterfaceObject<> {
 public:
  AnnotatedPart(const ZRKString& name, const ZRKMathTransformation& placement);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  const ZRKString& GetName() const { return name_; }
  // From the part to its context.
  const ZRKMathTransformation& GetPlacement() const { return placement_; }

 private:
  ~AnnotatedPart() override = default;

  ZRKString name_;
  ZRKMathTransformation placement_;
};

}  // namespace zrkannotation
