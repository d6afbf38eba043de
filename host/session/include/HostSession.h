// What the application sets up around the module, and keeps while the console runs: the frame in
// its settings folder, the modules, the sample part open in an editor whose current path ends at
// a capture, a window with a 3D viewer, the workbench and workshop, the headers the rest of the
// application lists, and the basic headers made by the browser's header services.
#pragma once

#include "HeaderStateTracker.h"
#include "KnownRepositories.h"
#include "RepositoryChangeTracker.h"

#include "ZRKBaseUnknown_var.h"
#include "ZRKITPSBrowserHeaderServices.h"

#include <memory>
#include <string>

class ZRKFrame;
class ZRKSampleAnnotatedPart;

namespace zrkframe::host {

using HeaderServicesHandle = ZRKInterfaceHandle<ZRKITPSBrowserHeaderServices>;

inline constexpr const char* kStartWorkbench = "ZRKTPSWorkbench";
inline constexpr const char* kStartWorkshop = "PrtWks";
inline constexpr const char* kStartObject = "Front capture";

class HostSession {
 public:
  // settingsFolder empty: the frame's own choice (ZRK_SETTINGS_DIR, else the XDG config
  // folder). Throws SessionError when a module cannot be loaded or the services not created.
  // followFiles false: the frame does not follow what other processes save.
  explicit HostSession(const std::string& settingsFolder, bool followFiles = true);
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;
  ~HostSession();

  ZRKFrame& Frame() { return *frame_; }
  const ZRKSampleAnnotatedPart& Part() const { return *part_; }
  // The repositories the host knows of, with every one the frame has opened so far, whoever
  // opened it: a click's report and `settings` cover a workbench's own repositories too.
  KnownRepositories& Repositories();
  HeaderStateTracker& HeaderStates() { return *headerStates_; }
  RepositoryChangeTracker& RepositoryChanges() { return *repositoryChanges_; }

  // A new services object, created by name and asked for its interface, as the annotation
  // browser does. It takes the review mode as it is now. Throws SessionError when it fails.
  HeaderServicesHandle CreateServices() const;

  // What the frame's event loop does between two user actions.
  void RunDeferredWork();

  // Loads a module by name with the frame's loader. Throws SessionError naming the module when
  // it fails; the loader has then logged why.
  void LoadModule(const char* name);

  // Paths in the settings folder are shown with placeholder in place of the folder: the tour
  // runs in a temporary folder of a new name each time and shows the same output every time.
  void ShowSettingsFolderAs(std::string placeholder) { settingsPlaceholder_ = std::move(placeholder); }
  // path as the console shows it.
  std::string ShownPath(const std::string& path) const;

  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  void Close();
  void AttachDocumentToCommands();
  void OpenPartInWindow();
  void ListApplicationHeaders();

  // The part outlives the frame: the editor and the headers hold its objects until shutdown.
  std::unique_ptr<ZRKSampleAnnotatedPart> part_;
  std::unique_ptr<ZRKFrame> frame_;
  std::unique_ptr<HeaderStateTracker> headerStates_;
  std::unique_ptr<RepositoryChangeTracker> repositoryChanges_;
  KnownRepositories repositories_;
  std::string settingsPlaceholder_;
  bool quit_ = false;
};

}  // namespace zrkframe::host
