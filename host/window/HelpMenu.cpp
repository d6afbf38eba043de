/*
 * Fills a Help menu and carries out its entries. AddHelpMenu ties the guide entry to OpenUserGuide
 * and the About entry to a message box showing AboutText. Both handlers run later, when the user
 * triggers them, and have the window as context object, so Qt disconnects them when it is
 * destroyed.
 */
#include "HelpMenu.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

#include "AppIdentity.h"
#include "WindowTexts.h"

namespace zrkframe::window {

QString AboutText(const SettingsPlaces& places) {
  // Escapes just the value, not the text around it, so a folder named a&b still reads as a&b in
  // the rich text.
  const auto line = [](const char* key, const char* english, const QString& value) {
    return QStringLiteral("<p>") + WindowText(key, english, value.toHtmlEscaped()) + QStringLiteral("</p>");
  };
  // qVersion() tells the Qt loaded at run time, which can differ from the one compiled against;
  // ZRKFRAME_VERSION is fixed at compile time.
  return QStringLiteral("<h3>") + QGuiApplication::applicationDisplayName().toHtmlEscaped() +
         QStringLiteral("</h3>") +
         line("About.Version", "zrkframe-window /p1", QStringLiteral(ZRKFRAME_VERSION)) +
         line("About.Qt", "Qt /p1", QString::fromLatin1(qVersion())) +
         line("About.Settings", "Settings in /p1", places.folder) +
         line("About.WindowSettings", "The window's layout and shortcuts in /p1", places.windowFile);
}

void OpenUserGuide(QMainWindow& window) {
  const QString guide = UserGuidePath();
  const QString title = WindowText("Guide.Title", "User guide");
  if (guide.isEmpty()) {
    QMessageBox::information(&window, title, WindowText("Guide.Missing", "The user guide is not installed."));
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
    QMessageBox::information(&window, title,
                             WindowText("Guide.NotOpened", "No viewer could open /p1.", guide));
}

QMenu* AddHelpMenu(QMainWindow& window, QAction* findHeader, const SettingsPlaces& places) {
  QMenu* menu = window.menuBar()->addMenu(WindowText("Menu.Help", "Hel&p"));
  menu->setObjectName(QStringLiteral("Menu.Help"));
  // Adding an existing action does not pass its ownership to the menu.
  menu->addAction(findHeader);
  QAction* guide =
      menu->addAction(WindowText("Help.Guide", "User &guide"), &window, [&window] { OpenUserGuide(window); });
  guide->setObjectName(QStringLiteral("Help.Guide"));
  guide->setShortcut(QKeySequence::HelpContents);
  guide->setStatusTip(WindowText("Tip.Help.Guide", "Open the window's user guide"));
  menu->addSeparator();
  // places is captured by value, since the caller's object may be gone by the time the entry is
  // triggered.
  QAction* about =
      menu->addAction(WindowText("Help.About", "&About zrkframe-window"), &window, [&window, places] {
        QMessageBox::about(&window, WindowText("About.Title", "About zrkframe-window"), AboutText(places));
      });
  about->setObjectName(QStringLiteral("Help.About"));
  // On macOS this role moves the entry to the application menu.
  about->setMenuRole(QAction::AboutRole);
  about->setStatusTip(
      WindowText("Tip.Help.About", "The version, the Qt version and where the settings live"));
  return menu;
}

}  // namespace zrkframe::window
