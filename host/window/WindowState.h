// What the window remembers between runs, in its settings file beside the repositories' files:
// its geometry, and where its docks and toolbar stand and whether they are shown. The first
// time, it opens at its usual size or, on a smaller screen (or a larger scale factor), at what
// fits the screen's available area.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <string>

class QMainWindow;
class QSettings;

namespace zrkframe::window {

inline constexpr qint64 kWindowSettingsLimit = 1 << 20;

// The window's settings file in the settings folder; empty, and *problem says why, when what is
// there is not a regular file of at most kWindowSettingsLimit bytes: a FIFO would hang its
// reader, a link leads out of the folder, a huge file is no settings of ours. Nothing is then
// read, and nothing kept.
QString WindowSettingsFile(const std::string& settingsFolder, QString* problem);

// wanted, made smaller where it does not fit nine tenths of available, in device-independent
// pixels as both are.
QSize FirstSize(QSize wanted, const QRect& available);

// Restores what settings holds; without anything there, or with what cannot be read, the
// window keeps its size made to fit its screen and is centred on it.
void RestoreWindow(QMainWindow& window, QSettings& settings);
// Keeps the window's geometry and state in settings, written at once; false when the file
// could not be written.
bool SaveWindow(const QMainWindow& window, QSettings& settings);

}  // namespace zrkframe::window
