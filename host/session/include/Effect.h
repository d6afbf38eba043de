// What an action did, as a value: the world the module acts on before and after, told in typed
// fields, for a host to show in its own way (the console as text or JSON Lines, the window in its
// docks and widgets). Nothing here prints.
//
// Each action fills the fields that say what it was (which header was clicked, which object made
// current, the menu filled ...) and the recorder of the session fills the rest: modules loaded,
// values written and saves made or failed per repository, calls made on the clipping-plane
// services, headers listed, gone or changed, and the lines the frame logged meanwhile.
#pragma once

#include "HeaderDescription.h"
#include "KnownRepositories.h"

#include "ZRKTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

enum class Action {
  Click,
  Construct,
  ClipCapture,
  BuildToolbar,
  Select,
  RunMenuEntry,
  OpenMenu,
  CreateClippingHeader,
  SetMode,
  SetRecord,
  SelectWorkbench,
  SelectWorkshop,
  LoadModule,
  UnloadModule,
  SaveUnsaved,
  FollowSaves,
  SetSetting,
  ResetSettings,
  ImportProfile,
  RestoreCopy,
};

// A header as an effect tells it: enough to name it and show its state without asking it again.
struct HeaderSummary {
  std::string id;
  std::string className;
  HeaderState state;
};

// One value of a repository that moved: before and now, empty when it was not stored.
struct KeyChange {
  std::string key;
  std::optional<std::vector<int>> before;
  std::optional<std::vector<int>> now;  // empty: removed
};

// What an action did to one repository, when it did anything to it.
struct RepositoryEffect {
  RepositoryName repository;
  std::string filePath;
  std::vector<KeyChange> keys;  // by key
  bool saved = false;           // by this process, during the action
  std::optional<std::string> saveFailure;
};

// A file another process saved, which this process took in.
struct SavedElsewhere {
  RepositoryName repository;
  std::string filePath;
};

// A call made on the clipping-plane services: its integer arguments by name, and what it was
// handed besides.
struct ServicesCall {
  std::string operation;
  std::vector<std::pair<std::string, int>> arguments;
  std::optional<std::string> set;
  std::optional<std::string> capture;
  bool transformation = false;
  bool path = false;
};

struct HeaderChange {
  std::string id;
  HeaderState before;
  HeaderState now;
};

struct LogLine {
  bool abend = false;
  std::string message;  // as logged, without its line end
};

// How a constructed header is bound: to a key of a repository, or to a command of a module.
struct HeaderBinding {
  std::optional<RepositoryName> repository;
  std::string key;
  std::string module;
  std::string command;
};

// A contextual-menu entry that a module contributed: the contribution's name and its module
// (empty for the host's own).
struct MenuContribution {
  std::string name;
  std::string module;
};

// One item of a filled menu, in tree order; depth 0 is the menu itself.
struct MenuItem {
  int depth = 0;
  std::string kind;  // "menu", "submenu", "separator", "starter", "item"
  std::string name;
  std::optional<std::string> title;              // UTF-8
  bool headerListed = true;                      // for a starter: whether a header is listed under its name
  std::optional<MenuContribution> contribution;  // for a starter a module contributed
};

struct Modes {
  bool review = false;
  bool navAddin = false;
  bool refinement = false;
};

struct Effect {
  Action action = Action::Click;

  // What the action was about: the header clicked (with its class), the object made current or
  // whose menu was filled or whose path went to a header, the workbench, workshop or module.
  std::string subject;
  std::string subjectClass;
  // The header an action constructed or created, and how it is bound.
  std::optional<HeaderSummary> constructed;
  std::optional<HeaderBinding> binding;
  // What a platform call answered (ApplyClippingPlaneToCapture, FillContextualMenu,
  // CreateClippingPlaneHeader).
  std::optional<HRESULT> result;
  std::optional<std::string> commandStarted;
  // The clicked header is the entry of this contribution, on the object whose menu was filled.
  std::optional<MenuContribution> contribution;
  std::vector<MenuItem> menu;
  std::vector<HeaderSummary> toolbar;
  std::optional<Modes> modes;
  std::string modulePath;
  bool alreadyLoaded = false;
  std::optional<std::string> madeCurrent;  // the object the action made current
  // What a user should know of what a reset, an import or a restore did beyond the values: keys
  // whose headers disagree on their default, lines of a copy left out.
  std::vector<std::string> notes;
  std::optional<std::string> keptAside;  // where a restore kept the state it replaced

  // What changed meanwhile.
  std::vector<std::string> modulesLoaded;
  std::vector<SavedElsewhere> savedElsewhere;
  std::vector<RepositoryEffect> repositories;  // in the order the host knows them
  std::vector<ServicesCall> servicesCalls;
  int clippingPlanesRemoved = 0;
  int navAddinMadeAvailable = 0;
  int navAddinMadeUnavailable = 0;
  std::vector<HeaderSummary> headersListed;
  std::vector<std::string> headersGone;
  std::vector<HeaderChange> headersChanged;  // in the order the headers were constructed
  std::vector<LogLine> log;

  // The repositories whose save failed during the action, in the order they are known.
  std::vector<std::string> Unsaved() const;
};

}  // namespace zrkframe::host
