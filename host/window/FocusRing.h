// A ring drawn around the toolbar button that has the keyboard focus. Tool buttons are drawn
// flat, and most styles show nothing of their focus; the ring, in the palette's highlight
// colour, lets a keyboard user see where Tab went. It takes no clicks.
#pragma once

#include <QWidget>

class QToolBar;

namespace zrkframe::window {

class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QToolBar& toolbar);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow(QWidget* focused);

  QToolBar& toolbar_;
};

}  // namespace zrkframe::window
