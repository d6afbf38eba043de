/*
 * Works out the effect of an action by comparing readings taken before and after it. The
 * constructor reads the counters and settles the session's header and repository trackers, so that
 * what they noted earlier is not put down to this action. Finish reads the counters again, takes
 * what the trackers gathered and fills the effect with the differences. The header tracker is
 * shared through the session and hands out its changes once, so of two recorders open at the same
 * time the first to finish gets them.
 */
#include "EffectRecorder.h"

#include "HeaderStateTracker.h"
#include "HostSession.h"
#include "RepositoryChangeTracker.h"

#include "ZRK3DViewer.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKFrmLayout.h"
#include "ZRKFrmWindow.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKModuleLoader.h"
#include "ZRKSysLog.h"

#include <algorithm>
#include <map>

namespace zrkframe::host {

namespace {

// The names of the integer arguments each clipping-plane operation records, in their order: a
// trace that reads SetClippingPlaneState(on=1, fromCapture=0, option=0) needs no manual.
const std::vector<const char*>& ArgumentNames(const std::string& operation) {
  // Built on the first call and constant afterwards, so the references returned from it stay valid
  // between calls.
  static const std::map<std::string, std::vector<const char*>, std::less<>> names = {
      {"SetClippingPlaneState", {"on", "fromCapture", "option"}},
      {"SetCaptureClippingState", {"state", "option"}},
      {"UpdateClippingPlaneDisplay", {"fromCapture", "option"}},
  };
  // Static as well, because it is returned by reference for an operation the table lacks;
  // DescribeCall then names every argument by its position.
  static const std::vector<const char*> none;
  const auto found = names.find(operation);
  return found == names.end() ? none : found->second;
}

ServicesCall DescribeCall(const ZRKClippingPlaneCall& call) {
  ServicesCall described;
  described.operation = call.operation;
  const std::vector<const char*>& names = ArgumentNames(call.operation);
  // SetCaptureClippingState with the values 1 and 0 gives state=1 and option=0; a third value
  // would be called argument3.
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

// Counts for the current window's viewer alone. Without a layout, a window or a viewer of this
// class the count is 0, so it can fall between two readings when the current window changes.
int ViewerRemovals() {
  const ZRKFrmLayout* layout = ZRKFrmLayout::GetCurrentLayout();
  const ZRKFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  const ZRK3DViewer* viewer = window ? ZRKSysDynamicCast<ZRK3DViewer>(window->GetViewer()) : nullptr;
  return viewer ? viewer->GetRemoveClippingPlaneCount() : 0;
}

unsigned long long LogLinesSoFar() { return ZRKSysLog::Logged(); }

}  // namespace

EffectRecorder::EffectRecorder(HostSession& session, Saves saves)
    : session_(session), saves_(saves), before_(Take()) {
  session_.HeaderStates().Settle();
  session_.RepositoryChanges().Settle();
}

EffectRecorder::Counts EffectRecorder::Take() {
  Counts counts;
  counts.modules = ZRKModuleLoader::LoadedModules();
  counts.clippingPlaneCalls = ZRKAnnotationSession::ClippingPlaneCallCount();
  counts.viewerRemovals = ViewerRemovals();
  counts.navAddinAvailable = ZRKAnnotationSession::PutHeadersAvailableCalls();
  counts.navAddinUnavailable = ZRKAnnotationSession::PutHeadersUnavailableCalls();
  counts.logLines = LogLinesSoFar();
  return counts;
}

// Meant to be called once per recorder: a second call would add the modules, service calls and log
// lines again, while the header changes have already been handed out.
void EffectRecorder::Finish(Effect& effect) const {
  const Counts after = Take();

  // Compared by name and in one direction only: a module that has left the loader's list since is
  // not reported.
  for (const std::string& module : after.modules) {
    if (std::find(before_.modules.begin(), before_.modules.end(), module) == before_.modules.end())
      effect.modulesLoaded.push_back(module);
  }

  // Assigned, so repository changes already in the effect are replaced, unlike the lists filled
  // with push_back, which grow.
  effect.repositories =
      session_.RepositoryChanges().TakeChanges(session_.Repositories(), saves_ == Saves::ByThisProcess);

  const auto& calls = ZRKAnnotationSession::ClippingPlaneCalls();
  // The record may have been cleared meanwhile; then every call counted is new.
  const long long made = after.clippingPlaneCalls >= before_.clippingPlaneCalls
                             ? after.clippingPlaneCalls - before_.clippingPlaneCalls
                             : after.clippingPlaneCalls;
  // The calls wanted are the last ones in the record, and the minimum keeps the subtraction from
  // wrapping below zero. With 10 calls held and 3 made, first is 7; with 2 held and 3 made, it is
  // 0.
  const std::size_t first = calls.size() - std::min(calls.size(), static_cast<std::size_t>(made));
  for (std::size_t i = first; i < calls.size(); ++i) effect.servicesCalls.push_back(DescribeCall(calls[i]));

  // A count that fell gives 0, not a negative number: 5 before and 2 after is reported as no
  // removal.
  effect.clippingPlanesRemoved = std::max(0, after.viewerRemovals - before_.viewerRemovals);
  effect.navAddinMadeAvailable = std::max(0, after.navAddinAvailable - before_.navAddinAvailable);
  effect.navAddinMadeUnavailable = std::max(0, after.navAddinUnavailable - before_.navAddinUnavailable);

  HeaderStateTracker::Changes changes = session_.HeaderStates().TakeChanges();
  for (const HeaderStateTracker::Change& change : changes.changed)
    effect.headersChanged.push_back({change.header->GetID().str(), change.before, change.now});
  // A header listed since the start has no earlier state to compare with, so its class and present
  // state are recorded instead.
  for (ZRKCommandHeader* header : changes.listed)
    effect.headersListed.push_back({header->GetID().str(), header->IsA(), ReadState(*header)});
  effect.headersGone = std::move(changes.gone);

  // The log keeps its last lines only: those beyond what it had logged before are new (a log
  // cleared meanwhile counts from nothing).
  const unsigned long long logged =
      after.logLines >= before_.logLines ? after.logLines - before_.logLines : after.logLines;
  if (logged > 0) {
    for (ZRKLogEntry& entry : ZRKSysLog::Newest(static_cast<std::size_t>(logged))) {
      while (!entry.message.empty() && entry.message.back() == '\n') entry.message.pop_back();
      // Trailing line breaks are gone by now, so a message made of nothing else is recorded as an
      // empty one.
      effect.log.push_back({entry.kind == ZRKLogKind::Abend, std::move(entry.message)});
    }
  }
}

}  // namespace zrkframe::host
