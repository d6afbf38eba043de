// The actions a host offers its user, each answering what it did as an effect. The console parses
// a line into one of them and renders the effect; the window calls them from its buttons, menus
// and dialogs. None prints.
//
// An action that names something that is not there (an unknown header ID or object, an invalid
// module name) throws SessionError and has done nothing. A save that fails during an action is
// no error of the action: the effect tells it, with the reason (RepositoryEffect::saveFailure).
#pragma once

#include "Effect.h"

#include <chrono>
#include <functional>
#include <string>

class ZRKCommandHeader;

namespace zrkframe::host {

class HostSession;

// Called, when given, once an action has found what it names and just before it acts, with what
// the action is about filled in: a host that shows the action first keeps it before what the
// commands started print themselves.
using Starting = std::function<void(const Effect& starting)>;

// A click as the user makes it on the header's button or menu entry.
Effect Click(HostSession& session, const std::string& id, const Starting& starting = {});
Effect Click(HostSession& session, ZRKCommandHeader& header, const Starting& starting = {});

// Constructing the module's exported headers as a workbench does; the header list owns each one.
enum class BoundCheckKind { Browser, KeepDisplay };
Effect ConstructCheckHeader(HostSession& session, BoundCheckKind kind, const std::string& id,
                            const std::string& key, bool checked);
// In the preference repository of that name when preferences, else in the settings repository.
Effect ConstructPreferenceCheckHeader(HostSession& session, const std::string& id,
                                      const std::string& repository, const std::string& key, bool preferences,
                                      int defaultValue);
Effect ConstructNavAddinHeader(HostSession& session, const std::string& id);
Effect ConstructPlainHeader(HostSession& session, const std::string& id, const std::string& module,
                            const std::string& command);

// Hands the path of object to the clipping-plane header id, as the browser does when a capture
// becomes current.
Effect ClipCapture(HostSession& session, const std::string& id, const std::string& object);
// Builds every listed header's toolbar button (CreateToolbarRep).
Effect BuildToolbar(HostSession& session);

// Makes object the editor's current object.
Effect Select(HostSession& session, const std::string& object);
// Fills the contextual menu of object, as a right click on it does; effect.menu holds its items.
Effect OpenMenu(HostSession& session, const std::string& object);
// Runs the entry of object's contextual menu that starts header id: object becomes current first,
// so that the entry acts on the object it was chosen on.
Effect RunMenuEntry(HostSession& session, const std::string& object, const std::string& id,
                    const Starting& starting = {});
// The clipping-plane header for the modes and workshop of the moment
// (CreateClippingPlaneHeader); the annotation browser asks again whenever they change.
Effect CreateClippingHeader(HostSession& session);

enum class Mode { Review, NavAddin, Refinement };
Effect SetMode(HostSession& session, Mode mode, bool on);
Modes CurrentModes();
// The record facility: capture, replay or neither; effect.subject names the state it is in then.
enum class RecordState { Off, Capture, Replay };
Effect SetRecord(HostSession& session, RecordState state);
// "off", "capture" or "replay".
std::string CurrentRecordState();
Effect SelectWorkbench(HostSession& session, const std::string& name);
Effect SelectWorkshop(HostSession& session, const std::string& name);

Effect LoadModule(HostSession& session, const std::string& name);
// Throws SessionError when the module is not loaded or cannot be unloaded (the loader has logged
// why it stays).
Effect UnloadModule(HostSession& session, const std::string& name);

// Saves every repository with unsaved changes, as before quitting: each one that cannot be saved
// is in effect.repositories with its saveFailure.
Effect SaveUnsaved(HostSession& session);

// Takes in what other processes saved (never waits): effect.savedElsewhere names the files,
// the rest what changed here. Empty when nothing was pending.
Effect FollowSaves(HostSession& session);
// Follows saves as they come until duration has passed, or until done (when given) holds after
// one; each is handed to show. Answers whether done held. Without following, it only waits.
// Throws Interrupted as soon as an interruption is requested.
bool FollowFor(HostSession& session, std::chrono::milliseconds duration,
               const std::function<void(const Effect&)>& show, const std::function<bool()>& done = {});

}  // namespace zrkframe::host
