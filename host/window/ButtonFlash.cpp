/*
 * Makes a toolbar button blink by switching its pressed look from a chain of single-shot timers.
 */
#include "ButtonFlash.h"

#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace zrkframe::window {

namespace {

void Blink(const QPointer<QToolButton>& button, int remaining) {
  if (!button || remaining == 0) {
    if (button) button->setDown(false);
    return;
  }
  // Even counts press and odd ones release: starting from 6, the button is down at 6, 4 and 2. The
  // button is also the timer's context, so the chain ends if it is destroyed.
  button->setDown(remaining % 2 == 0);
  QTimer::singleShot(kFlashMilliseconds, button, [button, remaining] { Blink(button, remaining - 1); });
}

}  // namespace

void FlashButton(QToolBar& toolbar, QAction* button) {
  if (!button) return;
  auto* shown = qobject_cast<QToolButton*>(toolbar.widgetForAction(button));
  if (!shown || !shown->isVisible())
    shown =
        toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
  if (shown) Blink(shown, kFlashes * 2);
}

}  // namespace zrkframe::window
