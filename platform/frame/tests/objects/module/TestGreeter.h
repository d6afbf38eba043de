// The interface of the test module, and the plain functions through which tests watch the
// module's objects. The test executable never links the module: it loads it by name.
#pragma once

#include "IUnknown.h"

inline constexpr IID IID_ZRKITestGreeter = {
    0x3C0F7A52, 0x1D4B, 0x4E61, {0x8A, 0x7E, 0x52, 0x19, 0xC4, 0x0D, 0x6B, 0xF3}};

class ZRKITestGreeter : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKITestGreeter; }
  // The number of greetings the implementation has made, this one included.
  virtual int Greet() = 0;

 protected:
  ~ZRKITestGreeter() = default;
};

// Exported by the module, found with ZRKModuleLoader::FindSymbol.
using CounterFunction = int (*)();
inline constexpr const char* kWidgetsConstructed = "ZRKTestWidgetsConstructed";
inline constexpr const char* kWidgetsDestroyed = "ZRKTestWidgetsDestroyed";
// void (int* witness): the module's last static object adds 1 to *witness when it is destroyed.
using WatchUnloadFunction = void (*)(int* witness);
inline constexpr const char* kWatchUnload = "ZRKTestWatchUnload";
// void (const char* id): constructs a header of a class of the module, listed in the current frame.
using ConstructHeaderFunction = void (*)(const char* id);
inline constexpr const char* kConstructHeader = "ZRKTestConstructHeader";
