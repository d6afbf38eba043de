#include "HeaderStateTracker.h"

#include "SessionError.h"

#include "ZRKCommandHeader.h"
#include "ZRKEventSubscriber.h"
#include "ZRKFrame.h"
#include "ZRKHeaderStateNotification.h"

#include <algorithm>

namespace zrkframe::host {

// Only notes the header: one still in its constructor must not be called into.
class HeaderStateTracker::Listener final : public ZRKEventSubscriber {
 public:
  Listener(ZRKFrame& frame, std::vector<ZRKCommandHeader*>& touched) : touched_(touched) {
    AddCallback(frame.HeaderStatePublisher(), ZRKHeaderStateNotification::EventName(),
                static_cast<ZRKSubscriberMethod>(&Listener::OnChange), nullptr);
  }

 private:
  void OnChange(ZRKCallbackEvent, void*, ZRKNotification* notification, ZRKSubscriberData, ZRKCallback) {
    const auto* change = ZRKSysDynamicCast<ZRKHeaderStateNotification>(notification);
    if (change && change->GetHeader()) touched_.push_back(change->GetHeader());
  }

  std::vector<ZRKCommandHeader*>& touched_;
};

HeaderStateTracker::HeaderStateTracker(ZRKFrame& frame)
    : frame_(frame), listener_(new Listener(frame, touched_)) {
  if (!listener_) throw SessionError("cannot follow the headers' states");
  CatchUp();
}

HeaderStateTracker::~HeaderStateTracker() { listener_->Release(); }

void HeaderStateTracker::CatchUp() {
  const std::size_t everListed = frame_.HeadersEverListed();
  const std::size_t came = everListed - everListed_;
  everListed_ = everListed;
  if (frame_.HeaderCount() == known_.size() + came) {
    for (ZRKCommandHeader* header : frame_.NewestHeaders(came)) {
      known_.emplace(header, Known{nextPosition_++, ReadState(*header), header->GetID().str()});
      listed_.push_back(header);
    }
    return;
  }
  // A header left the list: what is known of the others stays, the rest is read.
  std::unordered_map<const ZRKCommandHeader*, Known> known;
  nextPosition_ = 0;
  for (ZRKCommandHeader* header : frame_.Headers()) {
    const auto found = known_.find(header);
    if (found == known_.end()) {
      known.emplace(header, Known{nextPosition_++, ReadState(*header), header->GetID().str()});
      listed_.push_back(header);
    } else {
      known.emplace(header, Known{nextPosition_++, found->second.state, std::move(found->second.id)});
      known_.erase(found);
    }
  }
  std::vector<std::pair<std::size_t, std::string>> gone;
  for (auto& [header, left] : known_) gone.emplace_back(left.position, std::move(left.id));
  std::sort(gone.begin(), gone.end());
  for (auto& [position, id] : gone) gone_.push_back(std::move(id));
  known_ = std::move(known);
}

void HeaderStateTracker::Settle() {
  CatchUp();
  for (ZRKCommandHeader* header : touched_) {
    const auto known = known_.find(header);
    if (known != known_.end()) known->second.state = ReadState(*header);
  }
  touched_.clear();
  listed_.clear();
  gone_.clear();
}

HeaderStateTracker::Changes HeaderStateTracker::TakeChanges() {
  CatchUp();
  std::vector<std::pair<std::size_t, Change>> changes;
  for (ZRKCommandHeader* header : touched_) {
    // Only listed headers are in known_, so a pointer to one that left is never followed.
    const auto known = known_.find(header);
    if (known == known_.end()) continue;
    const HeaderState now = ReadState(*header);
    if (now != known->second.state) changes.push_back({known->second.position, {header, known->second.state, now}});
    known->second.state = now;
  }
  touched_.clear();
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Changes taken;
  for (auto& [position, change] : changes) taken.changed.push_back(change);
  taken.listed = std::move(listed_);
  taken.gone = std::move(gone_);
  listed_.clear();
  gone_.clear();
  return taken;
}

}  // namespace zrkframe::host
