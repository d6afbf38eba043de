// The window's 3D viewer, as far as this host has one: the part drawn as a fixed isometric
// sketch, the current object named, and the clipping plane shown while the current capture has
// it on.
#pragma once

#include <QWidget>

class ZRKSampleAnnotatedPart;

namespace zrkframe::window {

class ViewerPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ViewerPanel(const ZRKSampleAnnotatedPart& part, QWidget* parent = nullptr);

  QSize minimumSizeHint() const override { return {320, 240}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ZRKSampleAnnotatedPart& part_;
};

}  // namespace zrkframe::window
