/*
 * Watches the toolbar's extension button and takes over its presses once too many buttons are
 * hidden. Up to kToolbarMenuEntries hidden buttons, events go on to Qt; past that, they are
 * swallowed and findHeader_ is triggered instead.
 */
#include "ToolbarOverflow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "ToolbarMenu.h"

namespace zrkframe::window {

namespace {

QToolButton* ExtensionButton(QToolBar& toolbar) {
  // Qt's own object name for the button. When no such child is found, no filter is installed and
  // the toolbar behaves as usual.
  return toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

bool Presses(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const int key = static_cast<const QKeyEvent&>(event).key();
      return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default: return false;
  }
}

}  // namespace

ToolbarOverflow::ToolbarOverflow(QToolBar& toolbar, QAction* findHeader)
    : QObject(&toolbar), toolbar_(toolbar), findHeader_(findHeader) {
  if (QToolButton* more = ExtensionButton(toolbar)) more->installEventFilter(this);
}

int ToolbarOverflow::HiddenButtons() const {
  int hidden = 0;
  for (QAction* action : toolbar_.actions()) {
    const QWidget* button = toolbar_.widgetForAction(action);
    // A button that does not fit has a visible action but a hidden widget; an action hidden on
    // purpose is not counted.
    if (action->isVisible() && button && !button->isVisible()) ++hidden;
  }
  return hidden;
}

bool ToolbarOverflow::eventFilter(QObject* watched, QEvent* event) {
  if (!Presses(*event) || HiddenButtons() <= kToolbarMenuEntries) return QObject::eventFilter(watched, event);
  // A click arrives as press and release, so only one of the two triggers: the release for the
  // mouse, the press for a key. The others are still swallowed, or the button would react to them.
  if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress)
    findHeader_->trigger();
  return true;
}

}  // namespace zrkframe::window
