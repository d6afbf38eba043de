// An annotation set of an annotated part, with the display state that the facet services report.
#pragma once

#include "ZRKIGWMSet.h"
#include "objects/InterfaceObject.h"

namespace zrkannotation {

class AnnotationSet final : public InterfaceObject<ZRKIGWMSet> {
 public:
  AnnotationSet(const ZRKString& name, bool displayEnabled);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Borrowed: the set behind any interface of it, or null for an object that is no such set.
  static AnnotationSet* FromInterface(IUnknown* object);

  ZRKString GetSetName() override;

  bool IsDisplayEnabled() const { return displayEnabled_; }
  void SetDisplayEnabled(bool enabled) { displayEnabled_ = enabled; }

 private:
  ~AnnotationSet() override = default;

  ZRKString name_;
  bool displayEnabled_;
};

}  // namespace zrkannotation
