// What the frame tells a host when a listed header changes in a way its button shows.
//
// The current frame raises ZRKHeaderStateNotification::EventName() on its publisher
// ZRKFrame::HeaderStatePublisher() each time a header listed in it changes its check state
// (IsChecked), its command state (GetCmdState), its visibility, or its availability (a mode's
// state or the unavailable mark), whoever made the change: a click, a repository's modification
// event reaching a bound header, another header's command, the header's own constructor. A call
// that leaves the value as it was raises nothing. It also raises it when a header enters the list
// (ZRKHeaderListed, from the header's constructor, before any state change of it) and when one
// leaves it (ZRKHeaderGone, from its destructor): a host follows the list from these alone,
// without counting or walking it. The notification names the header and what changed; it is
// valid during the callback only.
//
// Dispatch follows the rules of every frame event: cookies from AddCallback, subscription order,
// safe removal and addition during a dispatch. A header still in its constructor is announced
// with the class of the constructor running, so a callback should match it against the headers it
// knows rather than call into it. Clones (which are not listed) and a frame that is shutting down
// announce nothing. A header that is gone is being destroyed: a callback may only forget it.
#pragma once

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKNotification.h"

class ZRKCommandHeader;

// What changed, as bits: one notification may carry several.
enum ZRKHeaderStateChange : unsigned int {
  ZRKHeaderCheckStateChanged = 1,
  ZRKHeaderCommandStateChanged = 2,
  ZRKHeaderVisibilityChanged = 4,
  ZRKHeaderAvailabilityChanged = 8,
  ZRKHeaderListed = 16,
  ZRKHeaderGone = 32,
};

class ZRK_FRAME_API ZRKHeaderStateNotification : public ZRKNotification {
 public:
  // header is borrowed: the notification lives only while it is raised.
  ZRKHeaderStateNotification(ZRKCommandHeader* header, unsigned int changes);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The event the frame's header state publisher raises with this notification.
  static ZRKCallbackEvent EventName();

  // The header whose state changed; borrowed.
  ZRKCommandHeader* GetHeader() const { return header_; }
  // ZRKHeaderStateChange bits.
  unsigned int GetChanges() const { return changes_; }

 protected:
  ~ZRKHeaderStateNotification() override;

 private:
  ZRKCommandHeader* header_;
  unsigned int changes_;
};
