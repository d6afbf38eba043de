#include "ZRKCommandHeader.h"

#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCmdRep.h"
#include "ZRKCommand.h"
#include "ZRKDictionary.h"
#include "ZRKHeaderStateNotification.h"
#include "ZRKSettingBinding.h"
#include "ZRKSysLog.h"
#include "commands/CommandKeeper.h"
#include "headers/ArgumentScope.h"
#include "headers/HeaderContext.h"
#include "headers/HeaderList.h"
#include "headers/ToolbarStore.h"
#include "identity/FrameClassIdentity.h"
#include "text/LogLine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

// The position of a bit here is its index in State::availability, so 16 uses slot 2.
constexpr std::array<unsigned int, 4> kAvailabilityModes = {4, 8, 16, 32};

// The slot of a single availability bit; none for any other value.
std::optional<std::size_t> AvailabilitySlot(unsigned int mode) {
  for (std::size_t slot = 0; slot < kAvailabilityModes.size(); ++slot)
    if (mode == kAvailabilityModes[slot]) return slot;
  return std::nullopt;
}

std::string OwnerName(const std::string& module) {
  return module.empty() ? std::string("the host") : "module \"" + module + "\"";
}

void LogStartError(const std::string& message) {
  ZRKSysLogError(("ZRKCommandHeader: " + message + "\n").c_str());
}

// The factory of the command class, loading the module through the frame when the class is not
// in the dictionary yet. Null, with one logged error, when there is none.
ZRKCommandFactory FindFactory(const ZRKString& id, const ZRKString& commandClass, const ZRKString& module) {
  ZRKCommandFactory factory = ZRKDictionary::FindCommandFactory(commandClass.CastToCharPtr());
  const std::string binder = ZRKDictionary::ModuleOfCommand(commandClass.CastToCharPtr());
  // A header starts its own module's command, never one that another module bound first under
  // the same name.
  if (factory && !binder.empty() && module.GetLengthInChar() > 0 && binder != module.str()) {
    LogStartError("header \"" + zrkframe::EscapeControlBytes(id.str()) + "\" of module \"" + module.str() +
                  "\" not started: its command class \"" + zrkframe::EscapeControlBytes(commandClass.str()) +
                  "\" is bound by module \"" + binder + "\"");
    return nullptr;
  }
  if (factory) return factory;
  if (module.GetLengthInChar() > 0) {
    // A module that cannot be loaded has been reported by the loader already.
    if (FAILED(zrkframe::LoadModuleThroughFrame(module.CastToCharPtr()))) return nullptr;
    factory = ZRKDictionary::FindCommandFactory(commandClass.CastToCharPtr());
    if (factory) return factory;
  }
  LogStartError("header \"" + id.str() + "\": no command class \"" + commandClass.str() +
                "\" in the dictionary" +
                (module.GetLengthInChar() > 0 ? " after loading module \"" + module.str() + "\"" : ""));
  return nullptr;
}

// The newest header under an ID is the one that clicks and menus find: taking an ID that another
// module's header holds is legal, but never silent.
void ReportShadowing(const ZRKCommandHeader* shadowed, const ZRKCommandHeader& header) {
  if (!shadowed || shadowed->GetOwnerModule() == header.GetOwnerModule()) return;
  LogStartError("header ID \"" + zrkframe::EscapeControlBytes(header.GetID().str()) + "\" of " +
                OwnerName(header.GetOwnerModule()) + " shadows the header of " +
                OwnerName(shadowed->GetOwnerModule()) + " listed under that ID");
}

// A module's fault never takes the host down: a command that throws while it is created is not
// started, and the log says whose it was.
ZRKCommand* CreateCommand(ZRKCommandFactory factory, const ZRKCommandHeader& header) {
  std::string reason;
  try {
    return factory();
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
    reason = "an exception that is no std::exception";
  }
  const std::string& commandClass = header.GetCommandClass().str();
  LogStartError("header \"" + zrkframe::EscapeControlBytes(header.GetID().str()) + "\" of " +
                OwnerName(header.GetOwnerModule()) + ": command \"" +
                zrkframe::EscapeControlBytes(commandClass) + "\" of " +
                OwnerName(ZRKDictionary::ModuleOfCommand(commandClass.c_str())) +
                " threw while starting and was not started: " + zrkframe::EscapeControlBytes(reason));
  return nullptr;
}

// What the started command reads: a copy of the header's own arguments and, for a header with
// check behaviour, its check state. Null when the allocation fails.
ZRKAfrCommandHeaderArgs* ArgumentsForStart(const ZRKAfrCommandHeaderArgs* own, bool checkBehaviour,
                                           bool checked) {
  auto* arguments = new ZRKAfrCommandHeaderArgs;
  if (!arguments) return nullptr;
  // The values are shared but the set is new, so the check state added below does not appear in
  // the header's own arguments.
  if (own) arguments->SetAll(*own);
  if (!checkBehaviour) return arguments;
  if (auto* checkState = new ZRKBoxingOfint(checked ? 1 : 0)) {
    // Set after the copy, so it replaces an argument the header already holds under this id.
    arguments->Set("ZRKAfrCheckState", checkState, ZRKAfrArgumentReplace);
    // The set has taken its own reference, so the one from creation is given up.
    checkState->Release();
  }
  return arguments;
}

}  // namespace

struct ZRKCommandHeader::State {
  ZRKString id;
  ZRKString module;
  ZRKString commandClass;
  void* argument = nullptr;
  ZRKAfrCommandHeaderArgs* arguments = nullptr;  // one reference, made on first need
  int cmdState = 0;
  ZRKAfrHeaderBehavior behavior = ZRKAfrHeaderPlain;
  int visibility = 1;
  int repeatability = 1;
  std::array<ZRKFrmState, kAvailabilityModes.size()> availability{};
  bool unavailable = false;
  bool shown = false;
  std::uint64_t frame = zrkframe::CurrentFrameNumber();  // current at construction
  zrkframe::HeaderList::Entry listEntry;
  // The module that made the header: the one whose workbench was building, else the one that
  // implements its command; empty for the host's own.
  std::string owner;
  std::unique_ptr<ZRKSettingBinding> binding;
};

ZRK_FRAME_CLASS_IDENTITY(ZRKCommandHeader, ZRKEventSubscriber)

ZRKCommandHeader::ZRKCommandHeader(const ZRKString& id, const ZRKString& module,
                                   const ZRKString& commandClass, void* argument, int state)
    : state_(new State) {
  state_->id = id;
  state_->module = module;
  state_->commandClass = commandClass;
  state_->argument = argument;
  state_->availability.fill(state ? ZRKFrmAvailable : ZRKFrmUnavailable);
  state_->owner = zrkframe::CurrentBuildingModule();
  if (state_->owner.empty()) state_->owner = module.str();
  if (zrkframe::HeaderList* list = zrkframe::CurrentHeaderList()) {
    ReportShadowing(list->Newest(state_->id.str()), *this);
    list->Add(state_->listEntry, this, state_->id.str());
    zrkframe::AnnounceHeaderChange(list, this, ZRKHeaderListed);
  }
}

const std::string& ZRKCommandHeader::GetOwnerModule() const { return state_->owner; }

ZRKCommandHeader::ZRKCommandHeader(ZRKCommandHeader* source) : state_(new State) {
  // This is the result for a null source; otherwise the source's slots overwrite it below.
  state_->availability.fill(ZRKFrmAvailable);
  if (!source) return;
  // The copy takes over neither the list entry nor the shown flag, and this constructor does not
  // add it to the header list.
  const State& from = *source->state_;
  state_->id = from.id;
  state_->module = from.module;
  state_->commandClass = from.commandClass;
  state_->argument = from.argument;
  state_->cmdState = from.cmdState;
  state_->behavior = from.behavior;
  state_->visibility = from.visibility;
  state_->repeatability = from.repeatability;
  state_->availability = from.availability;
  state_->unavailable = from.unavailable;
  if (from.arguments) {
    // Each header gets its own set, so replacing an argument in the copy leaves the source's set
    // as it was, though the value objects are shared.
    state_->arguments = new ZRKAfrCommandHeaderArgs;
    if (state_->arguments) state_->arguments->SetAll(*from.arguments);
  }
}

ZRKCommandHeader::~ZRKCommandHeader() {
  const zrkframe::HeaderList* list = state_->listEntry.list;
  zrkframe::HeaderList::Remove(state_->listEntry);
  zrkframe::AnnounceHeaderChange(list, this, ZRKHeaderGone);
  if (zrkframe::CommandKeeper* commands = zrkframe::CurrentCommands()) commands->ForgetStarter(this);
  if (state_->arguments) state_->arguments->Release();
  delete state_;
}

ZRKCommandHeader* ZRKCommandHeader::Clone() { return new ZRKCommandHeader(this); }

void ZRKCommandHeader::DeclareSettingBinding(const ZRKSettingBinding& binding) {
  // A header without its binding still works; only the listing of its key misses it.
  try {
    auto declared = std::make_unique<ZRKSettingBinding>(binding);
    if (zrkframe::HeaderList* list = state_->listEntry.list) list->Bind(state_->listEntry, declared.get());
    state_->binding = std::move(declared);
  } catch (const std::bad_alloc&) {
    ZRKSysLogError("ZRKCommandHeader: out of memory for the setting binding of a header\n");
  }
}

const ZRKSettingBinding* ZRKCommandHeader::GetSettingBinding() const { return state_->binding.get(); }

ZRKString ZRKCommandHeader::GetResourceFile(int /*level*/) { return "ZRKCommandHeader"; }

const char* ZRKCommandHeader::GetFW() { return zrkframe::kFrameFramework; }

ZRKCommand* ZRKCommandHeader::StartCommand() {
  const State& state = *state_;
  zrkframe::CommandKeeper* commands = zrkframe::CurrentCommands();
  if (!commands) {
    LogStartError("no frame to start the command of header \"" + state.id.str() + "\"");
    return nullptr;
  }
  if (state.commandClass.GetLengthInChar() == 0) return nullptr;
  ZRKCommandFactory factory = FindFactory(state.id, state.commandClass, state.module);
  if (!factory) return nullptr;

  ZRKAfrCommandHeaderArgs* arguments = ArgumentsForStart(state.arguments, state.behavior == ZRKAfrHeaderCheck,
                                                         state.cmdState == ZRKAfrCommandChecked);
  ZRKCommand* command = nullptr;
  {
    zrkframe::ArgumentScope scope(arguments);
    command = CreateCommand(factory, *this);
  }
  if (arguments) arguments->Release();
  if (command) commands->Adopt(command, this);
  return command;
}

ZRKCmdRep* ZRKCommandHeader::CreateToolbarRep(ZRKCmdStarter* /*starter*/, ZRKDialog* /*dialog*/) {
  zrkframe::ToolbarStore* toolbar = zrkframe::CurrentToolbar();
  // Without a current toolbar there is no store to keep a representation, so none is made.
  if (!toolbar) return nullptr;
  ZRKCmdRep* representation = new ZRKCmdRep(this);
  if (representation) toolbar->Keep(representation);
  return representation;
}

void ZRKCommandHeader::AnnounceChange(unsigned int changes) {
  zrkframe::AnnounceHeaderChange(state_->listEntry.list, this, changes);
}

void ZRKCommandHeader::SetVisibility(int visible) {
  if (state_->visibility == visible) return;
  state_->visibility = visible;
  AnnounceChange(ZRKHeaderVisibilityChanged);
}

// Stored without an announcement, unlike visibility.
void ZRKCommandHeader::SetRepeatability(int repeatable) { state_->repeatability = repeatable; }

void ZRKCommandHeader::SetAvailability(unsigned int mode, ZRKFrmState state) {
  const std::optional<std::size_t> slot = AvailabilitySlot(mode);
  if (!slot) return;
  const bool wasUnavailable = state_->unavailable;
  const ZRKFrmState was = state_->availability[*slot];
  state_->availability[*slot] = state;
  if (state == ZRKFrmAvailable) state_->unavailable = false;
  if (was != state || wasUnavailable != state_->unavailable) AnnounceChange(ZRKHeaderAvailabilityChanged);
}

void ZRKCommandHeader::StopCommand() {
  if (zrkframe::CommandKeeper* commands = zrkframe::CurrentCommands()) commands->Stop(this);
}

ZRKCommand* ZRKCommandHeader::GetRunningCommand() const {
  zrkframe::CommandKeeper* commands = zrkframe::CurrentCommands();
  return commands ? commands->RunningCommandOf(this) : nullptr;
}

ZRKAfrCommandHeaderArgs* ZRKCommandHeader::GetArgs() {
  // Made on first need, so a header whose arguments were never asked for carries no set.
  if (!state_->arguments) state_->arguments = new ZRKAfrCommandHeaderArgs;
  // The caller receives the live set with a reference to release; what it sets there reaches the
  // next StartCommand.
  if (state_->arguments) state_->arguments->AddRef();
  return state_->arguments;
}

int ZRKCommandHeader::GetCmdState() const { return state_->cmdState; }

void ZRKCommandHeader::SetCmdState(int state) {
  if (state_->cmdState == state) return;
  state_->cmdState = state;
  AnnounceChange(ZRKHeaderCommandStateChanged);
}

// Takes effect at the next StartCommand, which decides from it whether to pass a check state.
void ZRKCommandHeader::SetBehavior(ZRKAfrHeaderBehavior behavior) { state_->behavior = behavior; }

ZRKAfrHeaderBehavior ZRKCommandHeader::GetBehavior() const { return state_->behavior; }

int ZRKCommandHeader::GetVisibility() const { return state_->visibility; }

int ZRKCommandHeader::GetRepeatability() const { return state_->repeatability; }

ZRKFrmState ZRKCommandHeader::GetAvailability(unsigned int mode) const {
  const std::optional<std::size_t> slot = AvailabilitySlot(mode);
  return slot ? state_->availability[*slot] : ZRKFrmUnavailable;
}

void ZRKCommandHeader::BecomeUnavailable() {
  // Repeated calls announce once, until SetAvailability has cleared the flag.
  if (state_->unavailable) return;
  state_->unavailable = true;
  AnnounceChange(ZRKHeaderAvailabilityChanged);
}

bool ZRKCommandHeader::IsUnavailable() const { return state_->unavailable; }

void ZRKCommandHeader::Show() { DoShow(); }

void ZRKCommandHeader::Hide() { DoHide(); }

bool ZRKCommandHeader::IsShown() const { return state_->shown; }

void ZRKCommandHeader::DoShow() { state_->shown = true; }

void ZRKCommandHeader::DoHide() { state_->shown = false; }

const ZRKString& ZRKCommandHeader::GetID() const { return state_->id; }

const ZRKString& ZRKCommandHeader::GetModule() const { return state_->module; }

const ZRKString& ZRKCommandHeader::GetCommandClass() const { return state_->commandClass; }

void* ZRKCommandHeader::GetArgument() const { return state_->argument; }

bool ZRKCommandHeader::OutlivedItsFrame() const { return !zrkframe::FrameRuns(state_->frame); }

ZRKCommandHeader* ZRKCommandHeader::GetHeaderFromList(const ZRKString& id, int /*mode*/) {
  zrkframe::HeaderList* list = zrkframe::CurrentHeaderList();
  // Looks only in the current list and adds no reference to the header it returns.
  return list ? list->Newest(id.str()) : nullptr;
}
