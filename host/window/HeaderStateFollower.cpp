/*
 * Subscribes to the frame's header state publisher and turns each notification into a plain
 * function call. Follow creates the object and adds its callback in one step; from then on the
 * publisher drives OnHeaderStateChanged, which has called the handler by the time it returns.
 */
#include "HeaderStateFollower.h"

#include "ZRKFrame.h"
#include "ZRKHeaderStateNotification.h"

namespace zrkframe::window {

HeaderStateFollower* HeaderStateFollower::Follow(ZRKFrame& frame, Handler handler) {
  auto* follower = new HeaderStateFollower(std::move(handler));
  if (!follower) return nullptr;
  follower->AddCallback(frame.HeaderStatePublisher(), ZRKHeaderStateNotification::EventName(),
                        static_cast<ZRKSubscriberMethod>(&HeaderStateFollower::OnHeaderStateChanged),
                        nullptr);
  return follower;
}

HeaderStateFollower::HeaderStateFollower(Handler handler) : handler_(std::move(handler)) {}

HeaderStateFollower::~HeaderStateFollower() = default;

void HeaderStateFollower::OnHeaderStateChanged(ZRKCallbackEvent, void*, ZRKNotification* notification,
                                               ZRKSubscriberData, ZRKCallback) {
  auto* change = ZRKSysDynamicCast<ZRKHeaderStateNotification>(notification);
  // A notification of another type, or one without a header, is dropped, since the handler takes a
  // reference.
  if (change && change->GetHeader()) handler_(*change->GetHeader(), change->GetChanges());
}

}  // namespace zrkframe::window
