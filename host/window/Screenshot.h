// The window rendered to a PNG file without a display, with its contextual menu and submenu
// painted where they are open.
#pragma once

#include <QString>

namespace zrkframe::window {

class MainWindow;

// Opens the contextual menu of menuObject (empty: none) over its item in the browser, with its
// first submenu open, and writes the window's picture. Answers an error text, empty on success.
QString SaveScreenshot(MainWindow& window, const QString& path, const QString& menuObject);

}  // namespace zrkframe::window
