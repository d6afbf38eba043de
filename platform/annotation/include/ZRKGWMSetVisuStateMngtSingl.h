// The set-visualisation state manager, a singleton of the annotation services.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKTypes.h"

class ZRK_ANNOTATION_API ZRKGWMSetVisuStateMngtSingl {
 public:
  // Borrowed; null while unavailable (see ZRKAnnotationSession).
  static ZRKGWMSetVisuStateMngtSingl* GetSetCacheMngt();

  // Writes and saves the preference "ShowHide" of the preference repository "ZRKGWMSetVisu".
  HRESULT WriteShowHidePreference(unsigned int value);
  // Always S_OK, mode as ZRKAnnotationSession::SetHeaderMode set it (0 after Reset).
  HRESULT GetHeaderMode(unsigned int& mode);

 private:
  ZRKGWMSetVisuStateMngtSingl() = default;
};
