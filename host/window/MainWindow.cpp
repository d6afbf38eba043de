#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QSplitter>
#include <QStatusBar>
#include <sstream>

#include "AnnotationBrowser.h"
#include "CommandLine.h"
#include "ConsoleDock.h"
#include "ConsoleError.h"
#include "ContextMenu.h"
#include "ContextMenuView.h"
#include "FrameMenus.h"
#include "HeaderStateFollower.h"
#include "HeaderToolbar.h"
#include "HostSession.h"
#include "LogDock.h"
#include "MenuTree.h"
#include "ResultCode.h"
#include "SavedElsewhere.h"
#include "ViewerPanel.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::window {

MainWindow::MainWindow(host::HostSession& session)
    : session_(session),
      runner_(session),
      toolbar_(new HeaderToolbar(session.Frame(), this)),
      browser_(new AnnotationBrowser(session.Part(), this)),
      console_(new ConsoleDock(this)),
      log_(new LogDock(this)),
      menus_(nullptr),
      viewer_(new ViewerPanel(session.Part())) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(WindowText("Window.Title", "ZRKTolvane - annotation browser") +
                 QStringLiteral(" - Bracket.1"));
  resize(DefaultSize());

  QMenu* file = menuBar()->addMenu(WindowText("Menu.File", "&File"));
  QAction* quit = file->addAction(WindowText("File.Quit", "&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);
  menus_ = new FrameMenus(*this, [this](const std::string& line) { RunAction(line); });
  QMenu* view = menuBar()->addMenu(WindowText("Menu.View", "&View"));
  view->addAction(console_->toggleViewAction());
  view->addAction(log_->toggleViewAction());

  addToolBar(Qt::TopToolBarArea, toolbar_);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(browser_);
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
  addDockWidget(Qt::BottomDockWidgetArea, console_);
  resizeDocks({log_}, {400}, Qt::Horizontal);
  resizeDocks({console_}, {250}, Qt::Vertical);
  statusBar()->showMessage(
      WindowText("Status.Settings", "Settings in /p1", FromUtf8(session.Frame().SettingsFolder())));

  follower_ = HeaderStateFollower::Follow(
      session.Frame(), [this](ZRKCommandHeader& header, unsigned int) { toolbar_->ShowState(header); });
  connect(toolbar_, &HeaderToolbar::headerClicked, this, &MainWindow::Click);
  connect(console_, &ConsoleDock::lineEntered, this, &MainWindow::RunConsoleLine);
  connect(browser_, &AnnotationBrowser::objectSelected, this,
          [this](const QString& name) { RunAction("select " + host::QuoteWord(name.toStdString())); });
  connect(browser_, &AnnotationBrowser::contextMenuAsked, this, &MainWindow::OpenContextMenu);

  if (const int changes = session.Frame().ChangeDescriptor(); changes >= 0) {
    auto* notifier = new QSocketNotifier(changes, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &MainWindow::TakeChangesSavedElsewhere);
  }

  toolbar_->Sync();
  ShowWhatHasNoEvent();
}

MainWindow::~MainWindow() {
  if (follower_) follower_->Release();
}

bool MainWindow::RunConsoleLine(const QString& line) {
  const CommandOutput output = runner_.Run(line.toStdString());
  console_->Show(line, output);
  ShowWhatHasNoEvent();
  if (runner_.QuitRequested()) close();
  return output.ok;
}

bool MainWindow::RunAction(const std::string& line) {
  const CommandOutput output = runner_.Run(line);
  log_->AddReport(output);
  ShowWhatHasNoEvent();
  return output.ok;
}

void MainWindow::Click(ZRKCommandHeader* header) {
  RunAction("click " + host::QuoteWord(header->GetID().str()));
  // A checkable button toggles itself when pressed; it shows what the header says instead.
  toolbar_->ShowState(*header);
}

void MainWindow::TakeChangesSavedElsewhere() {
  std::ostringstream report;
  host::ReportSavedElsewhere(session_, report);
  log_->AddReport({true, report.str(), {}});
  ShowWhatHasNoEvent();
}

QMenu* MainWindow::OpenContextMenu(const QString& object, const QPoint& globalPosition) {
  if (openMenu_) openMenu_->close();
  const std::string name = object.toStdString();
  QMenu* view = nullptr;
  try {
    const host::ContextMenu menu(session_, name);
    std::ostringstream report;
    report << "FillContextualMenu for '" << name << "': " << host::ResultName(menu.Result()) << '\n';
    host::PrintMenuTree(menu.Menu(), report);
    host::PrintContributions(menu.Contributions(), report);
    log_->AddReport({true, report.str(), {}});
    view = BuildContextMenu(
        menu.Menu(), [this](ZRKCommandHeader* header) { Click(header); }, this);
  } catch (const host::ConsoleError& error) {
    log_->AddReport({false, {}, std::string("zrkframe: ") + error.what() + '\n'});
  }
  ShowWhatHasNoEvent();
  if (!view) return nullptr;
  view->setAttribute(Qt::WA_DeleteOnClose);
  openMenu_ = view;
  view->popup(globalPosition);
  return view;
}

void MainWindow::ShowWhatHasNoEvent() {
  toolbar_->Sync();
  toolbar_->ShowUsability();
  browser_->Refresh();
  menus_->Refresh();
  log_->AddNewFrameLog();
  viewer_->update();
}

}  // namespace zrkframe::window
