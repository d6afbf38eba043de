// How the host hands ZRKDfcBase the document its commands act on. The host loads the module with
// the frame's loader, finds this function by name and calls it once its part is open; the
// commands then work on that part until the module is unloaded.
#pragma once

class ZRKSampleAnnotatedPart;

inline constexpr const char* kZRKDfcBaseModule = "ZRKDfcBase";
inline constexpr const char* kZRKDfcBaseAttachSymbol = "ZRKDfcBaseAttachDocument";

// Null detaches the document.
using ZRKDfcBaseAttachFunction = void (*)(const ZRKSampleAnnotatedPart* part);

extern "C" __attribute__((visibility("default"))) void ZRKDfcBaseAttachDocument(
    const ZRKSampleAnnotatedPart* part);
