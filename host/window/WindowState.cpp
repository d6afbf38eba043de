/*
 * Chooses the window's settings file and carries geometry and layout between it and the window.
 * WindowSettingsFile only inspects the path, so it has to be asked before a QSettings is opened on
 * it. RestoreWindow and SaveWindow share two keys; docks and toolbars must exist, with object
 * names, before the restore.
 */
#include "WindowState.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr const char* kGeometry = "Window/geometry";
constexpr const char* kState = "Window/state";

}  // namespace

QString WindowSettingsFile(const std::string& settingsFolder, QString* problem) {
  QString path = FromUtf8(settingsFolder) + QStringLiteral("/zrkframe-window.ini");
  const QFileInfo file(path);
  // exists() follows links, so a dangling link looks absent; isSymLink catches it. A file not made
  // yet is fine.
  if (!file.exists() && !file.isSymLink()) return path;
  if (file.isSymLink() || !file.isFile())
    *problem = WindowText("WindowSettings.NotFile", "/p1 is not a regular file", path);
  else if (file.size() > kWindowSettingsLimit)
    *problem = WindowText("WindowSettings.TooLarge", "/p1 is larger than /p2 bytes", path,
                          QString::number(kWindowSettingsLimit));
  // Relies on *problem being empty on entry.
  return problem->isEmpty() ? path : QString();
}

QSize FirstSize(QSize wanted, const QRect& available) {
  if (available.isEmpty()) return wanted;
  // Each side is limited separately: 1000 by 900 on an available 1280 by 720 becomes 1000 by 648.
  return wanted.boundedTo(available.size() * 0.9);
}

void RestoreWindow(QMainWindow& window, QSettings& settings) {
  const QByteArray geometry = settings.value(QString::fromLatin1(kGeometry)).toByteArray();
  if (geometry.isEmpty() || !window.restoreGeometry(geometry)) {
    const QScreen* screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    window.resize(FirstSize(window.size(), available));
    if (!available.isEmpty())
      window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available));
  }
  // An empty or unreadable value leaves the layout as it was built.
  window.restoreState(settings.value(QString::fromLatin1(kState)).toByteArray());
}

bool SaveWindow(const QMainWindow& window, QSettings& settings) {
  settings.setValue(QString::fromLatin1(kGeometry), window.saveGeometry());
  settings.setValue(QString::fromLatin1(kState), window.saveState());
  // Writes now, so that the status below covers this save.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace zrkframe::window
