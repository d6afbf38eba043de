/*
 * Puts the main window into a requested state, grabs it into a pixmap and saves that as a PNG.
 * SaveScreenshot shows the window first, then triggers a toolbar action, opens a contextual menu
 * and fills the palette, in that order, each step skipped when its field is empty. Events are
 * processed between the steps so that each works on a window that has caught up with the one
 * before. An error text ends the run early with no file written; an empty string means success.
 */
#include "Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItem>

#include "AnnotationBrowser.h"
#include "CommandPalette.h"
#include "DesktopShell.h"
#include "HeaderToolbar.h"
#include "MainWindow.h"

namespace zrkframe::window {

namespace {

// Menus and the palette are windows of their own: each is painted onto the window's picture at
// its place, the palette under the menus.
void PaintOpenWindows(QPainter& painter, const MainWindow& window) {
  // Screen position of the window's top left corner. With the window at (100, 50), a menu at (340,
  // 210) is painted at (240, 160) in the picture.
  const QPoint origin = window.mapToGlobal(QPoint(0, 0));
  CommandPalette& palette = window.Desktop().Palette();
  if (palette.isVisible()) painter.drawPixmap(palette.pos() - origin, palette.grab());
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<QMenu*>(widget);
    // topLevelWidgets also lists menus that exist but are closed, and windows that are no menus.
    if (!menu || !menu->isVisible()) continue;
    painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - origin, menu->grab());
  }
}

QString OpenMenuOver(MainWindow& window, const QString& object) {
  AnnotationBrowser& browser = window.Browser();
  QTreeWidgetItem* item = browser.ItemOf(object.toStdString());
  if (!item) return QStringLiteral("no object '") + object + QStringLiteral("' in the browser");
  const QRect itemRect = browser.visualItemRect(item);
  // At the row's right end, so that the picture shows the row's state beside the menu.
  const QPoint at = browser.viewport()->mapToGlobal(QPoint(itemRect.right() - 8, itemRect.center().y()));
  QMenu* menu = window.OpenContextMenu(object, at);
  if (!menu) return QStringLiteral("no contextual menu for '") + object + QStringLiteral("'");
  QApplication::processEvents();
  for (QAction* action : menu->actions()) {
    if (!action->menu()) continue;
    // Highlights the entry as if the pointer were on it, so the picture shows which entry the
    // submenu belongs to.
    menu->setActiveAction(action);
    const QRect entry = menu->actionGeometry(action);
    // popup returns at once, where exec would wait for a choice and the picture would never be
    // taken.
    action->menu()->popup(menu->mapToGlobal(entry.topRight()));
    break;
  }
  QApplication::processEvents();
  return {};
}

}  // namespace

QString SaveScreenshot(MainWindow& window, const QString& path, const ScreenshotScene& scene) {
  window.show();
  QApplication::processEvents();
  if (!scene.pressedHeader.isEmpty()) {
    QAction* button = window.Toolbar().ActionOf(scene.pressedHeader.toStdString());
    if (!button)
      return QStringLiteral("no toolbar button for header '") + scene.pressedHeader + QStringLiteral("'");
    button->trigger();
    QApplication::processEvents();
  }
  if (!scene.menuObject.isEmpty()) {
    if (QString error = OpenMenuOver(window, scene.menuObject); !error.isEmpty()) return error;
  }
  if (!scene.paletteQuery.isEmpty()) {
    window.Desktop().FindHeader()->trigger();
    window.Desktop().Palette().Query()->setText(scene.paletteQuery);
    QApplication::processEvents();
  }
  // The grab comes after the last scene step and holds the window alone; menus and the palette are
  // added next.
  QPixmap picture = window.grab();
  {
    // The painter must be gone before the pixmap is saved, so it lives in a block of its own.
    QPainter painter(&picture);
    PaintOpenWindows(painter, window);
  }
  if (!picture.save(path, "PNG"))
    return QStringLiteral("cannot write the screenshot '") + path + QStringLiteral("'");
  return {};
}

}  // namespace zrkframe::window
