#include "ObjectState.h"

#include "ZRKDfuFacetServices.h"
#include "ZRKFrmEditor.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKPathElement.h"

namespace zrkframe::host {

std::string ObjectState(ZRKBaseUnknown& object) {
  const ZRKIGWMSet_var set(&object);
  if (set) return ZRKDfuFacetServices::IsDisplayEnabled(set) == S_OK ? "display enabled" : "display disabled";
  const ZRKIGWMCapture_var capture(&object);
  if (!capture) return "";
  unsigned char clipping = 0;
  capture->GetClippingActive(clipping);
  return clipping ? "clipping on" : "clipping off";
}

const ZRKBaseUnknown* CurrentObject() {
  const ZRKFrmEditor* editor = ZRKFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  const ZRKPathElement& path = editor->GetCurrentPath();
  if (path.GetSize() == 0) return nullptr;
  return path[path.GetSize() - 1];
}

}  // namespace zrkframe::host
