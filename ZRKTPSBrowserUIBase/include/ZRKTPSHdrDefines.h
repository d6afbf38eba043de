// Header mode flags: the word every public header constructor of the module takes last.
//
//   0x001 set: visibility 0            clear: visibility 1
//   0x002 set: repeatability 0         clear: repeatability 1
//   0x004 set: modes 8 and 16 state 0  clear: state 1
//   0x080 set: mode 4 state 1          clear: state 0
//   0x100 set: mode 32 state 0         clear: state 1
// Every other bit is ignored.
#pragma once

#include "ZRKTolvaneExport.h"

class ZRKCommandHeader;

class ZRK_TOLVANE_API ZRKTPSHdrDefines {
 public:
  // Calls, in this order and each once: SetVisibility, SetRepeatability, SetAvailability for
  // modes 8, 16, 4 and 32. A null header is reported and left alone.
  static void SetBasicModesOnHeader(ZRKCommandHeader* header, unsigned int flags);
};
