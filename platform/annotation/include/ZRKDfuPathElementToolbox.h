// Helpers on paths of the annotated part.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKTypes.h"

class ZRKMathTransformation;
class ZRKPathElement;

class ZRK_ANNOTATION_API ZRKDfuPathElementToolbox {
 public:
  // Fills the transformation from the part at the root of path to its context. E_INVALIDARG for a
  // null path.
  static HRESULT GetMechPartToContextTransfo(ZRKPathElement* path, ZRKMathTransformation& transformation);
};
