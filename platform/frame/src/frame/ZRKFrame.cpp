#include "ZRKFrame.h"

#include "ZRKCommandHeader.h"
#include "ZRKEnvironment.h"
#include "ZRKEventSubscriber.h"
#include "ZRKFrmEditor.h"
#include "ZRKFrmWindow.h"
#include "ZRKModuleLoader.h"
#include "ZRKSysLog.h"
#include "frame/FrameImpl.h"
#include "settings/store/LockWait.h"
#include "text/LogLine.h"

#include <pwd.h>
#include <unistd.h>
#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace {

// The frames constructed and not shut down yet; the last one is current.
// Never destroyed, so that a frame destroyed during static destruction still finds it.
std::vector<ZRKFrame*>& LiveFrames() {
  static auto* frames = new std::vector<ZRKFrame*>;
  return *frames;
}

// An unset or empty HOME falls through to the user's entry in the password database; an empty
// result means that neither names a home.
std::string HomeFolder() {
  if (const char* home = ZRKGetEnv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  return {};
}

std::string ChooseSettingsFolder(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* folder = ZRKGetEnv("ZRK_SETTINGS_DIR"); folder && *folder) return folder;
  // The base-directory convention: a relative XDG_CONFIG_HOME is invalid and to be ignored.
  if (const char* config = ZRKGetEnv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return std::string(config) + "/zrktolvane";
  const std::string home = HomeFolder();
  // No home at all: no folder, so that repositories report the unusable store rather than
  // writing below the root.
  return home.empty() ? std::string() : home + "/.config/zrktolvane";
}

template <class T>
void ReleaseHeld(T*& held) {
  // The holder is null before Release runs, so that code reached from a destructor does not find
  // the dying object through it.
  if (T* doomed = std::exchange(held, nullptr)) doomed->Release();
}

// The toolbar's buttons borrow their headers: a toolbar that showed retired headers is dropped,
// and the host builds the next one.
void RetireWorkbench(zrkframe::WorkbenchSwitch& workbench, zrkframe::HeaderList& headers,
                     zrkframe::ToolbarStore& toolbar) {
  if (!workbench.Built(headers).empty()) toolbar.Clear();
  workbench.Retire(headers);
}

}  // namespace

ZRKFrame::Impl* ZRKFrameAccess::CurrentState() {
  ZRKFrame* frame = ZRKFrame::Current();
  return frame ? frame->impl_ : nullptr;
}

ZRKFrame::Impl* ZRKFrameAccess::StateOwning(const zrkframe::HeaderList* list) {
  // A frame stays listed until the end of its Shutdown, so this still finds one that is being torn
  // down; AnnounceHeaderChange tests shutDown for that reason.
  for (ZRKFrame* frame : LiveFrames())
    if (&frame->impl_->headers == list) return frame->impl_;
  return nullptr;
}

ZRKFrame::Impl* ZRKFrameAccess::StateNumbered(std::uint64_t number) {
  for (ZRKFrame* frame : LiveFrames())
    if (frame->impl_->number == number) return frame->impl_;
  return nullptr;
}

ZRKFrame::ZRKFrame(const std::string& settingsFolder) : impl_(new Impl) {
  static std::uint64_t lastNumber = 0;
  impl_->number = ++lastNumber;
  impl_->settingsFolder = ChooseSettingsFolder(settingsFolder);
  impl_->record.reset(new ZRKRecord);
  impl_->headerStatePublisher = new ZRKEventSubscriber;
  impl_->repositoryChangePublisher = new ZRKEventSubscriber;
  impl_->repositories =
      std::make_unique<zrkframe::RepositoryRegistry>(impl_->settingsFolder, impl_->repositoryChangePublisher);
  LiveFrames().push_back(this);
}

ZRKFrame::~ZRKFrame() {
  Shutdown();
  ReleaseHeld(impl_->headerStatePublisher);
  ReleaseHeld(impl_->repositoryChangePublisher);
  delete impl_;
}

ZRKFrame* ZRKFrame::Current() {
  const auto& frames = LiveFrames();
  return frames.empty() ? nullptr : frames.back();
}

// The frame is current until the end, even when a frame made after it is still alive, so that
// what a header or command does while it is destroyed (reading a repository, looking up another
// header) finds this frame.
void ZRKFrame::Shutdown() {
  if (impl_->shutDown) return;
  impl_->shutDown = true;
  auto& frames = LiveFrames();
  const auto self = std::find(frames.begin(), frames.end(), this);
  std::rotate(self, self + 1, frames.end());
  impl_->commands.DestroyAll();
  RetireWorkbench(impl_->workbench, impl_->headers, impl_->toolbar);
  ReleaseHeld(impl_->menuObject);
  while (ZRKCommandHeader* header = impl_->headers.TakeLast()) header->Release();
  impl_->toolbar.Clear();
  ReleaseHeld(impl_->editor);
  if (impl_->layout) ReleaseHeld(impl_->layout->window_);
  impl_->layout.reset();
  impl_->context.reset();
  impl_->repositories.reset();
  for (auto module = impl_->loadedModules.rbegin(); module != impl_->loadedModules.rend(); ++module)
    ZRKModuleLoader::Unload(module->c_str());
  impl_->loadedModules.clear();
  frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
}

const std::string& ZRKFrame::SettingsFolder() const { return impl_->settingsFolder; }

HRESULT ZRKFrame::SaveUnsavedRepositories(std::vector<std::string>& failures) noexcept {
  try {
    // When memory runs out, failures keeps what the caller passed in, since it is assigned only
    // once the new list is complete. After Shutdown the list is empty and the result S_OK.
    failures = impl_->repositories ? impl_->repositories->SaveUnsaved() : std::vector<std::string>{};
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return failures.empty() ? S_OK : E_FAIL;
}

// The old workbench retires while it is still current, so that what its headers and its retire
// step read (a per-workbench key among them) is still its own; the new one builds once current.
void ZRKFrame::SetWorkbench(const ZRKString& name) {
  if (impl_->context && impl_->context->workbench_ == name) return;
  RetireWorkbench(impl_->workbench, impl_->headers, impl_->toolbar);
  if (!impl_->context) impl_->context.reset(new ZRKFrmContext);
  impl_->context->workbench_ = name;
  if (name.GetLengthInChar() == 0 && impl_->context->workshop_.GetLengthInChar() == 0) ClearContext();
  impl_->workbench.MakeCurrent(name.str(), impl_->headers);
}

std::vector<ZRKCommandHeader*> ZRKFrame::WorkbenchHeaders() const {
  return impl_->workbench.Built(impl_->headers);
}

void ZRKFrame::SetWorkshop(const ZRKString& name) {
  if (!impl_->context) impl_->context.reset(new ZRKFrmContext);
  impl_->context->workshop_ = name;
  if (name.GetLengthInChar() == 0 && impl_->context->workbench_.GetLengthInChar() == 0) ClearContext();
}

void ZRKFrame::ClearContext() {
  RetireWorkbench(impl_->workbench, impl_->headers, impl_->toolbar);
  impl_->context.reset();
}

void ZRKFrame::SetCurrentEditor(ZRKFrmEditor* editor) {
  // AddRef comes before the release, because editor may be the one already held, whose last
  // reference the release could otherwise drop.
  if (editor) editor->AddRef();
  ReleaseHeld(impl_->editor);
  impl_->editor = editor;
}

void ZRKFrame::SetCurrentWindow(ZRKFrmWindow* window) {
  if (!impl_->layout) impl_->layout.reset(new ZRKFrmLayout);
  // Taken before the release for the same reason as in SetCurrentEditor: the window may be the one
  // already held.
  if (window) window->AddRef();
  ReleaseHeld(impl_->layout->window_);
  impl_->layout->window_ = window;
}

void ZRKFrame::SetRecordCapture(bool capture) { impl_->record->capture_ = capture; }

void ZRKFrame::SetRecordReplay(bool replay) { impl_->record->replay_ = replay; }

void ZRKFrame::SetRecordOff() {
  impl_->record->capture_ = false;
  impl_->record->replay_ = false;
}

std::vector<ZRKCommandHeader*> ZRKFrame::Headers() const { return impl_->headers.InOrder(); }

ZRKCommand* ZRKFrame::Click(ZRKCommandHeader* header) {
  if (!header) return nullptr;
  if (!header->IsAKindOf("ZRKCheckHeader") && header->GetBehavior() == ZRKAfrHeaderCheck) {
    header->SetCmdState(header->GetCmdState() == ZRKAfrCommandChecked ? ZRKAfrCommandUnchecked
                                                                      : ZRKAfrCommandChecked);
  }
  // A header class of a module's may throw from its own StartCommand or SetCheck: the click then
  // starts nothing, and the log says whose header it was.
  std::string reason;
  try {
    return header->StartCommand();
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
    reason = "an exception that is no std::exception";
  }
  const std::string& owner = header->GetOwnerModule();
  ZRKSysLogError(("ZRKFrame: header \"" + zrkframe::EscapeControlBytes(header->GetID().str()) + "\" of " +
                  (owner.empty() ? std::string("the host") : "module \"" + owner + "\"") +
                  " threw when clicked, and started nothing: " + zrkframe::EscapeControlBytes(reason) + "\n")
                     .c_str());
  return nullptr;
}

std::vector<ZRKCmdRep*> ZRKFrame::BuildToolbar() {
  // Restart drops the frame's references to the previous buttons, so pointers from an earlier call
  // must not be used without a reference of one's own.
  ZRKDialog* dialog = impl_->toolbar.Restart("Toolbar");
  for (ZRKCommandHeader* header : impl_->headers.InOrder()) {
    // Only the newest header under an ID gets a button. With A1, B, A2 listed, A1 and A2 sharing
    // an ID, A1 is skipped and B and A2 are used.
    if (impl_->headers.Newest(header->GetID().str()) != header) continue;
    header->CreateToolbarRep(impl_->toolbar.NewStarter(header->GetID()), dialog);
  }
  return impl_->toolbar.Representations();
}

std::vector<ZRKCmdRep*> ZRKFrame::AddToolbarButtons(const std::vector<ZRKCommandHeader*>& headers) {
  // Extends the toolbar that stands and starts one only when there is none. The headers are taken
  // as given: unlike in BuildToolbar, a shadowed one gets its button too.
  ZRKDialog* dialog = impl_->toolbar.Dialog();
  if (!dialog) dialog = impl_->toolbar.Restart("Toolbar");
  const std::size_t before = impl_->toolbar.Representations().size();
  for (ZRKCommandHeader* header : headers) {
    header->CreateToolbarRep(impl_->toolbar.NewStarter(header->GetID()), dialog);
  }
  // Keep only appends, so whatever lies past the earlier size came from this call: with 3 kept
  // before and 5 now, the elements at 3 and 4 are returned.
  const std::vector<ZRKCmdRep*>& all = impl_->toolbar.Representations();
  return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

int ZRKFrame::RunDeferredWork() { return impl_->commands.DestroyRequested(); }

int ZRKFrame::PendingCommands() const { return impl_->commands.Count(); }

ZRKEventSubscriber* ZRKFrame::HeaderStatePublisher() const { return impl_->headerStatePublisher; }

ZRKEventSubscriber* ZRKFrame::RepositoryChangePublisher() const { return impl_->repositoryChangePublisher; }

HRESULT ZRKFrame::LoadModule(const char* name, std::string* error) {
  // A module that was in the process before, loaded or linked by someone else, is not the
  // frame's to unload.
  const bool alreadyLoaded = ZRKModuleLoader::IsLoaded(name) || ZRKModuleLoader::IsInProcess(name);
  // The test above has to come before this call, since afterwards a module the frame brought in
  // could not be told from one that was there already.
  const HRESULT result = ZRKModuleLoader::Load(name, error);
  if (SUCCEEDED(result) && !alreadyLoaded) impl_->loadedModules.emplace_back(name);
  return result;
}

int ZRKFrame::ChangeDescriptor() const {
  // -1 is not a valid descriptor, so after Shutdown there is nothing to wait on.
  return impl_->repositories ? impl_->repositories->ChangeDescriptor() : -1;
}

std::vector<ZRKFrame::OpenedRepository> ZRKFrame::OpenedRepositories() const {
  std::vector<OpenedRepository> opened;
  if (!impl_->repositories) return opened;
  for (auto& repository : impl_->repositories->Opened())
    opened.push_back({std::move(repository.name), repository.preferences});
  return opened;
}

std::vector<ZRKFrame::FollowedChange> ZRKFrame::ProcessPendingChanges() {
  std::vector<FollowedChange> changes;
  if (!impl_->repositories) return changes;
  for (auto& change : impl_->repositories->ProcessPendingChanges())
    changes.push_back({std::move(change.repository), change.preferences, std::move(change.filePath)});
  return changes;
}

void ZRKFrame::SetFollowFiles(bool follow) {
  if (impl_->repositories) impl_->repositories->SetFollowFiles(follow);
}

void ZRKFrame::SetLockWait(void (*wait)(std::chrono::microseconds most, void* context), void* context) {
  zrkframe::SetLockWait(wait, context);
}
