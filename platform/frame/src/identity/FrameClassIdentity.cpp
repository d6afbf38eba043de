/*
 * Fills a class's meta-class slot on first use; evaluating parent() first retrieves the ancestors'
 * meta-classes before the class's own.
 */
#include "identity/FrameClassIdentity.h"

namespace zrkframe {

ZRKMetaClass* FrameMetaClass(ZRKMetaClass*& slot, const char* className, MetaObjectFunction parent) {
  if (!slot)
    slot =
        fct_RetrieveMetaObject(className, ZRKTypeOfClassImplementation, parent(), "ZRKnull", kFrameFramework);
  return slot;
}

}  // namespace zrkframe
