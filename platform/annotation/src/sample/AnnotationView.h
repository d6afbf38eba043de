// An annotation view of an annotation set.
#pragma once

#include "ZRKITPSView.h"
#include "objects/InterfaceObject.h"
#include "sample/SetMember.h"

namespace zrkannotation {

// Holds nothing but its set: the view's name is known only to the entry that
// ZRKSampleAnnotatedPart keeps for it.
class AnnotationView final : public InterfaceObject<ZRKITPSView>, public SetMember {
 public:
  explicit AnnotationView(AnnotationSet* set);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  HRESULT GetOwningSet(IUnknown** set) override;

 private:
  ~AnnotationView() override = default;
};

}  // namespace zrkannotation
