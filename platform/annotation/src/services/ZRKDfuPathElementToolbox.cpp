#include "ZRKDfuPathElementToolbox.h"

#include "ZRKMathTransformation.h"
#include "ZRKPathElement.h"
#include "sample/AnnotatedPart.h"

HRESULT ZRKDfuPathElementToolbox::GetMechPartToContextTransfo(ZRKPathElement* path,
                                                              ZRKMathTransformation& transformation) {
  if (!path) return E_INVALIDARG;
  // A path that does not start at an annotated part has no placement of its own: its part sits
  // where its context is.
  const auto* part = ZRKSysDynamicCast<zrkannotation::AnnotatedPart>((*path)[0]);
  transformation = part ? part->GetPlacement() : ZRKMathTransformation();
  return S_OK;
}
