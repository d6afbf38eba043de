// What the window's test suites share: a window over a fresh session in the test's settings
// folder, opened and closed as a user would start and quit it.
#pragma once

#include <QObject>
#include <QTest>
#include <memory>

#include "HostSession.h"
#include "MainWindow.h"
#include "TemporaryFolder.h"

class WindowTestBase : public QObject {
 protected:
  std::unique_ptr<zrksupport::TemporaryFolder> settings_;
  std::unique_ptr<zrkframe::host::HostSession> session_;
  std::unique_ptr<zrkframe::window::MainWindow> window_;

  zrkframe::window::MainWindow& Window() { return *window_; }
  // remember: the window takes its layout from the last run and keeps it when it closes, as
  // zrkframe-window's does.
  void Open(bool remember = false);
  void Close() {
    if (window_) window_->close();
    window_.reset();
    session_.reset();
  }
};
