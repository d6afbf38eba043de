// The application frame: what a host or a test creates, drives and shuts down.
//
// One frame is current at a time (the one constructed last and not yet destroyed); the static
// accessors of the frame's classes (GetHeaderFromList, GetRepository, GetContext,
// GetCurrentEditor, ...) answer from it, and null when there is none. The frame owns the header
// list, the settings and preference repositories, the commands headers started, the toolbar it
// built and the frame state below. Shutdown (or destruction) destroys, in this order: pending
// commands, headers (newest first), the toolbar, the editor and layout, repositories; then it
// unloads every module it loaded itself. The frame stays current while it shuts down.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKString.h"
#include "ZRKTypes.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

class ZRKCmdRep;
class ZRKCommand;
class ZRKCommandHeader;
class ZRKEventSubscriber;
class ZRKFrmEditor;
class ZRKFrmWindow;
class ZRKViewer;

class ZRK_FRAME_API ZRKFrame {
 public:
  // settingsFolder empty: ZRK_SETTINGS_DIR, else $XDG_CONFIG_HOME/zrktolvane, else
  // ~/.config/zrktolvane.
  explicit ZRKFrame(const std::string& settingsFolder = {});
  ZRKFrame(const ZRKFrame&) = delete;
  ZRKFrame& operator=(const ZRKFrame&) = delete;
  ~ZRKFrame();

  // The frame constructed last and not destroyed yet; null when there is none.
  static ZRKFrame* Current();

  // Destroys the headers, commands and repositories, and unloads the modules the frame loaded.
  // The destructor calls it; a second call does nothing.
  void Shutdown();
  // The folder of the repositories' files.
  const std::string& SettingsFolder() const;
  // Saves every repository with unsaved changes, as a host does before it ends, since Shutdown
  // drops them; puts "<file>: <reason>" in failures for each one that could not be saved and
  // answers S_OK when all are saved, E_FAIL when some are not, E_OUTOFMEMORY when even the list
  // of failures could not be made.
  HRESULT SaveUnsavedRepositories(std::vector<std::string>& failures) noexcept;

  // Frame state. An empty name removes the context when both names are empty. A new name
  // retires what the current workbench built and builds the workbench declared under the new
  // name, if any (ZRKWorkbench.h).
  void SetWorkbench(const ZRKString& name);
  // The headers the current workbench's build step listed that are still listed, oldest first.
  std::vector<ZRKCommandHeader*> WorkbenchHeaders() const;
  // As SetWorkbench, for the workshop.
  void SetWorkshop(const ZRKString& name);
  // Removes the context, workbench and workshop.
  void ClearContext();
  // Takes a reference on editor; null closes it.
  void SetCurrentEditor(ZRKFrmEditor* editor);
  // Takes a reference on window; null leaves the layout without a window. A frame has a layout
  // from the first SetCurrentWindow on.
  void SetCurrentWindow(ZRKFrmWindow* window);
  // Turns recording on or off; ZRKRecord::GetMain answers the record while either is on.
  void SetRecordCapture(bool capture);
  // Turns replaying on or off.
  void SetRecordReplay(bool replay);
  // Neither capture nor replay: ZRKRecord::GetMain answers null.
  void SetRecordOff();

  // Headers, in the order they were constructed (shadowed ones included).
  std::vector<ZRKCommandHeader*> Headers() const;
  // A click as the user makes it: a check header's StartCommand; for a header with check
  // behaviour, the command state toggled 0 <-> 3 first, then StartCommand. Answers the command
  // started, or null.
  ZRKCommand* Click(ZRKCommandHeader* header);
  // Builds every listed header's toolbar button (CreateToolbarRep), newest under each ID.
  std::vector<ZRKCmdRep*> BuildToolbar();
  // Builds the buttons of headers (their CreateToolbarRep) into the toolbar BuildToolbar built
  // last, which keeps its other buttons; answers the representations made now. For a host that
  // adds the buttons of headers constructed since instead of building every button again.
  std::vector<ZRKCmdRep*> AddToolbarButtons(const std::vector<ZRKCommandHeader*>& headers);

  // Destroys the commands that asked for delayed destruction. Answers how many.
  int RunDeferredWork();
  // Commands the frame holds (started by headers and not destroyed yet).
  int PendingCommands() const;

  // Loads module name through the module loader (which finds and names it); error, when given,
  // receives the reason of a failure.
  HRESULT LoadModule(const char* name, std::string* error = nullptr);

  // Raises ZRKHeaderStateNotification::EventName() whenever a header enters or leaves the list,
  // or a listed header's check state, command state, visibility or availability changes
  // (ZRKHeaderStateNotification.h). It lives as long as the frame object, shutdown included.
  ZRKEventSubscriber* HeaderStatePublisher() const;
  // Raises ZRKRepositoryChangeNotification::EventName() for every change of a repository's
  // values, every save and every failed save (ZRKRepositoryChangeNotification.h). It lives as long
  // as the frame object.
  ZRKEventSubscriber* RepositoryChangePublisher() const;

  // Following the repositories' files, from the frame's construction on. A repository whose file
  // another process has replaced reads it again, keeps this process's values of the keys it
  // changed and has not saved (as a save merges them), and raises its modification event once when
  // that changed a value, so that bound headers follow as after a write here; a save of this
  // process raises nothing more. No thread does this: a host waits until ChangeDescriptor is
  // readable (poll, a socket notifier) and then calls ProcessPendingChanges.
  struct FollowedChange {
    // The repository's name.
    std::string repository;
    bool preferences = false;  // a preference repository, else a settings repository
    // The file that changed.
    std::string filePath;
  };
  // -1 while the frame does not follow the files (turned off, or the platform cannot).
  int ChangeDescriptor() const;
  // Never waits. Answers the repositories whose values changed, in the order they were processed.
  std::vector<FollowedChange> ProcessPendingChanges();
  // Off: what other processes save reaches a repository when it saves. Turned on again, every
  // repository first takes what was saved meanwhile.
  void SetFollowFiles(bool follow);

  // How a save waits for the lock another process holds, between two tries: by default a short
  // sleep. A host with an event loop gives a function that runs it for at most the time given, so
  // that its window keeps painting; it must not call into the frame. Null: sleep again.
  static void SetLockWait(void (*wait)(std::chrono::microseconds most, void* context), void* context);

  // Every settings and preference repository opened so far, whoever opened it (a host, the
  // module, a workbench), settings first, each kind by name.
  struct OpenedRepository {
    // The repository's name.
    std::string name;
    bool preferences = false;  // a preference repository, else a settings repository
  };
  // The repositories opened so far (see OpenedRepository).
  std::vector<OpenedRepository> OpenedRepositories() const;

 private:
  friend class ZRKFrameAccess;
  struct Impl;
  Impl* impl_;
};
