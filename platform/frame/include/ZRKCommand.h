// A command: what a header starts when clicked.
//
// A command is created with one reference, its creator's. A command that a header started
// belongs to the frame from then on. RequestDelayedDestruction has the frame destroy the command
// the next time it runs its deferred work, never inside the call that asked.
#pragma once

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

// How a command runs: a one-shot command does its work at once and asks to be destroyed.
enum ZRKCommandMode {
  ZRKCommandExclusive = 0,
  ZRKCommandShared = 1,
  ZRKCommandUndoable = 2,
  ZRKCommandOneShot = 3,
};

class ZRK_FRAME_API ZRKCommand : public ZRKEventSubscriber {
 public:
  // A command named name, with one reference for its creator.
  ZRKCommand(const ZRKString& name, ZRKCommandMode mode);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The name given at construction.
  const ZRKString& GetName() const;
  // The mode given at construction.
  ZRKCommandMode GetMode() const;

  // Asks the frame to destroy the command in its next ZRKFrame::RunDeferredWork.
  void RequestDelayedDestruction();
  // Whether RequestDelayedDestruction was called.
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
