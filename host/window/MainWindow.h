// The application frame as a desktop window, over the session the console uses: the toolbar of
// headers, the annotation browser, the frame state's menus, a console dock and a log dock.
//
// A user action (a button, a menu entry, a selection, a construction) runs the console command
// that does the same, so the window and zrkframe do one thing one way; its report goes to the
// log dock. Every header state change reaches its button through the frame's header state
// event, whatever caused it, a save of another process included (the window follows the frame's
// change descriptor); after each action the window also shows what has no event of its own: new
// headers, the modes' effect on usability, the objects' states, the frame's log.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <memory>
#include <string>

#include "CommandRunner.h"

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
class SettingsDock;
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
  // A user action's command; its report goes to the log dock. False when it gave an error.
  bool RunAction(const std::string& line);
  // Opens the contextual menu of the named object at globalPosition, as a right click does, and
  // answers it; null when it cannot be made (the log dock says why).
  QMenu* OpenContextMenu(const QString& object, const QPoint& globalPosition);
  // The contextual menu open now, or null.
  QMenu* OpenMenu() const { return openMenu_; }

  int Errors() const { return runner_.Errors(); }
  bool QuitRequested() const { return runner_.QuitRequested(); }

  HeaderToolbar& Toolbar() const { return *toolbar_; }
  AnnotationBrowser& Browser() const { return *browser_; }
  ConsoleDock& Console() const { return *console_; }
  LogDock& Log() const { return *log_; }
  FrameMenus& Menus() const { return *menus_; }
  SettingsDock& Settings() const { return *settings_; }

 private:
  void Click(ZRKCommandHeader* header);
  // What other processes saved in the repositories' files since: bound headers follow it.
  void TakeChangesSavedElsewhere();
  void ShowWhatHasNoEvent();

  host::HostSession& session_;
  CommandRunner runner_;
  HeaderToolbar* toolbar_;
  AnnotationBrowser* browser_;
  ConsoleDock* console_;
  LogDock* log_;
  SettingsDock* settings_;
  FrameMenus* menus_;
  ViewerPanel* viewer_;
  HeaderStateFollower* follower_ = nullptr;  // one reference
  QPointer<QMenu> openMenu_;
};

}  // namespace zrkframe::window
