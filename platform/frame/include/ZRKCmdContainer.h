// A menu or submenu: owns its children, in the order they were added.
#pragma once

#include "ZRKCmdAccess.h"
#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKCmdContainer : public ZRKCmdAccess {
 public:
  // An empty container; see ZRKCmdAccess for the arguments.
  ZRKCmdContainer(const ZRKString& name, int persistence);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Takes over the caller's reference. referenceName null: the child goes last; otherwise right
  // after the child of that name (last when there is none).
  void AddChild(ZRKCmdAccess* child, const char* referenceName);
  // The first child; null when empty.
  ZRKCmdAccess* GetChild() const { return first_; }

 protected:
  ~ZRKCmdContainer() override;

 private:
  ZRKCmdAccess* first_ = nullptr;
};
