/*
 * Walks the menus of a menu bar, submenus included, and gives a status tip to the entries that
 * have none. The text comes from kTips through the window's catalogue, or from the entry's own
 * words when its object name is not in the table. Entries added to a menu afterwards need another
 * call.
 */
#include "StatusTips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

struct Tip {
  const char* action;
  const char* english;
};

// The first text has to equal the action's object name exactly, case included; otherwise the entry
// falls back to its own words.
constexpr Tip kTips[] = {
    {"File.Quit", "Save what waits and close the window"},
    {"Mode.review", "Turn the annotation review mode on or off"},
    {"Mode.navaddin", "Turn the navigation add-in mode on or off"},
    {"Mode.refinement", "Turn refinement development on or off"},
    {"Record.off", "Neither capture nor replay"},
    {"Record.capture", "Capture what the user does"},
    {"Record.replay", "Replay what was captured"},
    {"Workbench.Set", "Make another workbench current"},
    {"Workshop.PrtWks", "Make the part workshop current"},
    {"Workshop.TPSCapture", "Make the capture workshop current"},
    {"Workshop.Other", "Make a workshop of another name current"},
    {"Construct.Check", "Construct a check header bound to a key of ZRKTPSCheckHdr"},
    {"Construct.KeepDisplay", "Construct a keep-display check header bound to a key of ZRKTPSCheckHdr"},
    {"Construct.PrefCheck", "Construct a check header bound to a key of any repository"},
    {"Construct.NavAddin", "Construct a navigation add-in check header"},
    {"Construct.Header", "Construct a header that starts a command class"},
    {"Headers.ClippingHeader", "Provide the clipping-plane header that suits the current modes"},
    {"Headers.Table", "List every header in the log"},
    {"View.Console", "Show or hide the console"},
    {"View.Log", "Show or hide the log"},
    {"View.Toolbar", "Show or hide the toolbar"},
};

// An action named "Record.off" is looked up as "Tip.Record.off", with the table's English as
// fallback. One outside the table with the text "&Open..." gets "Open".
QString TipOf(const QAction& action) {
  const QString name = action.objectName();
  for (const Tip& tip : kTips)
    if (name == QLatin1String(tip.action))
      return WindowText((QStringLiteral("Tip.") + name).toLatin1().constData(), tip.english);
  return QString(action.text()).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
}

void GiveStatusTips(QMenu& menu) {
  menu.setToolTipsVisible(true);
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    // The entry that opens a submenu goes on to get a tip of its own, after those inside it.
    if (QMenu* submenu = action->menu()) GiveStatusTips(*submenu);
    // A tip already set stays, so calling this again changes only new entries.
    if (action->statusTip().isEmpty()) action->setStatusTip(TipOf(*action));
  }
}

}  // namespace

void GiveStatusTips(QMenuBar& menuBar) {
  for (QAction* action : menuBar.actions())
    if (QMenu* menu = action->menu()) GiveStatusTips(*menu);
}

}  // namespace zrkframe::window
