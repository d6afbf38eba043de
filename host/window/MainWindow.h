// The application frame as a desktop window, over the session the console uses: the toolbar of
// headers, the annotation browser, the frame state's menus, a console dock and a log dock.
//
// A user action (a button, a menu entry, a selection, a construction) calls the session's action
// that does it, and the window shows its effect: in the log dock, and in the widgets of what it
// changed. Every header state change reaches its button through the frame's header state event,
// whatever caused it, a save of another process included (the window follows the frame's change
// descriptor). While an action waits for a lock another process holds, the event loop keeps
// running (a busy cursor shows it), without user input and without a second action.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

#include "Effect.h"

class ZRKCommandHeader;

namespace zrkframe::host {
class HostSession;
}

namespace zrkframe::window {

class AnnotationBrowser;
class ConsoleDock;
class FrameMenus;
class HeaderStateFollower;
class HeaderToolbar;
class LogDock;
class ViewerPanel;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(host::HostSession& session);
  ~MainWindow() override;

  // The size the window opens with, and its screenshots have.
  static QSize DefaultSize() { return {1440, 900}; }

  // A console line, as if typed in the console dock; false when it gave an error.
  bool RunConsoleLine(const QString& line);
  // A line of a script run before the window shows: the widgets show what the lines did once
  // ShowChanges is called, after the last.
  bool RunScriptLine(const QString& line);
  // Shows the headers listed or gone, the objects' states and the frame state as they are now.
  void ShowChanges();
  // Runs a user action and shows what it did; nothing when it could not be done (the log dock
  // says why), or when another action is still running (a timer's, while a save waits).
  std::optional<host::Effect> Act(const std::function<host::Effect()>& action);
  // Makes the named object current and opens its contextual menu at globalPosition, as a right
  // click does, and answers it; null when it cannot be made (the log dock says why).
  QMenu* OpenContextMenu(const QString& object, const QPoint& globalPosition);
  // The contextual menu open now, or null.
  QMenu* OpenMenu() const { return openMenu_; }
  // What the window does before it ends: saves every repository with unsaved changes once more,
  // and answers the ones it could not save ("FILE: REASON").
  QStringList SaveBeforeQuitting();

  bool QuitRequested() const;
  bool Busy() const { return busy_; }

  HeaderToolbar& Toolbar() const { return *toolbar_; }
  AnnotationBrowser& Browser() const { return *browser_; }
  ConsoleDock& Console() const { return *console_; }
  LogDock& Log() const { return *log_; }
  FrameMenus& Menus() const { return *menus_; }

 private:
  static void WaitForLock(std::chrono::microseconds most, void* window);
  void Click(ZRKCommandHeader* header);
  // What other processes saved in the repositories' files since: bound headers follow it.
  void TakeChangesSavedElsewhere();
  // Shows in the widgets what an effect changed.
  void Follow(const host::Effect& effect);
  void FollowModes(const host::Effect& effect);

  host::HostSession& session_;
  HeaderToolbar* toolbar_;
  AnnotationBrowser* browser_;
  ConsoleDock* console_;
  LogDock* log_;
  FrameMenus* menus_;
  ViewerPanel* viewer_;
  HeaderStateFollower* follower_ = nullptr;  // one reference
  QPointer<QMenu> openMenu_;
  bool busy_ = false;
  bool savedElsewhereWaiting_ = false;
  bool objectsMayHaveChanged_ = true;  // the browser shows them again after the action
  int effectsShown_ = 0;               // by the console line running
};

}  // namespace zrkframe::window
