/*
 * Sets up a running application around one sample part and takes it down again. The constructor
 * goes from the frame to the trackers, the modules, the document, the window and finally the
 * headers, and a step that throws ends in the same Close the destructor uses. Afterwards the
 * session hands out header services, keeps the list of known repositories up to date and shortens
 * paths for display.
 */
#include "HostSession.h"

#include "ModuleMetadata.h"
#include "SessionError.h"
#include "ZRKDfcBaseDocument.h"

#include "ZRK3DViewer.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKFrame.h"
#include "ZRKFrmEditor.h"
#include "ZRKFrmWindow.h"
#include "ZRKModuleLoader.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKTPSActiveViewHeader.h"

namespace zrkframe::host {

namespace {

constexpr const char* kTolvaneModule = "ZRKTolvane";
constexpr const char* kServicesClass = "ZRKTPSBrowserHeaderServices";

}  // namespace

HostSession::HostSession(const std::string& settingsFolder, bool followFiles)
    : part_(std::make_unique<ZRKSampleAnnotatedPart>()), frame_(std::make_unique<ZRKFrame>(settingsFolder)) {
  if (!followFiles) frame_->SetFollowFiles(false);
  // A module built for another SDK, or whose initialisers throw, is refused; the host goes on.
  ZRKModuleLoader::SetAdmission(&AdmitModule);
  ZRKModuleLoader::SetInitialiserProbe(true);
  ZRKAnnotationSession::Reset();
  try {
    // Made before any module is loaded, so that headers listed by the modules and by the steps
    // below reach the tracker as events.
    headerStates_ = std::make_unique<HeaderStateTracker>(*frame_);
    repositoryChanges_ = std::make_unique<RepositoryChangeTracker>(*frame_);
    LoadModule(kTolvaneModule);
    LoadModule(kZRKDfcBaseModule);
    AttachDocumentToCommands();
    OpenPartInWindow();
    frame_->SetWorkbench(kStartWorkbench);
    frame_->SetWorkshop(kStartWorkshop);
    ListApplicationHeaders();
    CreateServices()->CreateBasicHeaders();
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the frame has to be shut down
    // here.
    Close();
    throw;
  }
}

HostSession::~HostSession() { Close(); }

// Runs once in a session's life, from the failed constructor or from the destructor, because it
// uses the frame and then drops it. The trackers go first: the header tracker listens to the frame
// and needs it to outlive them.
void HostSession::Close() {
  headerStates_.reset();
  repositoryChanges_.reset();
  frame_->Shutdown();
  frame_.reset();
  // The clipping-plane services may still hold the part's set and capture as the active ones.
  ZRKAnnotationSession::Reset();
}

HeaderServicesHandle HostSession::CreateServices() const {
  ZRKBaseUnknown* object = ZRKCreateObjectFromName(kServicesClass);
  if (!object) throw SessionError(std::string("cannot create the header services '") + kServicesClass + "'");
  HeaderServicesHandle services(object);
  // Gives up the reference that came with the creation, only after the handle was made from the
  // object; the other way round the object could be gone before the handle is made.
  object->Release();
  if (!services)
    throw SessionError(std::string("'") + kServicesClass + "' does not answer ZRKITPSBrowserHeaderServices");
  return services;
}

// With the settings folder /tmp/s and the placeholder SETTINGS, /tmp/s/a is shown as SETTINGS/a
// and /tmp/s as SETTINGS. /tmp/sub/a stays as it is, since the folder must end at a slash or at
// the end of the path.
std::string HostSession::ShownPath(const std::string& path) const {
  const std::string& folder = frame_->SettingsFolder();
  if (settingsPlaceholder_.empty() || folder.empty() || path.compare(0, folder.size(), folder) != 0)
    return path;
  if (path.size() > folder.size() && path[folder.size()] != '/') return path;
  return settingsPlaceholder_ + path.substr(folder.size());
}

void HostSession::RunDeferredWork() { frame_->RunDeferredWork(); }

// Brings the list up to date with what the frame has opened before returning it. Add ignores a
// kind and name it already has, so repeated calls do not make it grow.
KnownRepositories& HostSession::Repositories() {
  for (const ZRKFrame::OpenedRepository& opened : frame_->OpenedRepositories())
    repositories_.Add(opened.preferences ? RepositoryKind::Preferences : RepositoryKind::Settings,
                      opened.name);
  return repositories_;
}

void HostSession::LoadModule(const char* name) {
  if (FAILED(frame_->LoadModule(name))) throw SessionError(std::string("cannot load module '") + name + "'");
}

void HostSession::AttachDocumentToCommands() {
  // The symbol comes without a type, so the compiler cannot check this cast: the function type
  // must match what the module exports, and the module must be loaded first.
  const auto attach = reinterpret_cast<ZRKDfcBaseAttachFunction>(
      ZRKModuleLoader::FindSymbol(kZRKDfcBaseModule, kZRKDfcBaseAttachSymbol));
  if (!attach)
    throw SessionError(std::string("module '") + kZRKDfcBaseModule + "' has no " + kZRKDfcBaseAttachSymbol);
  // Passes a plain pointer; the session goes on owning the part.
  attach(part_.get());
}

void HostSession::OpenPartInWindow() {
  ZRKFrmEditor* editor = part_->OpenEditor(kStartObject);
  frame_->SetCurrentEditor(editor);
  // The local reference is dropped only after the frame was given the editor. The viewer and the
  // window below follow the same order, each released once it has been passed on.
  if (editor) editor->Release();

  ZRK3DViewer* viewer = new ZRK3DViewer();
  ZRKFrmWindow* window = viewer ? new ZRKFrmWindow("Bracket.1", viewer) : nullptr;
  if (viewer) viewer->Release();
  if (!window) throw SessionError("cannot open a window on the part");
  frame_->SetCurrentWindow(window);
  window->Release();
}

// Headers the contextual menu and the clipping-plane header name, which other parts of the
// application provide; the header list owns them.
void HostSession::ListApplicationHeaders() {
  new ZRKTPSActiveViewHeader("ZRKTPSSavedActiveViewHdr");
  new ZRKCommandHeader("ZRKTPSDisplayLightViewHdr", kZRKDfcBaseModule, "ZRKTPSCmdDisplayLightView", nullptr,
                       1);
  new ZRKCommandHeader("ZRKTPSSetVisuHdr", kZRKDfcBaseModule, "ZRKTPSCmdSetVisu", nullptr, 1);
}

}  // namespace zrkframe::host
