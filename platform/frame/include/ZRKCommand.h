// A command: what a header starts when clicked.
//
// A command is created with one reference, its creator's. A command that a header started
// belongs to the frame from then on. RequestDelayedDestruction has the frame destroy the command
// the next time it runs its deferred work, never inside the call that asked.
#pragma once

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

enum ZRKCommandMode {
  ZRKCommandExclusive = 0,
  ZRKCommandShared = 1,
  ZRKCommandUndoable = 2,
  ZRKCommandOneShot = 3,
};

class ZRK_FRAME_API ZRKCommand : public ZRKEventSubscriber {
 public:
  ZRKCommand(const ZRKString& name, ZRKCommandMode mode);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  const ZRKString& GetName() const;
  ZRKCommandMode GetMode() const;

  void RequestDelayedDestruction();
  bool IsDestructionRequested() const;

  // Called by StopCommand on the command a header started, while it still runs.
  virtual void Cancel();

 protected:
  ~ZRKCommand() override;

 private:
  ZRKString name_;
  ZRKCommandMode mode_;
  bool destructionRequested_ = false;
};
