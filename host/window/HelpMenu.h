// The Help menu: the command palette, the user guide (F1) and About, which tells the version,
// the Qt it runs on and where the settings live.
#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace zrkframe::window {

struct SettingsPlaces {
  QString folder;      // the repositories' folder
  QString windowFile;  // the window's own settings
};

// Adds the menu last in window's menu bar, findHeader first in it.
QMenu* AddHelpMenu(QMainWindow& window, QAction* findHeader, const SettingsPlaces& places);

// About's text (rich text).
QString AboutText(const SettingsPlaces& places);

// Opens the user guide with the desktop's viewer; says so in a message box when it is missing or
// cannot be opened.
void OpenUserGuide(QMainWindow& window);

}  // namespace zrkframe::window
