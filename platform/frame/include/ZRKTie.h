// The tie machinery: what a tie (an object that carries one interface for an implementation)
// delegates to. A tie holds one reference on its implementation for its whole life.
// QueryInterface on a tie for its own interface or IUnknown gives the tie itself, with a
// reference; any other id goes to the implementation.
#pragma once

#include "IUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKGuid.h"
#include "ZRKMetaClass.h"

class ZRKBaseUnknown;

using ZRKTieCreationFunction = IUnknown* (*)();

// Fills *implementationField with implementation (taking a reference on it) and *link with
// second. Answers the tie cache to keep for the next tie of the same interface.
ZRK_FRAME_API void* Tie_Construct(IUnknown* tie, ZRKMetaClass* interfaceMeta, ZRKBaseUnknown** implementationField,
                                  int option, ZRKBaseUnknown* implementation, const CLSID& classId,
                                  int typeOfClass, void* tieCache, ZRKTieCreationFunction creation,
                                  ZRKBaseUnknown* second, ZRKBaseUnknown** link);

ZRK_FRAME_API HRESULT Tie_Query(IUnknown* tie, ZRKBaseUnknown* implementation, ZRKBaseUnknown* link,
                                ZRKMetaClass* interfaceMeta, int option, const IID& iid, void** out);

ZRK_FRAME_API ULONG Tie_AddRef(ZRKBaseUnknown* implementation, int typeOfClass, int* count);

// Drops one reference; when the count reaches 0, sets *destroy to 1: the tie must then delete
// itself (its destructor calls Tie_Destruct).
ZRK_FRAME_API ULONG Tie_Release(int* destroy, ZRKBaseUnknown** implementationField, ZRKBaseUnknown* link,
                                int typeOfClass, int* count);

// Releases the implementation's reference and clears the field.
ZRK_FRAME_API void Tie_Destruct(IUnknown* tie, ZRKBaseUnknown** implementationField, int typeOfClass, int count);
