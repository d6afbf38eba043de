// A header's icon drawn from its SVG file, at the sizes toolbars and menus ask for.
#pragma once

#include <QIcon>
#include <string>

namespace zrkframe::window {

// A null icon when the path is empty or the file is not an SVG drawing.
QIcon IconFromSvg(const std::string& path);

}  // namespace zrkframe::window
