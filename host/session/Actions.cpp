/*
 * Carries out what the host is asked to do, from constructing and clicking headers to switching
 * modes, loading modules and following saves. Each function here that returns an Effect goes
 * through Recorded, which makes a recorder, runs the action as a lambda that fills the Effect, and
 * lets the recorder finish it. Failures become exceptions, and one thrown by the action leaves the
 * caller with no Effect at all. Names are therefore mostly looked up before Recorded is entered,
 * so that a wrong one fails before anything is changed. FollowFor adds the waiting: it calls
 * FollowSaves whenever the frame's change descriptor wakes it.
 */
#include "Actions.h"

#include "ContextMenu.h"
#include "EffectRecorder.h"
#include "HostNames.h"
#include "HostSession.h"
#include "Interruption.h"
#include "Lookup.h"
#include "MenuItems.h"
#include "SessionError.h"
#include "Suggestion.h"
#include "WorkbenchSwitching.h"

#include "ZRKAnnotationSession.h"
#include "ZRKCmdContainer.h"
#include "ZRKCmdRep.h"
#include "ZRKCommand.h"
#include "ZRKContextMenuContribution.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKFrame.h"
#include "ZRKFrmEditor.h"
#include "ZRKModuleLoader.h"
#include "ZRKPathElement.h"
#include "ZRKRecord.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSClippingPlaneHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKTPSNavAddinCheckHeader.h"

#include <poll.h>

#include <algorithm>

namespace zrkframe::host {

namespace {

// Headers a workbench constructs take no mode flags of their own here.
constexpr unsigned int kWorkbenchHeaderFlags = 0;
// Goes only into the binding that the effect reports; the check headers' constructors below are
// not given it.
constexpr const char* kCheckRepository = "ZRKTPSCheckHdr";

// Runs act between the recorder's two looks at the world; act fills what the action was.
template <class Act>
Effect Recorded(HostSession& session, Action action, Act act,
                EffectRecorder::Saves saves = EffectRecorder::Saves::ByThisProcess) {
  Effect effect;
  effect.action = action;
  // Must exist before act runs, or there would be no earlier state to compare with. If act throws,
  // Finish is skipped and the half-filled effect is lost.
  const EffectRecorder recorder(session, saves);
  act(effect);
  recorder.Finish(effect);
  return effect;
}

HeaderSummary Summary(ZRKCommandHeader& header) {
  return {header.GetID().str(), header.IsA(), ReadState(header)};
}

// Runs construct inside Recorded, so that whatever the header's constructor itself changes counts
// as part of the action. A null header becomes a SessionError naming className. The lambda runs
// once, which is why binding can be moved out of it.
template <class Construct>
Effect Constructed(HostSession& session, const char* className, HeaderBinding binding, Construct construct) {
  return Recorded(session, Action::Construct, [&](Effect& effect) {
    ZRKCommandHeader* header = construct();
    if (!header) throw SessionError(std::string("cannot construct a ") + className);
    effect.constructed = Summary(*header);
    effect.subject = header->GetID().str();
    effect.subjectClass = header->IsA();
    effect.binding = std::move(binding);
  });
}

// The path from the part to object: "no path to 'X'" when there is none.
ZRKPathElement& PathTo(HostSession& session, const std::string& object) {
  // Called only for its check, as the result is dropped: an unknown object then fails with its own
  // error, not with the one for a missing path.
  FindObject(session.Part(), object);
  ZRKPathElement* path = session.Part().PathTo(object);
  if (!path) throw SessionError("no path to '" + object + "'");
  return *path;
}

// Makes object the current path of the current editor. The editor is checked before the path is
// fetched, so that this failure leaves no path to release; the reference that PathTo returned is
// given back once the editor has been handed the path.
void MakeCurrent(HostSession& session, const std::string& object, Effect& effect) {
  ZRKFrmEditor* editor = ZRKFrmEditor::GetCurrentEditor();
  if (!editor) throw SessionError("no editor is open");
  ZRKPathElement& path = PathTo(session, object);
  editor->SetCurrentPath(path);
  path.Release();
  effect.madeCurrent = object;
}

// The contributions come last in the menu, in their order.
void MarkContributions(const std::vector<ZRKContextMenuExtension::Contribution>& contributions,
                       std::vector<MenuItem>& items) {
  // Both lists are walked from the back, because only the distance from the end is known. With
  // five items and contributions A and B, the fifth item is marked B and the fourth A; the three
  // before them stay unmarked. The walk stops at the shorter list.
  auto item = items.rbegin();
  for (auto contribution = contributions.rbegin();
       contribution != contributions.rend() && item != items.rend(); ++contribution, ++item)
    item->contribution = MenuContribution{contribution->name, contribution->module};
}

// A contribution's entry acts on the object whose menu was filled; a header that is no
// contribution's, or one clicked with no menu filled, is a plain click.
std::optional<MenuContribution> ContributionStarting(const ZRKCommandHeader& header) {
  // Without this check, a contributed header clicked outside a menu would be reported as the
  // contribution's entry. When a menu object is set, the first contribution with the header's ID
  // wins.
  if (!ZRKContextMenuExtension::MenuObject()) return std::nullopt;
  for (const ZRKContextMenuExtension::Contribution& contribution : ZRKContextMenuExtension::All())
    if (contribution.headerId == header.GetID().str())
      return MenuContribution{contribution.name, contribution.module};
  return std::nullopt;
}

// Shared by Click and RunMenuEntry, inside their recording. The subject, its class and the
// contribution are filled in before starting is called, so that the callback can already tell what
// is about to run. The command's name can only follow the click, and stays unset when the click
// returns no command.
void ClickInto(HostSession& session, ZRKCommandHeader& header, const Starting& starting, Effect& effect) {
  effect.subject = header.GetID().str();
  effect.subjectClass = header.IsA();
  effect.contribution = ContributionStarting(header);
  if (starting) starting(effect);
  if (const ZRKCommand* command = session.Frame().Click(&header))
    effect.commandStarted = command->GetName().str();
}

}  // namespace

// The header is looked up before the other overload starts recording, so an ID that is not listed
// leaves no action half done.
Effect Click(HostSession& session, const std::string& id, const Starting& starting) {
  return Click(session, FindListedHeader(id), starting);
}

Effect Click(HostSession& session, ZRKCommandHeader& header, const Starting& starting) {
  return Recorded(session, Action::Click,
                  [&](Effect& effect) { ClickInto(session, header, starting, effect); });
}

// Constructs one of two check headers on the same key: KeepDisplay selects the keep-display class,
// and any other kind the browser class. The boolean is handed over as a state of 1 or 0.
Effect ConstructCheckHeader(HostSession& session, BoundCheckKind kind, const std::string& id,
                            const std::string& key, bool checked) {
  NewHeaderId(id);
  const unsigned char state = checked ? 1 : 0;
  HeaderBinding binding{RepositoryName{RepositoryKind::Settings, kCheckRepository}, key, {}, {}};
  if (kind == BoundCheckKind::KeepDisplay) {
    return Constructed(session, ZRKTPSKeepDisplayCheckHeader::ClassName(), std::move(binding), [&] {
      return new ZRKTPSKeepDisplayCheckHeader(id.c_str(), key.c_str(), state, kWorkbenchHeaderFlags);
    });
  }
  return Constructed(session, ZRKTPSBrowserCheckHeader::ClassName(), std::move(binding), [&] {
    return new ZRKTPSBrowserCheckHeader(id.c_str(), key.c_str(), state, kWorkbenchHeaderFlags);
  });
}

Effect ConstructPreferenceCheckHeader(HostSession& session, const std::string& id,
                                      const std::string& repository, const std::string& key, bool preferences,
                                      int defaultValue) {
  NewHeaderId(id);
  const RepositoryName bound{preferences ? RepositoryKind::Preferences : RepositoryKind::Settings,
                             repository};
  // Added before Constructed makes its recorder, so that the session already knows the repository
  // at the first look. It stays known even if the construction then fails.
  session.Repositories().Add(bound.kind, bound.name);
  return Constructed(session, "ZRKDfuHeaderCheckPreference", {bound, key, {}, {}}, [&] {
    return new ZRKDfuHeaderCheckPreference(id.c_str(), repository.c_str(), key.c_str(), preferences ? 1 : 0,
                                           defaultValue, kWorkbenchHeaderFlags);
  });
}

// The binding is left empty: this header is reported with no repository, key, module or command.
Effect ConstructNavAddinHeader(HostSession& session, const std::string& id) {
  NewHeaderId(id);
  return Constructed(session, "ZRKTPSNavAddinCheckHeader", {},
                     [&] { return new ZRKTPSNavAddinCheckHeader(id.c_str(), "", kWorkbenchHeaderFlags); });
}

// Reports the module and command in the binding, with no repository and an empty key, since this
// header is tied to a command and not to a stored value.
Effect ConstructPlainHeader(HostSession& session, const std::string& id, const std::string& module,
                            const std::string& command) {
  NewHeaderId(id);
  return Constructed(session, "ZRKTPSHeader", {std::nullopt, {}, module, command}, [&] {
    return new ZRKTPSHeader(id.c_str(), module.c_str(), command.c_str(), nullptr, kWorkbenchHeaderFlags);
  });
}

// Checks the header's class and fetches the path before recording. The path's reference is held
// across the call and released right after it. A failure code from the header is handed back in
// effect.result and not thrown, so callers have to look at it.
Effect ClipCapture(HostSession& session, const std::string& id, const std::string& object) {
  auto* header = ZRKSysDynamicCast<ZRKTPSClippingPlaneHeader>(&FindListedHeader(id));
  if (!header) throw SessionError("header '" + id + "' is not a ZRKTPSClippingPlaneHeader");
  ZRKPathElement& path = PathTo(session, object);
  return Recorded(session, Action::ClipCapture, [&](Effect& effect) {
    effect.subject = object;
    effect.result = header->ApplyClippingPlaneToCapture(&path);
    path.Release();
  });
}

Effect BuildToolbar(HostSession& session) {
  return Recorded(session, Action::BuildToolbar, [&](Effect& effect) {
    for (const ZRKCmdRep* button : session.Frame().BuildToolbar()) {
      // A button without a header is left out, so the list may be shorter than the toolbar.
      if (ZRKCommandHeader* header = button->GetHeader()) effect.toolbar.push_back(Summary(*header));
    }
  });
}

// The object is checked before recording starts; a missing editor is only noticed inside, by
// MakeCurrent.
Effect Select(HostSession& session, const std::string& object) {
  FindObject(session.Part(), object);
  return Recorded(session, Action::Select, [&](Effect& effect) {
    effect.subject = object;
    MakeCurrent(session, object, effect);
  });
}

Effect OpenMenu(HostSession& session, const std::string& object) {
  return Recorded(session, Action::OpenMenu, [&](Effect& effect) {
    // The menu lives only as long as this lambda and is released before the recorder finishes, so
    // everything the effect reports of it has to be taken out here. MarkContributions relies on
    // the contributions having been appended after the services' own entries.
    const ContextMenu menu(session, object);
    effect.subject = object;
    effect.result = menu.Result();
    effect.menu = MenuItems(menu.Menu());
    MarkContributions(menu.Contributions(), effect.menu);
  });
}

// Both names are resolved first, so that a wrong header ID does not leave the selection changed.
// The object must be current before the click: commands such as those of ZRKDfcBase run as soon as
// they are created and read the current editor's path. The subject reported is the header; the
// object is in madeCurrent.
Effect RunMenuEntry(HostSession& session, const std::string& object, const std::string& id,
                    const Starting& starting) {
  FindObject(session.Part(), object);
  ZRKCommandHeader& header = FindListedHeader(id);
  return Recorded(session, Action::RunMenuEntry, [&](Effect& effect) {
    MakeCurrent(session, object, effect);
    ClickInto(session, header, starting, effect);
  });
}

Effect CreateClippingHeader(HostSession& session) {
  const HeaderServicesHandle services = session.CreateServices();
  return Recorded(session, Action::CreateClippingHeader, [&](Effect& effect) {
    ZRKCheckHeader* created = nullptr;
    // The answer is kept as it is, and a header is summarised only if one was handed back, so a
    // failure shows in result with constructed left unset.
    effect.result = services->CreateClippingPlaneHeader(&created);
    if (created) effect.constructed = Summary(*created);
  });
}

Modes CurrentModes() {
  return {ZRKAnnotationSession::IsReviewMode(), ZRKAnnotationSession::IsNavAddinMode(),
          ZRKDfuFacetServices::IsRefinementDevActive() != 0};
}

Effect SetMode(HostSession& session, Mode mode, bool on) {
  return Recorded(session, Action::SetMode, [&](Effect& effect) {
    switch (mode) {
      case Mode::Review: ZRKAnnotationSession::SetReviewMode(on); break;
      case Mode::NavAddin: ZRKAnnotationSession::SetNavAddinMode(on); break;
      case Mode::Refinement: ZRKAnnotationSession::SetRefinementDevActive(on); break;
    }
    // Read back and not copied from the arguments, so that the effect tells all three modes as
    // they stand after the switch.
    effect.modes = CurrentModes();
  });
}

Effect SetRecord(HostSession& session, RecordState state) {
  return Recorded(session, Action::SetRecord, [&](Effect& effect) {
    ZRKFrame& frame = session.Frame();
    if (state == RecordState::Off) {
      frame.SetRecordOff();
    } else {
      // Both setters are called, one with true and the other with false. Going from capture to
      // replay thus passes false to the first and true to the second, which turns the old state
      // off before the new one is turned on.
      frame.SetRecordCapture(state == RecordState::Capture);
      frame.SetRecordReplay(state == RecordState::Replay);
    }
    effect.subject = CurrentRecordState();
  });
}

// No main record means off, and a record that is not capturing is reported as replay. SetRecord
// uses this to report the state reached, not the one asked for.
std::string CurrentRecordState() {
  const ZRKRecord* record = ZRKRecord::GetMain();
  return !record ? "off" : record->IsCapture() ? "capture" : "replay";
}

Effect SelectWorkbench(HostSession& session, const std::string& name) {
  return Recorded(session, Action::SelectWorkbench, [&](Effect& effect) {
    // Comes before SetWorkbench, which needs the workbench's declaration, and inside the
    // recording, so that a module loaded on the way shows up in the effect.
    LoadModuleDeclaringWorkbench(session, name);
    session.Frame().SetWorkbench(name.c_str());
    effect.subject = name;
  });
}

Effect SelectWorkshop(HostSession& session, const std::string& name) {
  return Recorded(session, Action::SelectWorkshop, [&](Effect& effect) {
    session.Frame().SetWorkshop(name.c_str());
    effect.subject = name;
  });
}

Effect LoadModule(HostSession& session, const std::string& name) {
  return Recorded(session, Action::LoadModule, [&](Effect& effect) {
    // Asked before loading, since afterwards the answer would be yes in either case.
    effect.alreadyLoaded = ZRKModuleLoader::IsLoaded(name.c_str());
    try {
      session.LoadModule(name.c_str());
    } catch (const SessionError& error) {
      // The loader's message is kept and a suggestion drawn from the known module names is
      // appended to it.
      throw SessionError(error.what() + Suggestion(name, ModuleNames()));
    }
    effect.subject = name;
    effect.modulePath = ZRKModuleLoader::PathOf(name.c_str());
  });
}

// A name that is invalid or not loaded is refused before recording. The loader itself can still
// refuse a loaded module, which fails inside the recording.
Effect UnloadModule(HostSession& session, const std::string& name) {
  if (!ZRKModuleLoader::IsValidName(name.c_str()) || !ZRKModuleLoader::IsLoaded(name.c_str()))
    throw SessionError("module '" + name + "' is not loaded");
  return Recorded(session, Action::UnloadModule, [&](Effect& effect) {
    if (FAILED(ZRKModuleLoader::Unload(name.c_str())))
      throw SessionError("cannot unload module '" + name + "'");
    effect.subject = name;
  });
}

Effect SaveUnsaved(HostSession& session) {
  return Recorded(session, Action::SaveUnsaved, [&](Effect&) {
    std::vector<std::string> failures;
    // Each failure is told by its repository's effect; only a list that could not be made is not.
    if (session.Frame().SaveUnsavedRepositories(failures) == E_OUTOFMEMORY)
      throw SessionError("out of memory");
  });
}

// Takes in the changes that other processes saved. Saves::ByAnother tells the recorder that the
// saves it sees are not this process's own.
Effect FollowSaves(HostSession& session) {
  Effect effect = Recorded(
      session, Action::FollowSaves,
      [&](Effect& followed) {
        for (const ZRKFrame::FollowedChange& change : session.Frame().ProcessPendingChanges()) {
          const RepositoryKind kind =
              change.preferences ? RepositoryKind::Preferences : RepositoryKind::Settings;
          followed.savedElsewhere.push_back({{kind, change.repository}, change.filePath});
        }
      },
      EffectRecorder::Saves::ByAnother);
  // Known from now on, so that later effects tell their values too.
  for (const SavedElsewhere& saved : effect.savedElsewhere)
    session.Repositories().Add(saved.repository.kind, saved.repository.name);
  return effect;
}

// Shows saves made elsewhere until the time is up, giving false, or until done answers true after
// a wake-up, giving true. An interruption leaves by throwing Interrupted. A duration of 0 still
// polls once, so changes already waiting are handled before it returns.
bool FollowFor(HostSession& session, std::chrono::milliseconds duration,
               const std::function<void(const Effect&)>& show, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  for (;;) {
    // Clamped at zero because poll takes a negative timeout as an endless wait. The count is cut
    // to whole milliseconds, so with 0.4 ms left the poll returns at once and the loop turns until
    // the deadline.
    const auto left = std::max(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()),
        std::chrono::milliseconds(0));
    // A negative descriptor is not waited on: without following, the poll only lets time pass.
    pollfd waited[] = {{session.Frame().ChangeDescriptor(), POLLIN, 0},
                       {interruption::Descriptor(), POLLIN, 0}};
    const int ready = ::poll(waited, 2, static_cast<int>(left.count()));
    // Checked whatever poll returned: a signal can make it fail with -1, and then ready says
    // nothing about the descriptors. Without a request, such a failure just leads to another round
    // with the time left.
    if (interruption::Requested()) throw Interrupted();
    if (ready > 0 && waited[0].revents != 0) {
      const Effect effect = FollowSaves(session);
      if (!effect.savedElsewhere.empty()) show(effect);
      if (done && done()) return true;
    }
    // Tested after the changes are handled, so that one arriving just before the deadline is still
    // shown.
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

}  // namespace zrkframe::host
