// A window of the layout, showing one viewer.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRKViewer;

class ZRK_FRAME_API ZRKFrmWindow : public ZRKBaseUnknown {
 public:
  // Takes a reference on viewer, which may be null.
  ZRKFrmWindow(const ZRKString& name, ZRKViewer* viewer);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Borrowed; may be null.
  ZRKViewer* GetViewer() const { return viewer_; }
  // The name given at construction.
  const ZRKString& GetName() const { return name_; }

 protected:
  ~ZRKFrmWindow() override;

 private:
  ZRKString name_;
  ZRKViewer* viewer_;
};
