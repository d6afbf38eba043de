// An annotation of an annotation set.
#pragma once

#include "ZRKITPS.h"
#include "objects/InterfaceObject.h"
#include "sample/SetMember.h"

namespace zrkannotation {

class Annotation final : public InterfaceObject<ZRKITPS>, public SetMember {
 public:
  explicit Annotation(AnnotationSet* set);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  HRESULT GetOwningSet(IUnknown** set) override;

 private:
  // Private, so an annotation cannot be a local variable or be deleted from outside; when it goes,
  // SetMember's destructor gives back the reference on the set.
  ~Annotation() override = default;
};

}  // namespace zrkannotation
