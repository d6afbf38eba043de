/*
 * Adds to ZRKCheckHeader only a meta-class of its own, declared under that base's, so the header
 * can be told apart by class.
 */
#include "ZRKTPSActiveViewHeader.h"

#include "objects/AnnotationMetaClass.h"

ZRKTPSActiveViewHeader::ZRKTPSActiveViewHeader(const ZRKString& id) : ZRKCheckHeader(id, "") {}

ZRKTPSActiveViewHeader::~ZRKTPSActiveViewHeader() = default;

ZRKMetaClass* ZRKTPSActiveViewHeader::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* ZRKTPSActiveViewHeader::MetaObject() {
  return zrkannotation::AnnotationMetaClass("ZRKTPSActiveViewHeader", ZRKCheckHeader::MetaObject());
}
