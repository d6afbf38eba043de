// Export macro of libZRKFrame. The library is built with hidden visibility, so only what is
// marked here is part of its dynamic interface.
#pragma once

// Marks what libZRKFrame exports.
#define ZRK_FRAME_API __attribute__((visibility("default")))
