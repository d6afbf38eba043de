// The IDs of the annotation browser's headers. The contextual menu names headers only by these
// IDs, so the basic header set and the menu must agree on them.
#pragma once

namespace zrktolvane {

inline constexpr const char* kDisplayCaptureHdr = "ZRKTPSDisplayCaptureHdr";
inline constexpr const char* kDisplayAndSetCurrentCaptureHdr = "ZRKTPSDisplayAndSetCurrentCaptureHdr";
inline constexpr const char* kRemoveClipPlaneHdr = "TPSRemoveClipPlane";
inline constexpr const char* kEnableDisplayHdr = "ZRKTPSEnableDisplayHdr";
inline constexpr const char* kDisableDisplayHdr = "ZRKTPSDisableDisplayHdr";
inline constexpr const char* kHideAllHdr = "ZRKTPSCmdHideAllHdr";
inline constexpr const char* kShowAllHdr = "ZRKTPSCmdShowAllHdr";
inline constexpr const char* kShowHdr = "ZRKTPSCmdShowHdr";

inline constexpr const char* kClippingPlaneHdr = "TPSClippingPlane";
inline constexpr const char* kClippingPlaneNavAddinHdr = "ZRKTPSClippingPlaneNavAddinHdr";
inline constexpr const char* kClippingPlaneReviewHdr = "ZRKTPSClippingPlaneGWMReviewHdr";

// Headers of other modules that the contextual menu starts.
inline constexpr const char* kDisplayLightViewHdr = "ZRKTPSDisplayLightViewHdr";
inline constexpr const char* kSetVisuHdr = "ZRKTPSSetVisuHdr";

}  // namespace zrktolvane
