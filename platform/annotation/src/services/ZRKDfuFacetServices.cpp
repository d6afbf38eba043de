#include "ZRKDfuFacetServices.h"

#include "sample/AnnotationSet.h"
#include "session/SessionState.h"

unsigned char ZRKDfuFacetServices::IsRefinementDevActive() {
  auto& session = zrkannotation::Session();
  ++session.refinementDevQueries;
  return session.refinementDevActive ? 1 : 0;
}

HRESULT ZRKDfuFacetServices::IsDisplayEnabled(const ZRKIGWMSet_var& set) {
  if (!set) return E_INVALIDARG;
  // Only sets of an annotated part have a display state to report.
  const auto* annotationSet = zrkannotation::AnnotationSet::FromInterface(set.Get());
  if (!annotationSet) return E_FAIL;
  return annotationSet->IsDisplayEnabled() ? S_OK : S_FALSE;
}
