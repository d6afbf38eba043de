#include "SavedElsewhere.h"

#include "EffectProbe.h"
#include "HostSession.h"
#include "Interruption.h"

#include "ZRKFrame.h"

#include <poll.h>

#include <algorithm>

namespace zrkframe::host {

void ReportSavedElsewhere(HostSession& session, std::ostream& out) {
  const EffectProbe probe(session, EffectProbe::Saves::SavedElsewhere);
  const std::vector<ZRKFrame::FollowedChange> changes = session.Frame().ProcessPendingChanges();
  if (changes.empty()) return;
  for (const ZRKFrame::FollowedChange& change : changes)
    out << "saved by another process: " << change.repository << " -> " << session.ShownPath(change.filePath) << '\n';
  probe.Report(out);
  // Known from now on, so that later reports show their values too.
  for (const ZRKFrame::FollowedChange& change : changes) {
    session.Repositories().Add(change.preferences ? RepositoryKind::Preferences : RepositoryKind::Settings,
                               change.repository);
  }
  out.flush();
}

bool FollowFor(HostSession& session, std::chrono::milliseconds duration, std::ostream& out,
               const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  for (;;) {
    const auto left = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   deadline - std::chrono::steady_clock::now()),
                               std::chrono::milliseconds(0));
    // A negative descriptor is not waited on: without following, the poll only lets time pass.
    pollfd waited[] = {{session.Frame().ChangeDescriptor(), POLLIN, 0}, {interruption::Descriptor(), POLLIN, 0}};
    const int ready = ::poll(waited, 2, static_cast<int>(left.count()));
    if (interruption::Requested()) throw Interrupted();
    if (ready > 0 && waited[0].revents != 0) {
      ReportSavedElsewhere(session, out);
      if (done && done()) return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

}  // namespace zrkframe::host
