// The window rendered to a PNG file without a display, with its contextual menu and submenu, or
// its command palette, painted where they are open.
#pragma once

#include <QString>

namespace zrkframe::window {

class MainWindow;

struct ScreenshotScene {
  QString pressedHeader;  // a header whose toolbar button is pressed first; empty: none
  QString menuObject;     // an object whose contextual menu is open, its first submenu too; empty: none
  QString raisedDock;    // the dock brought to the front: "Settings" for the SettingsDock; empty: as it opens
  QString paletteQuery;  // what is typed in the open command palette; empty: no palette
};

// Sets the scene as a user would and writes the window's picture. Answers an error text, empty
// on success.
QString SaveScreenshot(MainWindow& window, const QString& path, const ScreenshotScene& scene);

}  // namespace zrkframe::window
