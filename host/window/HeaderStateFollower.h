// Follows the frame's header state event for the window: each header listed or gone, and each
// listed header whose check state, command state, visibility or availability changes, is handed
// to the function given, at once, whatever changed it, with the ZRKHeaderStateChange bits. Its
// callback goes with it.
#pragma once

#include <functional>

#include "ZRKEventSubscriber.h"

class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::window {

class HeaderStateFollower : public ZRKEventSubscriber {
 public:
  using Handler = std::function<void(ZRKCommandHeader& header, unsigned int changes)>;

  // Null when the allocation fails; the caller releases it.
  static HeaderStateFollower* Follow(ZRKFrame& frame, Handler handler);

  void OnHeaderStateChanged(ZRKCallbackEvent event, void* publisher, ZRKNotification* notification,
                            ZRKSubscriberData data, ZRKCallback callback);

 protected:
  ~HeaderStateFollower() override;

 private:
  explicit HeaderStateFollower(Handler handler);

  Handler handler_;
};

}  // namespace zrkframe::window
