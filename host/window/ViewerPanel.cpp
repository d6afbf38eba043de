/*
 * Paints the whole panel on each paint event: background, bracket, clipping plane, then text. No
 * drawing is cached; the palette, the current object and its state are read every time, so a
 * change shows at the next paint. There is no depth test, so the order of the drawing calls
 * decides what covers what.
 */
#include "ViewerPanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "HeaderIcon.h"
#include "ObjectState.h"
#include "WindowTexts.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkframe::window {

namespace {

// An isometric projection of (x, y, z) around the panel's centre, size units per part unit.
QPointF Project(double x, double y, double z, QPointF centre, double size) {
  // 0.866 and 0.5 are the cosine and sine of 30 degrees. Screen y grows downwards, hence the minus
  // before z: with size 10, (2, -2, 0.6) lands 34.64 right of the centre and 6 above it.
  return centre + QPointF((x - y) * 0.866 * size, ((x + y) * 0.5 - z) * size);
}

// Corners have to go round the outline in order; drawPolygon closes the last to the first.
QPolygonF Face(std::initializer_list<std::array<double, 3>> corners, QPointF centre, double size) {
  QPolygonF face;
  for (const auto& c : corners) face << Project(c[0], c[1], c[2], centre, size);
  return face;
}

// The sketch's colours for a light palette, and for a dark one, where the part stands out light
// on a dark background.
struct SketchColours {
  // Both sets in ColoursFor fill these by position, so a change of order or number here has to be
  // made there too.
  QColor top, bottom, plate, side, flange, edge, text;
};

const SketchColours& ColoursFor(const QPalette& palette) {
  static const SketchColours light{{0x9d, 0xb4, 0xcf}, {0xee, 0xf2, 0xf7}, {0xc9, 0xd3, 0xde},
                                   {0xa9, 0xb6, 0xc6}, {0xd8, 0xe0, 0xe9}, {0x2b, 0x4a, 0x6f},
                                   {0x1d, 0x2d, 0x44}};
  static const SketchColours dark{{0x1b, 0x22, 0x2c}, {0x2f, 0x38, 0x44}, {0x5a, 0x6a, 0x7e},
                                  {0x45, 0x53, 0x64}, {0x6c, 0x7d, 0x92}, {0xc6, 0xd6, 0xe8},
                                  {0xe8, 0xef, 0xf7}};
  return IsDark(palette) ? dark : light;
}

// Finds the current object's name by comparing pointers with the part's objects; empty when none
// of them matches.
std::string CurrentName(const ZRKSampleAnnotatedPart& part) {
  const ZRKBaseUnknown* current = host::CurrentObject();
  for (const auto& [name, kind] : part.Objects())
    if (part.Find(name) == current) return name;
  return {};
}

}  // namespace

ViewerPanel::ViewerPanel(const ZRKSampleAnnotatedPart& part, QWidget* parent) : QWidget(parent), part_(part) {
  setObjectName(QStringLiteral("ViewerPanel"));
}

void ViewerPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const SketchColours& colours = ColoursFor(palette());
  QLinearGradient background(0, 0, 0, height());
  background.setColorAt(0, colours.top);
  background.setColorAt(1, colours.bottom);
  painter.fillRect(rect(), background);

  // The centre sits below the middle because the bracket rises further than it descends. At 320 by
  // 240, size is the smaller of 35.6 and 20, so the highest corner, (-2, -2, 3), lies 100 pixels
  // above the centre at 148.8.
  const QPointF centre(width() / 2.0, height() * 0.62);
  const double size = std::min(width() / 9.0, height() / 12.0);
  const QPen edge(colours.edge, 1.4);
  painter.setPen(edge);
  // The bracket: a base plate and an upright flange.
  painter.setBrush(colours.plate);
  painter.drawPolygon(Face({{-2, -2, 0.6}, {2, -2, 0.6}, {2, 2, 0.6}, {-2, 2, 0.6}}, centre, size));
  painter.setBrush(colours.side);
  painter.drawPolygon(Face({{2, -2, 0}, {2, 2, 0}, {2, 2, 0.6}, {2, -2, 0.6}}, centre, size));
  painter.drawPolygon(Face({{-2, 2, 0}, {2, 2, 0}, {2, 2, 0.6}, {-2, 2, 0.6}}, centre, size));
  painter.setBrush(colours.flange);
  // Painted after the plate, so that the flange covers the part of the plate's top it stands on.
  painter.drawPolygon(Face({{-2, 2, 0.6}, {-1.2, 2, 0.6}, {-1.2, 2, 3}, {-2, 2, 3}}, centre, size));
  painter.drawPolygon(Face({{-1.2, -2, 0.6}, {-1.2, 2, 0.6}, {-1.2, 2, 3}, {-1.2, -2, 3}}, centre, size));
  painter.drawPolygon(Face({{-2, -2, 3}, {-1.2, -2, 3}, {-1.2, 2, 3}, {-2, 2, 3}}, centre, size));

  const std::string current = CurrentName(part_);
  ZRKBaseUnknown* object = current.empty() ? nullptr : part_.Find(current);
  // Compares the untranslated state; the translated text from ObjectStateText would fail to match
  // in another language.
  if (object && host::ObjectState(*object) == "clipping on") {
    painter.setPen(QPen(QColor(0xe0, 0x7b, 0x22), 1.6));
    // An alpha of 110 out of 255 lets the bracket, already painted, show through the plane at x =
    // 0.4.
    painter.setBrush(QColor(0xf0, 0xa0, 0x50, 110));
    painter.drawPolygon(
        Face({{0.4, -2.8, -0.4}, {0.4, 2.8, -0.4}, {0.4, 2.8, 3.4}, {0.4, -2.8, 3.4}}, centre, size));
  }

  painter.setPen(colours.text);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(12, 10, width() - 24, 20), Qt::AlignLeft, QStringLiteral("Bracket.1"));
  font.setBold(false);
  painter.setFont(font);
  if (!current.empty()) {
    QString line = FromUtf8(current);
    // An object with no state is named alone, without empty brackets; one with clipping on reads
    // like "name (clipping on)".
    if (object && !host::ObjectState(*object).empty())
      line += QStringLiteral(" (") + ObjectStateText(host::ObjectState(*object)) + QStringLiteral(")");
    line = WindowText("Viewer.Current", "Current: /p1", line);
    painter.drawText(QRectF(12, 30, width() - 24, 20), Qt::AlignLeft, line);
  }
}

}  // namespace zrkframe::window
