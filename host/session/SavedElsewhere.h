// What other processes saved, as the console shows it: processed from the frame's change
// descriptor and reported in the form of a click's report, under a heading that says where it
// came from.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>

namespace zrkframe::host {

class HostSession;

// Processes what is pending. For each repository whose values changed, a line
// "saved by another process: NAME -> FILE"; then, indented, what changed (values of the known
// repositories, header states). Nothing when nothing changed.
void ReportSavedElsewhere(HostSession& session, std::ostream& out);

// Processes and reports changes as they come until duration has passed, or until done (when
// given) holds after a change; answers whether done held. Without following, it only waits.
// Throws Interrupted as soon as an interruption is requested.
bool FollowFor(HostSession& session, std::chrono::milliseconds duration, std::ostream& out,
               const std::function<bool()>& done = {});

}  // namespace zrkframe::host
