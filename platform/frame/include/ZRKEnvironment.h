// What the process environment tells the frame.
#pragma once

#include "ZRKFrameExport.h"

// The value of an environment variable; null when it is unset (an empty value is not null).
ZRK_FRAME_API const char* ZRKGetEnv(const char* name);

// Non-zero while the process runs at a development stage: ZRK_DEVELOPMENT_STAGE set to a
// non-zero value, or ZRKSetDevelopmentStage(1). The argument is reserved and ignored.
ZRK_FRAME_API int ZRKDevelopmentStage(int reserved);
// Overrides the environment until called with -1.
ZRK_FRAME_API void ZRKSetDevelopmentStage(int stage);
