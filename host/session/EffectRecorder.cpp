#include "EffectRecorder.h"

#include "HeaderStateTracker.h"
#include "HostSession.h"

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
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>

namespace zrkframe::host {

namespace {

// What stands at path, by lstat: nothing is opened, so that a FIFO or device someone left there
// cannot block the host, and a large file costs nothing to watch. A save replaces the file,
// which gives it another inode and change time.
std::optional<EffectRecorder::FileIdentity> IdentityAt(const std::string& path) {
  struct stat status {};
  if (path.empty() || ::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return EffectRecorder::FileIdentity{status.st_dev, status.st_ino, status.st_size,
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
  static const std::vector<const char*> none;
  const auto found = names.find(operation);
  return found == names.end() ? none : found->second;
}

ServicesCall DescribeCall(const ZRKClippingPlaneCall& call) {
  ServicesCall described;
  described.operation = call.operation;
  const std::vector<const char*>& names = ArgumentNames(call.operation);
  for (std::size_t i = 0; i < call.values.size(); ++i) {
    // An argument the table does not know is named by its position.
    described.arguments.emplace_back(i < names.size() ? names[i] : "argument" + std::to_string(i + 1),
                                     call.values[i]);
  }
  if (call.set) described.set = call.set->GetSetName().str();
  if (call.capture) described.capture = call.capture->GetCaptureName().str();
  described.transformation = call.hadTransformation;
  described.path = call.hadPath;
  return described;
}

int ViewerRemovals() {
  const ZRKFrmLayout* layout = ZRKFrmLayout::GetCurrentLayout();
  const ZRKFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  const ZRK3DViewer* viewer = window ? ZRKSysDynamicCast<ZRK3DViewer>(window->GetViewer()) : nullptr;
  return viewer ? viewer->GetRemoveClippingPlaneCount() : 0;
}

unsigned long long LogLinesSoFar() { return ZRKSysLog::DroppedEntries() + ZRKSysLog::Entries().size(); }

template <class Repository>
void FillFrom(Repository* repository, EffectRecorder::RepositorySnapshot& snapshot) {
  if (!repository) return;
  snapshot.filePath = repository->GetFilePath();
  for (auto& [key, stored] : repository->Entries()) snapshot.values[key] = stored;
  snapshot.failedSaves = repository->FailedSaves();
  snapshot.saveFailure = repository->LastSaveFailure();
}

}  // namespace

EffectRecorder::EffectRecorder(HostSession& session, Saves saves)
    : session_(session), saves_(saves), before_(Take()) {
  // The clock file times are stamped with, so that a file written after this reads as later.
  ::clock_gettime(CLOCK_REALTIME_COARSE, &started_);
  session_.HeaderStates().Settle();
}

bool EffectRecorder::WrittenSinceStart(const std::optional<FileIdentity>& file) const {
  return file && std::make_pair(file->modifiedSeconds, file->modifiedNanoseconds) >=
                     std::make_pair(static_cast<long long>(started_.tv_sec), static_cast<long long>(started_.tv_nsec));
}

EffectRecorder::Snapshot EffectRecorder::Take() const {
  Snapshot snapshot;
  snapshot.modules = ZRKModuleLoader::LoadedModules();
  for (const RepositoryName& name : session_.Repositories().All()) {
    RepositorySnapshot repository{name, {}, {}, {}, 0, {}};
    WithRepository(name, [&](auto* opened) { FillFrom(opened, repository); });
    repository.file = IdentityAt(repository.filePath);
    snapshot.repositories.push_back(std::move(repository));
  }
  snapshot.clippingPlaneCalls = ZRKAnnotationSession::ClippingPlaneCallCount();
  snapshot.viewerRemovals = ViewerRemovals();
  snapshot.navAddinAvailable = ZRKAnnotationSession::PutHeadersAvailableCalls();
  snapshot.navAddinUnavailable = ZRKAnnotationSession::PutHeadersUnavailableCalls();
  snapshot.logLines = LogLinesSoFar();
  return snapshot;
}

void EffectRecorder::Finish(Effect& effect) const {
  const Snapshot after = Take();

  for (const std::string& module : after.modules) {
    if (std::find(before_.modules.begin(), before_.modules.end(), module) == before_.modules.end())
      effect.modulesLoaded.push_back(module);
  }

  for (const RepositorySnapshot& repository : after.repositories) {
    const auto earlier = std::find_if(
        before_.repositories.begin(), before_.repositories.end(), [&](const RepositorySnapshot& candidate) {
          return candidate.name.kind == repository.name.kind && candidate.name.name == repository.name.name;
        });
    // A repository opened during the action: its file, if written since, was saved by it.
    const RepositorySnapshot unknownBefore{
        repository.name, {}, {}, WrittenSinceStart(repository.file) ? std::nullopt : repository.file, 0, {}};
    if (auto changed = Compare(earlier != before_.repositories.end() ? *earlier : unknownBefore, repository))
      effect.repositories.push_back(std::move(*changed));
  }

  const auto& calls = ZRKAnnotationSession::ClippingPlaneCalls();
  // The record may have been cleared meanwhile; then every call counted is new.
  const long long made = after.clippingPlaneCalls >= before_.clippingPlaneCalls
                             ? after.clippingPlaneCalls - before_.clippingPlaneCalls
                             : after.clippingPlaneCalls;
  const std::size_t first = calls.size() - std::min(calls.size(), static_cast<std::size_t>(made));
  for (std::size_t i = first; i < calls.size(); ++i) effect.servicesCalls.push_back(DescribeCall(calls[i]));

  effect.clippingPlanesRemoved = std::max(0, after.viewerRemovals - before_.viewerRemovals);
  effect.navAddinMadeAvailable = std::max(0, after.navAddinAvailable - before_.navAddinAvailable);
  effect.navAddinMadeUnavailable = std::max(0, after.navAddinUnavailable - before_.navAddinUnavailable);

  HeaderStateTracker::Changes changes = session_.HeaderStates().TakeChanges();
  for (const HeaderStateTracker::Change& change : changes.changed)
    effect.headersChanged.push_back({change.header->GetID().str(), change.before, change.now});
  for (ZRKCommandHeader* header : changes.listed)
    effect.headersListed.push_back({header->GetID().str(), header->IsA(), ReadState(*header)});
  effect.headersGone = std::move(changes.gone);

  // The log keeps its last lines only: those beyond what it held before are new.
  const std::vector<ZRKLogEntry> entries = ZRKSysLog::Entries();
  const unsigned long long logged = after.logLines >= before_.logLines ? after.logLines - before_.logLines : 0;
  const std::size_t fresh = static_cast<std::size_t>(std::min<unsigned long long>(logged, entries.size()));
  for (std::size_t i = entries.size() - fresh; i < entries.size(); ++i) {
    std::string message = entries[i].message;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    effect.log.push_back({entries[i].kind == ZRKLogKind::Abend, std::move(message)});
  }
}

std::optional<RepositoryEffect> EffectRecorder::Compare(const RepositorySnapshot& before,
                                                        const RepositorySnapshot& after) const {
  RepositoryEffect changed{after.name, after.filePath, {}, false, std::nullopt};
  std::set<std::string> keys;
  for (const auto& [key, values] : before.values) keys.insert(key);
  for (const auto& [key, values] : after.values) keys.insert(key);
  for (const std::string& key : keys) {
    const auto old = before.values.find(key);
    const auto now = after.values.find(key);
    if (now != after.values.end() && old != before.values.end() && old->second == now->second) continue;
    KeyChange change{key, std::nullopt, std::nullopt};
    if (old != before.values.end()) change.before = old->second;
    if (now != after.values.end()) change.now = now->second;
    changed.keys.push_back(std::move(change));
  }
  changed.saved = saves_ == Saves::ByThisProcess && after.file && after.file != before.file;
  if (after.failedSaves > before.failedSaves) changed.saveFailure = after.saveFailure;
  if (changed.keys.empty() && !changed.saved && !changed.saveFailure) return std::nullopt;
  return changed;
}

}  // namespace zrkframe::host
