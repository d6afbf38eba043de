/*
 * Follows the application's focus changes and lays a transparent child widget over the focused
 * tool button of one toolbar, hiding it when focus goes elsewhere.
 */
#include "FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr int kRingWidth = 2;

}  // namespace

FocusRing::FocusRing(QToolBar& toolbar) : QWidget(&toolbar), toolbar_(toolbar) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(WindowText("FocusRing.Name", "Keyboard focus"));
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* focused) {
  auto* button = qobject_cast<QToolButton*>(focused);
  // Only direct children of this toolbar count, which is also why the button's geometry can be
  // used as it stands: both share the toolbar's coordinates.
  if (!button || button->parentWidget() != &toolbar_ || !button->isVisible()) return hide();
  setGeometry(button->geometry());
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Highlight), kRingWidth));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path, so a width of 2 needs an inset of 1 to keep the outer half
  // from being clipped.
  const qreal inset = kRingWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
}

}  // namespace zrkframe::window
