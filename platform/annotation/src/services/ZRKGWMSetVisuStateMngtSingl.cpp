/*
 * Gives access to one manager object, whose availability and header mode come from the session
 * state, and stores the show/hide preference in a repository.
 */
#include "ZRKGWMSetVisuStateMngtSingl.h"

#include "ZRKSysPreferenceRepository.h"
#include "session/SessionState.h"

ZRKGWMSetVisuStateMngtSingl* ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt() {
  static ZRKGWMSetVisuStateMngtSingl manager;
  // While the session makes the manager unavailable only new requests get null; a pointer handed
  // out earlier stays valid.
  return zrkannotation::Session().stateManagerAvailable ? &manager : nullptr;
}

HRESULT ZRKGWMSetVisuStateMngtSingl::WriteShowHidePreference(unsigned int value) {
  auto* repository = ZRKSysPreferenceRepository::GetPreferenceRepository("ZRKGWMSetVisu");
  if (!repository) return E_FAIL;
  // The preference is an int, so values above its range wrap: 4294967295 is stored as -1.
  const int stored = static_cast<int>(value);
  const HRESULT written = repository->WritePreference("ShowHide", &stored, 1);
  // A failed write is returned as it is, and nothing is saved.
  if (FAILED(written)) return written;
  return repository->SaveRepository(nullptr);
}

HRESULT ZRKGWMSetVisuStateMngtSingl::GetHeaderMode(unsigned int& mode) {
  mode = zrkannotation::Session().headerMode;
  return S_OK;
}
