/*
 * Renders the SVG once per size onto transparent pixmaps and gathers them in one icon, so that
 * each size is drawn from the vectors, not scaled from another.
 */
#include "HeaderIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "WindowTexts.h"

namespace zrkframe::window {

QIcon IconFromSvg(const std::string& path) {
  if (path.empty()) return {};
  QSvgRenderer renderer(FromUtf8(path));
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zrkframe::window
