// Export macro of the module ZRKTolvane (built with hidden visibility): only the header classes,
// ZRKTPSHdrDefines and the three plain functions carry it.
#pragma once

// Marks what libZRKTolvane exports.
#define ZRK_TOLVANE_API __attribute__((visibility("default")))

// For the helpers an exported class keeps to itself: members, but not part of the module's
// interface.
#define ZRK_TOLVANE_LOCAL __attribute__((visibility("hidden")))
