/*
 * Drawing calls only add to or empty a stored list and ask for a repaint; the painting happens
 * later, when the replay walks that list in order, so a later box covers earlier items beneath it.
 */
#include "printing/client_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>

#include "printing/drawing_font.h"

namespace velmora {

QColor drawColour(DrawColour colour) {
  switch (colour) {
    case DrawColour::White:
      return {255, 255, 255};
    case DrawColour::LightGrey:
      return {192, 192, 192};
    // Black shares the final return, which also catches a value outside the enumerators.
    case DrawColour::Black:
      break;
  }
  return {0, 0, 0};
}

void replayDrawing(QPainter& painter, const Drawing& drawing) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(drawingFontInDrawingUnits());
  painter.setPen(QColor(0, 0, 0));
  painter.setBackgroundMode(Qt::TransparentMode);
  const QFontMetricsF metrics(painter.font(), painter.device());
  for (const DrawnPrimitive& p : drawing.primitives()) {
    if (p.kind == DrawnPrimitive::Kind::Box) {
      const int left = std::min(p.x1, p.x2);
      const int top = std::min(p.y1, p.y2);
      // Corners may come in either order, and the 1 counts both edges: x from 12 to 10 gives left
      // 10, width 3.
      const int width = std::max(p.x1, p.x2) - left + 1;
      const int height = std::max(p.y1, p.y2) - top + 1;
      painter.fillRect(QRectF(left, top, width, height), drawColour(p.colour));
    } else {
      // Qt places text by its baseline, so the ascent is added to the top edge.
      painter.drawText(QPointF(p.x1, p.y1 + metrics.ascent()), QString::fromStdString(p.text));
    }
  }
  painter.restore();
}

void ClientDrawing::fillBox(int x1, int y1, int x2, int y2, DrawColour colour) {
  drawing_.fillBox(x1, y1, x2, y2, colour);
  changed();
}

void ClientDrawing::writeText(std::string_view text) {
  drawing_.writeText(text);
  changed();
}

void ClientDrawing::clearDrawing() {
  drawing_.clearDrawing();
  changed();
}

void ClientDrawing::changed() {
  // The QPointer turns null once the widget is destroyed; the list still changes then.
  if (view_ != nullptr) view_->update();
}

}  // namespace velmora
