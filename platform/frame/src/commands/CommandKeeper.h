// The commands that headers started, held by the frame until they are destroyed: at the frame's
// deferred work once they asked for it, or at shutdown.
//
// A header's running command is remembered here rather than in the header, so that neither can
// be left pointing at the other: destroying the command forgets it, and destroying the header
// forgets it as starter.
#pragma once

#include <unordered_map>
#include <vector>

class ZRKCommand;
class ZRKCommandHeader;

namespace zrkframe {

class CommandKeeper {
 public:
  CommandKeeper() = default;
  CommandKeeper(const CommandKeeper&) = delete;
  CommandKeeper& operator=(const CommandKeeper&) = delete;

  // Takes over the creator's reference.
  void Adopt(ZRKCommand* command, const ZRKCommandHeader* starter);
  ZRKCommand* RunningCommandOf(const ZRKCommandHeader* header) const;
  // Cancels the header's running command and has it destroyed at the next deferred work.
  void Stop(const ZRKCommandHeader* header);
  void ForgetStarter(const ZRKCommandHeader* header);

  // Destroys the commands that asked for it; answers how many.
  int DestroyRequested();
  // Newest first.
  void DestroyAll();
  int Count() const { return static_cast<int>(held_.size()); }

 private:
  struct Held {
    ZRKCommand* command;
    const ZRKCommandHeader* starter;
  };
  void Destroy(const std::vector<Held>& doomed);

  std::vector<Held> held_;
  std::unordered_map<const ZRKCommandHeader*, ZRKCommand*> running_;
};

}  // namespace zrkframe
