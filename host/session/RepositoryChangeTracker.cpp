#include "RepositoryChangeTracker.h"

#include "KnownRepositories.h"
#include "SessionError.h"

#include "ZRKFrame.h"
#include "ZRKRepositoryChangeNotification.h"

#include <algorithm>

namespace zrkframe::host {

namespace {

std::optional<std::vector<int>> Copy(const std::vector<int>* values) {
  return values ? std::optional(*values) : std::nullopt;
}

}  // namespace

class RepositoryChangeTracker::Listener final : public ZRKEventSubscriber {
 public:
  Listener(ZRKFrame& frame, std::vector<Pending>& pending) : pending_(pending) {
    AddCallback(frame.RepositoryChangePublisher(), ZRKRepositoryChangeNotification::EventName(),
                static_cast<ZRKSubscriberMethod>(&Listener::OnChange), nullptr);
  }

 private:
  void OnChange(ZRKCallbackEvent, void*, ZRKNotification* notification, ZRKSubscriberData, ZRKCallback) {
    const auto* change = ZRKSysDynamicCast<ZRKRepositoryChangeNotification>(notification);
    if (!change) return;
    const ZRKRepositoryChangeNotification::Description& told = change->Get();
    const RepositoryName name{told.preferences ? RepositoryKind::Preferences : RepositoryKind::Settings,
                              *told.repository};
    Pending& pending = Of(name, *told.filePath);
    using Change = ZRKRepositoryChangeNotification::Change;
    switch (told.change) {
      case Change::Value: {
        const auto [entry, first] = pending.keys.try_emplace(*told.key, Copy(told.before), Copy(told.now));
        if (!first) entry->second.second = Copy(told.now);
        break;
      }
      case Change::Saved: pending.effect.saved = true; break;
      case Change::SaveFailed: pending.effect.saveFailure = told.reason ? *told.reason : std::string(); break;
    }
  }

  Pending& Of(const RepositoryName& name, const std::string& filePath) {
    // A few repositories change in an action: a look through them is the cheapest.
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& candidate) {
      return candidate.effect.repository.kind == name.kind && candidate.effect.repository.name == name.name;
    });
    if (found != pending_.end()) return *found;
    return pending_.emplace_back(Pending{{name, filePath, {}, false, std::nullopt}, {}});
  }

  std::vector<Pending>& pending_;
};

RepositoryChangeTracker::RepositoryChangeTracker(ZRKFrame& frame) : listener_(new Listener(frame, pending_)) {
  if (!listener_) throw SessionError("cannot follow the repositories' changes");
}

RepositoryChangeTracker::~RepositoryChangeTracker() { listener_->Release(); }

void RepositoryChangeTracker::Settle() { pending_.clear(); }

std::vector<RepositoryEffect> RepositoryChangeTracker::TakeChanges(const KnownRepositories& known,
                                                                   bool saves) {
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  std::vector<RepositoryEffect> changes;
  const auto take = [&](Pending& one) {
    for (auto& [key, values] : one.keys) {
      if (values.first != values.second)
        one.effect.keys.push_back({key, std::move(values.first), std::move(values.second)});
    }
    if (!saves) one.effect.saved = false;
    if (!one.effect.keys.empty() || one.effect.saved || one.effect.saveFailure)
      changes.push_back(std::move(one.effect));
    one.effect.repository.name.clear();
  };
  for (const RepositoryName& name : known.All()) {
    for (Pending& one : pending) {
      if (one.effect.repository.kind == name.kind && one.effect.repository.name == name.name) take(one);
    }
  }
  // Names are never empty: a cleared one was taken above.
  for (Pending& one : pending)
    if (!one.effect.repository.name.empty()) take(one);
  return changes;
}

}  // namespace zrkframe::host
