// Facet services of the annotation layer.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKIGWMSet.h"
#include "ZRKTypes.h"

class ZRK_ANNOTATION_API ZRKDfuFacetServices {
 public:
  // Non-zero while refinement development is active.
  static unsigned char IsRefinementDevActive();
  // S_OK while the set's display is enabled, S_FALSE while disabled, E_INVALIDARG for a null set.
  static HRESULT IsDisplayEnabled(const ZRKIGWMSet_var& set);
};
