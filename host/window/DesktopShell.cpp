/*
 * Ties the window's commands, shortcuts, palette and stored settings together around one way to
 * run a header. The constructor builds the parts and connects them; the palette, the Toolbar menu
 * and the shortcut actions then all end in Run, which checks the header's availability, presses it
 * and flashes its button. The shortcut store is the source for the shortcut actions, which are
 * rebuilt whenever it reports a change. Saving the layout on close starts only after Remember has
 * been called.
 */
#include "DesktopShell.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <iostream>

#include "AccessibleNames.h"
#include "AppIdentity.h"
#include "BrowserPane.h"
#include "ButtonFlash.h"
#include "CommandPalette.h"
#include "ConsoleDock.h"
#include "FocusRing.h"
#include "HeaderAvailability.h"
#include "HeaderTexts.h"
#include "HeaderToolbar.h"
#include "HelpMenu.h"
#include "LogDock.h"
#include "MainWindow.h"
#include "ShortcutStore.h"
#include "StatusField.h"
#include "StatusTips.h"
#include "ToolbarMenu.h"
#include "ToolbarOverflow.h"
#include "WindowState.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::window {

namespace {

// Drops the access key mark and the dots of a menu text: "&Find a header..." becomes "Find a
// header".
QString Plain(const QString& text) {
  return QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
}

// Compares the whole text, '&' included, so the title must come from the same text key as the
// menu's own. Gives null when no menu matches.
QMenu* MenuTitled(QMenuBar& menuBar, const QString& title) {
  for (QAction* action : menuBar.actions())
    if (action->menu() && action->text() == title) return action->menu();
  return nullptr;
}

}  // namespace

// The initialisers lean on the order in which the members are declared: settingsProblem_ must
// exist before WindowSettingsFile gets its address, settings_ before the shortcut store, and
// index_ and shortcuts_ before the palette. The Toolbar menu stays null here, since it is made in
// the body with the window's toolbar.
DesktopShell::DesktopShell(MainWindow& window, ZRKFrame& frame, BrowserPane& browserPane, Press press)
    : QObject(&window),
      window_(window),
      browserPane_(browserPane),
      press_(std::move(press)),
      settings_(WindowSettingsFile(frame.SettingsFolder(), &settingsProblem_), QSettings::IniFormat),
      index_(frame),
      shortcuts_(new ShortcutStore(
          settings_, [this](const QKeySequence& keys) { return WindowCommandHolding(keys); },
          [this](const std::string& id) { return HeaderName(id); }, this)),
      findHeader_(new QAction(WindowText("Help.FindHeader", "&Find a header..."), &window)),
      palette_(new CommandPalette(
          index_, *shortcuts_, [this](const std::string& id) { return PlaceOf(id); }, &window)),
      toolbarMenu_(nullptr),
      status_(new StatusField(frame, &window)) {
  findHeader_->setObjectName(QStringLiteral("Help.FindHeader"));
  findHeader_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  findHeader_->setStatusTip(
      WindowText("Tip.Help.FindHeader", "Find a header by its title, help or ID and run it"));
  // An action's shortcut works only once the action belongs to a widget; adding it to the window
  // makes Ctrl+K work without the Help menu being open.
  window.addAction(findHeader_);
  connect(findHeader_, &QAction::triggered, this, &DesktopShell::OpenPalette);
  connect(palette_, &CommandPalette::headerChosen, this, &DesktopShell::Run);

  HeaderToolbar& toolbar = window.Toolbar();
  toolbarMenu_ = new ToolbarMenu(
      index_, toolbar, *shortcuts_, findHeader_, [this](ZRKCommandHeader* header) { Run(header); }, &window);
  QMenuBar& menuBar = *window.menuBar();
  if (QMenu* view = MenuTitled(menuBar, WindowText("Menu.View", "&View"))) {
    // insertMenu puts the new menu before the action given, so Toolbar stands just left of View;
    // without a View menu it goes last.
    menuBar.insertMenu(view->menuAction(), toolbarMenu_);
    view->addSeparator();
    view->addAction(toolbar.toggleViewAction());
    toolbar.toggleViewAction()->setObjectName(QStringLiteral("View.Toolbar"));
  } else {
    menuBar.addMenu(toolbarMenu_);
  }
  AddHelpMenu(
      window, findHeader_,
      {FromUtf8(frame.SettingsFolder()),
       settingsProblem_.isEmpty() ? QDir::toNativeSeparators(settings_.fileName()) : settingsProblem_});

  // Actions without a name get one, for their status tips and for the tests.
  window.Console().toggleViewAction()->setObjectName(QStringLiteral("View.Console"));
  window.Log().toggleViewAction()->setObjectName(QStringLiteral("View.Log"));
  for (QAction* action : window.findChildren<QAction*>())
    if (action->shortcut() == QKeySequence(QKeySequence::Quit) && action->objectName().isEmpty())
      action->setObjectName(QStringLiteral("File.Quit"));
  GiveStatusTips(menuBar);

  window.statusBar()->addPermanentWidget(status_);
  NameWindowParts(window, *browserPane.Search());

  // The ring is a child of the toolbar, which deletes it, so no pointer is kept.
  new FocusRing(toolbar);
  new ToolbarOverflow(toolbar, findHeader_);
  toolbar.NameShortcutsBy([this](const std::string& id) { return shortcuts_->Of(id); });
  // Called once by hand for the shortcuts already stored; later changes come through the signal
  // connected next.
  MakeShortcutActions();
  connect(shortcuts_, &ShortcutStore::changed, this, &DesktopShell::MakeShortcutActions);
  // The window's Close event is seen through this filter, so the window class needs no knowledge
  // of the shell.
  window.installEventFilter(this);
  if (!settingsProblem_.isEmpty()) {
    const QString unkept = WindowText(
        "WindowSettings.Unkept", "/p1: the window's layout and shortcuts are not kept", settingsProblem_);
    std::cerr << "zrkframe-window: " << unkept.toStdString() << '\n';
    window.statusBar()->showMessage(unkept);
  }
}

DesktopShell::~DesktopShell() = default;

void DesktopShell::Remember() {
  // The flag is set after the restore. A window on which Remember was never called does not
  // overwrite the stored layout when it closes.
  RestoreWindow(window_, settings_);
  remembering_ = true;
}

void DesktopShell::Refresh() {
  index_.Update();
  status_->Refresh();
  // The objects' states may have changed under the browser's filter.
  browserPane_.Filter(browserPane_.Search()->text());
  // Buttons come and go; the one for those that do not fit is made when first needed.
  NameToolbarExtension(window_.Toolbar());
}

// SaveWindow stands last in the condition, so it runs only for the window's own Close event, after
// Remember, and with a usable settings file. A failed save is reported but does not hold up the
// close, as the event goes on to the base class.
bool DesktopShell::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Close && remembering_ && settingsProblem_.isEmpty() &&
      !SaveWindow(window_, settings_))
    std::cerr << "zrkframe-window: the window's layout could not be saved in "
              << settings_.fileName().toStdString() << '\n';
  return QObject::eventFilter(watched, event);
}

void DesktopShell::OpenPalette() {
  const QRect area = window_.geometry();
  // Centred across the window and an eighth of its height down: a window with its top at 100 and a
  // height of 800 puts the palette at 200.
  palette_->move(area.center().x() - palette_->width() / 2, area.top() + area.height() / 8);
  palette_->OpenWithEmptyQuery();
}

void DesktopShell::Run(ZRKCommandHeader* header) {
  if (!header) return;
  if (!host::IsUsableNow(*header)) {
    window_.statusBar()->showMessage(WindowText("Status.NotNow", "/p1 cannot be used in the current mode.",
                                                HeaderName(header->GetID().str())));
    return;
  }
  // The ID is copied before the press, so that finding the button afterwards does not depend on
  // the header object.
  const std::string id = header->GetID().str();
  press_(header);
  FlashButton(window_.Toolbar(), window_.Toolbar().ActionOf(id));
}

// Rebuilds the actions from scratch instead of comparing old and new. Deleting a QAction also
// takes it off the window, so a dropped shortcut stops working at once.
void DesktopShell::MakeShortcutActions() {
  for (QAction* action : shortcutActions_) delete action;
  shortcutActions_.clear();
  // Starts with the old IDs so that a header that lost its shortcut is described again too: going
  // from A and B to B and C describes A, B, B and C.
  std::vector<std::string> described = idsWithShortcuts_;
  idsWithShortcuts_.clear();
  for (const auto& [id, keys] : shortcuts_->All()) {
    auto* action = new QAction(FromUtf8(id), &window_);
    // WindowCommandHolding recognises these actions by this prefix; change both together.
    action->setObjectName(QStringLiteral("Shortcut.") + FromUtf8(id));
    action->setShortcut(keys);
    // A plain copy, because C++17 does not let a lambda capture a structured binding.
    const std::string held = id;
    connect(action, &QAction::triggered, this, [this, held] {
      // The header is looked up at each press of the keys, not when the action is made, so a
      // stored shortcut may name a header that is listed later or no longer listed.
      ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(held.c_str(), 0);
      if (header) return Run(header);
      window_.statusBar()->showMessage(
          WindowText("Status.NoHeader", "No header /p1 is listed.", FromUtf8(held)));
    });
    window_.addAction(action);
    shortcutActions_.push_back(action);
    idsWithShortcuts_.push_back(id);
    described.push_back(id);
  }
  for (const std::string& id : described) window_.Toolbar().DescribeAgain(id);
}

// Empty when the header has no toolbar button, which is different from a button that exists but is
// hidden.
QString DesktopShell::PlaceOf(const std::string& id) const {
  const QAction* button = window_.Toolbar().ActionOf(id);
  if (!button) return {};
  if (!button->isVisible()) return WindowText("Palette.Hidden", "hidden by its header");
  return WindowText("Palette.Place", "toolbar /p1, menu /p2", window_.Toolbar().windowTitle(),
                    toolbarMenu_->PlainTitle() + QStringLiteral(" > ") + Plain(button->text()));
}

// Names the window command that already uses these keys, or gives an empty text when none does.
// Header shortcuts are skipped, so a clash between two headers is not reported from here.
QString DesktopShell::WindowCommandHolding(const QKeySequence& keys) const {
  for (const QAction* action : window_.findChildren<QAction*>()) {
    if (action->objectName().startsWith(QStringLiteral("Shortcut."))) continue;
    if (action->shortcuts().contains(keys))
      return Plain(action->text().isEmpty() ? action->objectName() : action->text());
  }
  return {};
}

// Gives the title in quotes with the ID after it, or the ID alone when the header is not listed,
// has no title, or has its ID as title.
QString DesktopShell::HeaderName(const std::string& id) const {
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0);
  const QString title = header ? FromUtf8(TextsOf(*header).title) : QString();
  if (title.isEmpty() || title == FromUtf8(id)) return FromUtf8(id);
  return WindowText("Header.Named", "\"/p1\" (/p2)", title, FromUtf8(id));
}

}  // namespace zrkframe::window
