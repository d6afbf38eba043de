#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QSplitter>
#include <QStatusBar>
#include <thread>
#include <utility>

#include "Actions.h"
#include "AnnotationBrowser.h"
#include "BrowserPane.h"
#include "ConsoleDock.h"
#include "ContextMenuView.h"
#include "DesktopShell.h"
#include "FrameMenus.h"
#include "HeaderStateFollower.h"
#include "HeaderToolbar.h"
#include "HostSession.h"
#include "LogDock.h"
#include "SessionError.h"
#include "SettingsDock.h"
#include "ViewerPanel.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::window {

MainWindow::MainWindow(host::HostSession& session)
    : session_(session),
      toolbar_(new HeaderToolbar(session.Frame(), this)),
      browser_(new AnnotationBrowser(session.Part(), this)),
      console_(new ConsoleDock(session, this)),
      log_(new LogDock(this)),
      settings_(new SettingsDock(
          session, *toolbar_, [this](const std::function<host::Effect()>& action) { return Act(action); },
          [this](const QString& message) { statusBar()->showMessage(message); },
          [this](const QString& error) { log_->AddError(error); }, this)),
      menus_(nullptr),
      viewer_(new ViewerPanel(session.Part())) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(WindowText("Window.Title", "ZRKTolvane - annotation browser") +
                 QStringLiteral(" - Bracket.1"));
  resize(DefaultSize());

  QMenu* file = menuBar()->addMenu(WindowText("Menu.File", "&File"));
  QAction* quit = file->addAction(WindowText("File.Quit", "&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);
  menus_ = new FrameMenus(
      *this, session, [this](const std::function<host::Effect()>& action) { Act(action); },
      [this](const QString& line) { RunConsoleLine(line); });
  QMenu* view = menuBar()->addMenu(WindowText("Menu.View", "&View"));
  view->addAction(console_->toggleViewAction());
  view->addAction(log_->toggleViewAction());
  view->addAction(settings_->toggleViewAction());

  addToolBar(Qt::TopToolBarArea, toolbar_);
  auto* splitter = new QSplitter(Qt::Horizontal);
  auto* browserPane = new BrowserPane(browser_);
  splitter->addWidget(browserPane);
  splitter->addWidget(viewer_);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({460, 560});
  setCentralWidget(splitter);
  // The console takes the whole width below, where its long lines fit; the log, whose lines
  // wrap, stands beside the browser.
  setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
  setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
  addDockWidget(Qt::RightDockWidgetArea, log_);
  addDockWidget(Qt::RightDockWidgetArea, settings_);
  tabifyDockWidget(log_, settings_);
  log_->raise();
  addDockWidget(Qt::BottomDockWidgetArea, console_);
  resizeDocks({log_}, {400}, Qt::Horizontal);
  resizeDocks({console_}, {250}, Qt::Vertical);

  follower_ = HeaderStateFollower::Follow(
      session.Frame(),
      [this](ZRKCommandHeader& header, unsigned int changes) { toolbar_->Follow(header, changes); });
  connect(toolbar_, &HeaderToolbar::headerClicked, this, &MainWindow::Click);
  connect(console_, &ConsoleDock::lineEntered, this, &MainWindow::RunConsoleLine);
  // What the other widgets show of a console line is shown once the line is done.
  connect(console_, &ConsoleDock::effectShown, this, &MainWindow::FollowModes);
  connect(browser_, &AnnotationBrowser::objectSelected, this, [this](const QString& name) {
    Act([this, name] { return host::Select(session_, name.toStdString()); });
  });
  connect(browser_, &AnnotationBrowser::contextMenuAsked, this, &MainWindow::OpenContextMenu);

  if (const int changes = session.Frame().ChangeDescriptor(); changes >= 0) {
    auto* notifier = new QSocketNotifier(changes, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &MainWindow::TakeChangesSavedElsewhere);
  }
  ZRKFrame::SetLockWait(&MainWindow::WaitForLock, this);

  desktop_ = new DesktopShell(*this, session.Frame(), *browserPane,
                              [this](ZRKCommandHeader* header) { Click(header); });
  toolbar_->Rebuild();
  browser_->setFocus();
}

MainWindow::~MainWindow() {
  ZRKFrame::SetLockWait(nullptr, nullptr);
  if (follower_) follower_->Release();
}

// Timers fire and the window paints while a save waits; what the user does waits for the action
// to end, and a save another process made is taken once it has.
void MainWindow::WaitForLock(std::chrono::microseconds most, void*) {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  std::this_thread::sleep_for(most);
}

bool MainWindow::QuitRequested() const { return session_.QuitRequested(); }

bool MainWindow::RunConsoleLine(const QString& line) {
  const bool ok = RunScriptLine(line);
  // A line may have done what no effect tells (headers constructed by a command of a module).
  ShowChanges();
  return ok;
}

bool MainWindow::RunScriptLine(const QString& line) {
  if (busy_) return false;
  busy_ = true;
  effectsShown_ = 0;
  const bool ok = console_->Run(line);
  busy_ = false;
  // A line that showed no effect (a macro's end, an error) is not known to leave the objects be.
  if (effectsShown_ == 0) objectsMayHaveChanged_ = true;
  if (QuitRequested()) close();
  return ok;
}

std::optional<host::Effect> MainWindow::Act(const std::function<host::Effect()>& action) {
  if (busy_) return std::nullopt;
  busy_ = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  std::optional<host::Effect> effect;
  QString error;
  try {
    effect = action();
  } catch (const host::SessionError& failure) {
    error = FromUtf8(failure.what());
  }
  // Commands that asked for delayed destruction go now, whatever became of the action.
  session_.RunDeferredWork();
  QApplication::restoreOverrideCursor();
  busy_ = false;
  if (effect) {
    log_->AddEffect(*effect);
    Follow(*effect);
  } else {
    log_->AddError(error);
  }
  if (savedElsewhereWaiting_) TakeChangesSavedElsewhere();
  return effect;
}

void MainWindow::Follow(const host::Effect& effect) {
  FollowModes(effect);
  ShowChanges();
}

void MainWindow::FollowModes(const host::Effect& effect) {
  // The modes choose which availability the buttons show.
  if (effect.action == host::Action::SetMode) toolbar_->ShowUsability();
  // Constructing a header changes no object of the part: the browser stays as it is.
  if (effect.action != host::Action::Construct) objectsMayHaveChanged_ = true;
  ++effectsShown_;
}

void MainWindow::ShowChanges() {
  toolbar_->Sync();
  if (std::exchange(objectsMayHaveChanged_, false)) browser_->Refresh();
  menus_->Refresh();
  settings_->Refresh();
  viewer_->update();
  desktop_->Refresh();
}

void MainWindow::Click(ZRKCommandHeader* header) {
  Act([this, header] { return host::Click(session_, *header); });
  // A checkable button toggles itself when pressed; it shows what the header says instead.
  toolbar_->ShowState(*header);
}

void MainWindow::TakeChangesSavedElsewhere() {
  savedElsewhereWaiting_ = busy_;
  if (!busy_) Act([this] { return host::FollowSaves(session_); });
}

QMenu* MainWindow::OpenContextMenu(const QString& object, const QPoint& globalPosition) {
  if (openMenu_) openMenu_->close();
  const std::string name = object.toStdString();
  // As in a file manager, the row right-clicked becomes the current one: the entry chosen acts
  // on it.
  if (!Act([&] { return host::Select(session_, name); })) return nullptr;
  const std::optional<host::Effect> filled = Act([&] { return host::OpenMenu(session_, name); });
  if (!filled) return nullptr;
  QMenu* view = BuildContextMenu(
      filled->menu,
      [this, name](const std::string& id) {
        Act([this, name, id] { return host::RunMenuEntry(session_, name, id); });
      },
      this);
  view->setAttribute(Qt::WA_DeleteOnClose);
  openMenu_ = view;
  view->popup(globalPosition);
  return view;
}

QStringList MainWindow::SaveBeforeQuitting() {
  QStringList failures;
  const std::optional<host::Effect> saved = Act([this] { return host::SaveUnsaved(session_); });
  if (!saved) return {WindowText("Quit.NotSaved", "the settings could not be saved")};
  for (const host::RepositoryEffect& repository : saved->repositories)
    if (repository.saveFailure) failures << FromUtf8(repository.filePath + ": " + *repository.saveFailure);
  return failures;
}

}  // namespace zrkframe::window
