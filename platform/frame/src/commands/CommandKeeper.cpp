/*
 * Holds the reference on every adopted command in held_ and maps a header to its latest command in
 * running_. Stop ends the mapping at once, but the command keeps its reference until
 * DestroyRequested or DestroyAll moves it out of held_ and releases it.
 */
#include "commands/CommandKeeper.h"

#include "ZRKCommand.h"

#include <algorithm>

namespace zrkframe {

void CommandKeeper::Adopt(ZRKCommand* command, const ZRKCommandHeader* starter) {
  held_.push_back(Held{command, starter});
  if (starter) running_[starter] = command;
}

ZRKCommand* CommandKeeper::RunningCommandOf(const ZRKCommandHeader* header) const {
  auto found = running_.find(header);
  return found == running_.end() ? nullptr : found->second;
}

void CommandKeeper::Stop(const ZRKCommandHeader* header) {
  auto found = running_.find(header);
  if (found == running_.end()) return;
  ZRKCommand* command = found->second;
  // Forgotten before Cancel, so that code run by Cancel no longer finds the command as the
  // header's running one.
  running_.erase(found);
  command->Cancel();
  command->RequestDelayedDestruction();
}

void CommandKeeper::ForgetStarter(const ZRKCommandHeader* header) {
  running_.erase(header);
  for (Held& held : held_)
    if (held.starter == header) held.starter = nullptr;
}

// The doomed leave the keeper before any of them is released, so that a destructor which starts
// or stops commands finds the keeper consistent.
void CommandKeeper::Destroy(const std::vector<Held>& doomed) {
  for (const Held& held : doomed) {
    auto running = running_.find(held.starter);
    // A header that has since started a newer command keeps that one: only a mapping to the doomed
    // command goes.
    if (running != running_.end() && running->second == held.command) running_.erase(running);
  }
  for (const Held& held : doomed) held.command->Release();
}

int CommandKeeper::DestroyRequested() {
  std::vector<Held> doomed;
  auto kept = std::stable_partition(held_.begin(), held_.end(),
                                    [](const Held& held) { return !held.command->IsDestructionRequested(); });
  doomed.assign(kept, held_.end());
  held_.erase(kept, held_.end());
  Destroy(doomed);
  return static_cast<int>(doomed.size());
}

void CommandKeeper::DestroyAll() {
  // Repeats because a destructor may adopt further commands into the emptied held_.
  while (!held_.empty()) {
    std::vector<Held> doomed(held_.rbegin(), held_.rend());
    held_.clear();
    Destroy(doomed);
  }
}

}  // namespace zrkframe
