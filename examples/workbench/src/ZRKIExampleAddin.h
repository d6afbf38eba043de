// The interface through which the frame asks the workbench for its commands. A module's
// interface is an IUnknown with an id and a name; its clients include this header.
#pragma once

#include "IUnknown.h"

class ZRKIExampleAddin : public IUnknown {
 public:
  static constexpr IID ClassId() {
    return {0x8D2F41C6, 0x5A03, 0x4E97, {0xB1, 0x6C, 0x0E, 0x73, 0x29, 0xD4, 0xA8, 0x15}};
  }
  static constexpr const char* ClassName() { return "ZRKIExampleAddin"; }

  // Constructs the workbench's headers; the frame's header list owns them.
  virtual HRESULT CreateCommands() = 0;

 protected:
  ~ZRKIExampleAddin() = default;
};
