// A header's icon drawn from its SVG file, at the sizes toolbars and menus ask for. The icons'
// dark strokes are made for a light background: under a dark palette the icon is drawn as its
// light variant, each colour's lightness turned over, its hue kept, so that strokes stay seen.
#pragma once

#include <QIcon>
#include <string>

class QPalette;

namespace zrkframe::window {

// A null icon when the path is empty or the file is not an SVG drawing; for the application's
// palette. Icons are drawn once per file and palette darkness.
QIcon IconFromSvg(const std::string& path);

bool IsDark(const QPalette& palette);

// image with each pixel's lightness turned over.
QImage LightVariant(const QImage& image);

}  // namespace zrkframe::window
