/*
 * Opens a window over a new session and waits until it is exposed.
 */
#include "WindowTestBase.h"

#include "DesktopShell.h"

void WindowTestBase::Open(bool remember) {
  // settings_ must be set before this.
  session_ = std::make_unique<zrkframe::host::HostSession>(settings_->Path());
  window_ = std::make_unique<zrkframe::window::MainWindow>(*session_);
  if (remember) window_->Desktop().Remember();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}
