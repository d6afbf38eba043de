// What makes the window a desktop application, around the main window's panes: the command
// palette (Ctrl+K), the Toolbar and Help menus, the headers' shortcuts, the settings field of
// the status bar, status tips, accessible names, and the window's layout kept between runs.
//
// Whatever runs a header here (the palette, a shortcut, the Toolbar menu) runs it as its toolbar
// button does, through the one function the window gives, and the button blinks.
#pragma once

#include <QObject>
#include <QSettings>
#include <functional>
#include <string>
#include <vector>

#include "HeaderIndex.h"

class QAction;
class QKeySequence;
class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::window {

class BrowserPane;
class CommandPalette;
class MainWindow;
class ShortcutStore;
class StatusField;
class ToolbarMenu;

class DesktopShell : public QObject {
  Q_OBJECT

 public:
  using Press = std::function<void(ZRKCommandHeader* header)>;

  DesktopShell(MainWindow& window, ZRKFrame& frame, BrowserPane& browserPane, Press press);
  ~DesktopShell() override;

  // Restores the window's geometry and layout from the last run, and keeps them when it closes.
  void Remember();
  // Shows what changed without an event of its own (the settings' state), and indexes the
  // headers listed since for the palette.
  void Refresh();
  // Runs header as its button does, when it can be used now, and blinks its button.
  void Run(ZRKCommandHeader* header);

  CommandPalette& Palette() const { return *palette_; }
  ShortcutStore& Shortcuts() const { return *shortcuts_; }
  StatusField& Status() const { return *status_; }
  ToolbarMenu& HeadersMenu() const { return *toolbarMenu_; }
  QAction* FindHeader() const { return findHeader_; }
  QSettings& Settings() { return settings_; }
  // Why the window's settings file is not used; empty when it is.
  const QString& SettingsProblem() const { return settingsProblem_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenPalette();
  void MakeShortcutActions();
  QString PlaceOf(const std::string& id) const;
  QString WindowCommandHolding(const QKeySequence& keys) const;
  QString HeaderName(const std::string& id) const;

  MainWindow& window_;
  BrowserPane& browserPane_;
  Press press_;
  QString settingsProblem_;  // why the window's settings are not kept; empty when they are
  QSettings settings_;
  HeaderIndex index_;
  ShortcutStore* shortcuts_;
  QAction* findHeader_;
  CommandPalette* palette_;
  ToolbarMenu* toolbarMenu_;
  StatusField* status_;
  std::vector<QAction*> shortcutActions_;
  std::vector<std::string> idsWithShortcuts_;
  bool remembering_ = false;
};

}  // namespace zrkframe::window
