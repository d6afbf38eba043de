/*
 * Looks an icon up in a process-wide cache by palette darkness and path; on a miss, renders the
 * file at four sizes, each turned over in lightness when the palette is dark. The cache has no
 * lock and pixmaps belong to the GUI thread, so icons are asked for there.
 */
#include "HeaderIcon.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

QIcon Draw(const QString& path, bool dark) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(dark ? LightVariant(image) : image));
  }
  return icon;
}

}  // namespace

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

QImage LightVariant(const QImage& image) {
  // Premultiplied pixels hold colours scaled by alpha: white at alpha 128 is stored as 128 grey,
  // which would stay grey when turned over instead of becoming black.
  QImage light = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < light.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(light.scanLine(y));
    for (int x = 0; x < light.width(); ++x) {
      const QColor colour = QColor::fromRgba(line[x]);
      if (colour.alpha() == 0) continue;
      float hue = 0, saturation = 0, lightness = 0, alpha = 0;
      colour.getHslF(&hue, &saturation, &lightness, &alpha);
      // Lightness 0.2 becomes 0.8; alpha is kept, so smoothed edges stay smooth.
      line[x] = QColor::fromHslF(hue, saturation, 1.0f - lightness, alpha).rgba();
    }
  }
  return light;
}

QIcon IconFromSvg(const std::string& path) {
  if (path.empty()) return {};
  // Ten thousand headers share a handful of icons. Kept for the process: pixmaps may not outlive
  // the application object, which static destruction would have them do.
  static auto* drawn = new QHash<QString, QIcon>;
  const bool dark = IsDark(QGuiApplication::palette());
  const QString key = (dark ? QStringLiteral("dark:") : QStringLiteral("light:")) + FromUtf8(path);
  if (const auto found = drawn->constFind(key); found != drawn->constEnd()) return *found;
  QIcon icon = Draw(FromUtf8(path), dark);
  // A null icon is kept too, so a file that failed to load is not tried again in this process.
  drawn->insert(key, icon);
  return icon;
}

}  // namespace zrkframe::window
