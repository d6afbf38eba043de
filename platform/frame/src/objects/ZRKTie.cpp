/*
 * Carries the shared work of ties, the objects that answer for an interface on behalf of an
 * implementation. The state lives in the tie and is reached through pointers: Tie_Construct fills
 * it, Tie_AddRef and Tie_Release move its count, and Tie_Destruct gives the implementation back.
 */
#include "ZRKTie.h"

#include "ZRKBaseUnknown.h"
#include "ZRKSysLog.h"

void* Tie_Construct(IUnknown* /*tie*/, ZRKMetaClass* /*interfaceMeta*/, ZRKBaseUnknown** implementationField,
                    int /*option*/, ZRKBaseUnknown* implementation, const CLSID& /*classId*/,
                    int /*typeOfClass*/, void* tieCache, ZRKTieCreationFunction /*creation*/,
                    ZRKBaseUnknown* second, ZRKBaseUnknown** link) {
  if (implementationField) {
    *implementationField = implementation;
    // This reference is the one that Tie_Destruct releases; the link below is stored without one.
    if (implementation) implementation->AddRef();
  }
  if (link) *link = second;
  return tieCache;
}

HRESULT Tie_Query(IUnknown* tie, ZRKBaseUnknown* implementation, ZRKBaseUnknown* /*link*/,
                  ZRKMetaClass* interfaceMeta, int /*option*/, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // The tie answers for IUnknown and its own interface; any other id goes to the implementation.
  if (tie && (iid == IID_IUnknown || (interfaceMeta && iid == interfaceMeta->GetClassId()))) {
    tie->AddRef();
    *out = tie;
    return S_OK;
  }
  if (!implementation) return E_NOINTERFACE;
  return implementation->QueryInterface(iid, out);
}

ULONG Tie_AddRef(ZRKBaseUnknown* /*implementation*/, int /*typeOfClass*/, int* count) {
  if (!count) return 0;
  return static_cast<ULONG>(++*count);
}

ULONG Tie_Release(int* destroy, ZRKBaseUnknown** /*implementationField*/, ZRKBaseUnknown* /*link*/,
                  int /*typeOfClass*/, int* count) {
  if (destroy) *destroy = 0;
  if (!count) return 0;
  if (*count <= 0) {
    ZRKSysLogAbend("Tie_Release: the tie was released more often than referenced\n");
    return 0;
  }
  // The tie is not deleted here, only flagged: a count of 2 drops to 1 with destroy 0, and the
  // next call drops it to 0 with destroy 1.
  if (--*count == 0 && destroy) *destroy = 1;
  return static_cast<ULONG>(*count);
}

void Tie_Destruct(IUnknown* /*tie*/, ZRKBaseUnknown** implementationField, int /*typeOfClass*/,
                  int /*count*/) {
  if (!implementationField || !*implementationField) return;
  // The field is cleared before the release, so a second Tie_Destruct on it finds null and does
  // nothing.
  ZRKBaseUnknown* implementation = *implementationField;
  *implementationField = nullptr;
  implementation->Release();
}
