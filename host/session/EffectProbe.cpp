/*
 * Tells what an action changed by comparing two snapshots: one taken when the probe is
 * constructed, the other when Report is called. The probe must therefore be made before the action
 * and asked after it. Modules, repository values and files, clipping-plane calls and viewer and
 * add-in counters are compared from the snapshots, while header changes come from the session's
 * tracker, settled at construction. Report prints one difference after another and throws
 * ConsoleError at the end if a save failed meanwhile.
 */
#include "EffectProbe.h"

#include "ConsoleError.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "RepositoryContent.h"

#include "ZRK3DViewer.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKFrmLayout.h"
#include "ZRKFrmWindow.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKModuleLoader.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace zrkframe::host {

namespace {

// What stands at path, by lstat: nothing is opened, so that a FIFO or device someone left there
// cannot block the console, and a large file costs nothing to watch. A save replaces the file,
// which gives it another inode and change time.
std::optional<EffectProbe::FileIdentity> IdentityAt(const std::string& path) {
  struct stat status {};
  if (path.empty() || ::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return EffectProbe::FileIdentity{status.st_dev, status.st_ino, status.st_size,
                                   status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                                   status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// The names of the integer arguments each clipping-plane operation records, in their order: a
// trace that reads SetClippingPlaneState(on=1, fromCapture=0, option=0) needs no manual.
const std::vector<const char*>& ArgumentNames(const std::string& operation) {
  static const std::map<std::string, std::vector<const char*>, std::less<>> names = {
      {"SetClippingPlaneState", {"on", "fromCapture", "option"}},
      {"SetCaptureClippingState", {"state", "option"}},
      {"UpdateClippingPlaneDisplay", {"fromCapture", "option"}},
  };
  // Static, because the function returns a reference; an operation missing from the table gets
  // this empty list, and DescribeCall then falls back to positions.
  static const std::vector<const char*> none;
  const auto found = names.find(operation);
  return found == names.end() ? none : found->second;
}

// Writes a call as one line, followed by a second only if objects were handed over. Values 1 and 0
// of SetCaptureClippingState on capture C give "SetCaptureClippingState(state=1, option=0)" and
// below it "with capture 'C'". A third value would read "argument3=".
std::string DescribeCall(const ZRKClippingPlaneCall& call) {
  const std::vector<const char*>& names = ArgumentNames(call.operation);
  std::string text = call.operation + "(";
  for (std::size_t i = 0; i < call.values.size(); ++i) {
    if (i) text += ", ";
    // An argument the table does not know is shown by its position.
    text += i < names.size() ? names[i] : "argument" + std::to_string(i + 1);
    text += '=';
    text += std::to_string(call.values[i]);
  }
  text += ")";
  // What the call was handed goes on a line of its own, so that a trace fits a narrow terminal.
  std::vector<std::string> handed;
  if (call.set) handed.push_back("set '" + call.set->GetSetName().str() + "'");
  if (call.capture) handed.push_back("capture '" + call.capture->GetCaptureName().str() + "'");
  if (call.hadTransformation) handed.emplace_back("a transformation");
  if (call.hadPath) handed.emplace_back("a path");
  for (std::size_t i = 0; i < handed.size(); ++i) text += (i ? ", " : "\n    with ") + handed[i];
  return text;
}

// Counts for the current window's viewer only. A missing layout or window, or a viewer of another
// class, counts as 0.
int ViewerRemovals() {
  const ZRKFrmLayout* layout = ZRKFrmLayout::GetCurrentLayout();
  const ZRKFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  const ZRK3DViewer* viewer = window ? ZRKSysDynamicCast<ZRK3DViewer>(window->GetViewer()) : nullptr;
  return viewer ? viewer->GetRemoveClippingPlaneCount() : 0;
}

// A template because settings and preferences are opened as different classes. A null repository
// leaves the snapshot as the caller made it: no values, no path and no failed saves.
template <class Repository>
void FillFrom(Repository* repository, EffectProbe::RepositorySnapshot& snapshot) {
  if (!repository) return;
  snapshot.filePath = repository->GetFilePath();
  for (auto& [key, stored] : repository->Entries()) snapshot.values[key] = stored;
  snapshot.failedSaves = repository->FailedSaves();
  snapshot.saveFailure = repository->LastSaveFailure();
}

}  // namespace

// Take reads session_ while before_ is being initialised, so session_ has to stay declared ahead
// of before_ in the class.
EffectProbe::EffectProbe(HostSession& session, Saves saves) : session_(session), saves_(saves), before_(Take()) {
  // The clock file times are stamped with, so that a file written after this reads as later.
  ::clock_gettime(CLOCK_REALTIME_COARSE, &started_);
  session_.HeaderStates().Settle();
}

// Pairs compare seconds first and nanoseconds only on a tie: with a start at 100 s 500 ns, a file
// of 100 s 400 ns is older and one of 101 s 0 ns newer. An equal time counts as written since,
// because the coarse clock can give the same stamp to both. A missing file was not written.
bool EffectProbe::WrittenSinceStart(const std::optional<FileIdentity>& file) const {
  return file && std::make_pair(file->modifiedSeconds, file->modifiedNanoseconds) >=
                     std::make_pair(static_cast<long long>(started_.tv_sec), static_cast<long long>(started_.tv_nsec));
}

EffectProbe::Snapshot EffectProbe::Take() const {
  Snapshot snapshot;
  snapshot.modules = ZRKModuleLoader::LoadedModules();
  for (const RepositoryName& name : session_.Repositories().All()) {
    RepositorySnapshot repository{name, {}, {}, {}, 0, {}};
    WithRepository(name, [&](auto* opened) { FillFrom(opened, repository); });
    // Has to follow FillFrom, which supplies the path; a repository that could not be opened keeps
    // an empty path and so gets no file identity.
    repository.file = IdentityAt(repository.filePath);
    snapshot.repositories.push_back(std::move(repository));
  }
  snapshot.clippingPlaneCalls = ZRKAnnotationSession::ClippingPlaneCallCount();
  snapshot.viewerRemovals = ViewerRemovals();
  snapshot.navAddinAvailable = ZRKAnnotationSession::PutHeadersAvailableCalls();
  snapshot.navAddinUnavailable = ZRKAnnotationSession::PutHeadersUnavailableCalls();
  return snapshot;
}

// Prints the changes in a fixed order and only collects the failed saves on the way, so that a
// failure does not hide the rest of the report.
void EffectProbe::Report(std::ostream& out) const {
  const Snapshot after = Take();
  std::vector<std::string> unsaved;

  for (const std::string& module : after.modules) {
    // Only modules gained are told; one that was unloaded gives no line here.
    if (std::find(before_.modules.begin(), before_.modules.end(), module) == before_.modules.end()) {
      out << "  module loaded: " << module << '\n';
    }
  }

  for (const RepositorySnapshot& repository : after.repositories) {
    const auto earlier = std::find_if(
        before_.repositories.begin(), before_.repositories.end(), [&](const RepositorySnapshot& candidate) {
          return candidate.name.kind == repository.name.kind && candidate.name.name == repository.name.name;
        });
    // A repository opened during the action: its file, if written since, was saved by it.
    const RepositorySnapshot unknownBefore{
        repository.name, {}, {}, WrittenSinceStart(repository.file) ? std::nullopt : repository.file, 0, {}};
    if (ReportRepository(earlier != before_.repositories.end() ? *earlier : unknownBefore, repository, out)) {
      unsaved.push_back(repository.name.name);
    }
  }

  const auto& calls = ZRKAnnotationSession::ClippingPlaneCalls();
  // The record may have been cleared meanwhile; then every call counted is new.
  const long long made = after.clippingPlaneCalls >= before_.clippingPlaneCalls
                             ? after.clippingPlaneCalls - before_.clippingPlaneCalls
                             : after.clippingPlaneCalls;
  // The new calls are the last ones in the list. With counts of 5 before and 7 after, 2 were made,
  // and a list of 7 is printed from index 5. The min keeps the subtraction from wrapping round
  // when the list holds fewer calls than were counted.
  const std::size_t first = calls.size() - std::min(calls.size(), static_cast<std::size_t>(made));
  for (std::size_t i = first; i < calls.size(); ++i)
    out << "  services called: " << DescribeCall(calls[i]) << '\n';

  // One line for each removal counted since; a count that stayed equal or dropped prints nothing.
  for (int i = before_.viewerRemovals; i < after.viewerRemovals; ++i)
    out << "  viewer: clipping plane removed\n";
  for (int i = before_.navAddinAvailable; i < after.navAddinAvailable; ++i) {
    out << "  navigation add-in: headers made available\n";
  }
  for (int i = before_.navAddinUnavailable; i < after.navAddinUnavailable; ++i) {
    out << "  navigation add-in: headers made unavailable\n";
  }

  for (const HeaderStateTracker::Change& change : session_.HeaderStates().TakeChanges()) {
    out << "  header " << change.header->GetID().str() << ": " << DescribeState(change.before) << " -> "
        << DescribeState(change.now) << '\n';
  }

  if (!unsaved.empty()) {
    std::string names;
    for (const std::string& name : unsaved) names += (names.empty() ? "" : ", ") + name;
    // Flushed before throwing, so that the report is out before the error is shown.
    out.flush();
    throw ConsoleError("not saved: " + names + "; kept in memory, saved again at quit");
  }
}

// Goes through the keys of both snapshots in sorted order. With A and B before, and a changed B
// and a new C after, it prints A as removed, B with its old value and C as "was unset"; unchanged
// keys give no line. Returns true if a save failed in between.
bool EffectProbe::ReportRepository(const RepositorySnapshot& before, const RepositorySnapshot& after,
                                   std::ostream& out) const {
  const char* what = after.name.kind == RepositoryKind::Settings ? "setting" : "preference";
  std::set<std::string> keys;
  for (const auto& [key, values] : before.values) keys.insert(key);
  for (const auto& [key, values] : after.values) keys.insert(key);
  for (const std::string& key : keys) {
    const auto old = before.values.find(key);
    const auto now = after.values.find(key);
    if (now == after.values.end()) {
      out << "  " << what << " removed: " << after.name.name << ' ' << key << '\n';
    } else if (old == before.values.end() || old->second != now->second) {
      const std::string was = old == before.values.end() ? "unset" : ValuesText(old->second);
      out << "  " << what << " written: " << after.name.name << ' ' << key << " = " << ValuesText(now->second)
          << " (was " << was << ")\n";
    }
  }
  // The file's identity is compared, not the values, so a save that rewrote the same values is
  // told as well. A file that has disappeared is not.
  if (saves_ == Saves::Reported && after.file && after.file != before.file)
    out << "  saved: " << after.name.name << " -> " << session_.ShownPath(after.filePath) << '\n';
  // The count is compared and not the message, since a second failure may carry the same text as
  // the first.
  const bool saveFailed = after.failedSaves > before.failedSaves;
  if (saveFailed) out << "  save failed: " << after.saveFailure << '\n';
  return saveFailed;
}

}  // namespace zrkframe::host
