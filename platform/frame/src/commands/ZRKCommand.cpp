#include "ZRKCommand.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKCommand, ZRKEventSubscriber)

ZRKCommand::ZRKCommand(const ZRKString& name, ZRKCommandMode mode) : name_(name), mode_(mode) {}

ZRKCommand::~ZRKCommand() = default;

const ZRKString& ZRKCommand::GetName() const { return name_; }

ZRKCommandMode ZRKCommand::GetMode() const { return mode_; }

// Only a flag: the frame destroys the command at its next deferred work, so the caller may go
// on using it until its own call returns.
void ZRKCommand::RequestDelayedDestruction() { destructionRequested_ = true; }

bool ZRKCommand::IsDestructionRequested() const { return destructionRequested_; }

void ZRKCommand::Cancel() {}
