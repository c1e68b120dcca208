// The window's persistent drawing: the boxes and texts drawn on the client
// area, kept as a list until they are cleared, painted again on every repaint
// and replayed onto paper by the sheet printer, so numbers stay text.
#pragma once

#include <QColor>
#include <QWidget>

#include "engine/drawing_surface.h"

class QPainter;

namespace velmora {

QColor drawColour(DrawColour colour);

// Replays a drawing with the painter in drawing units (one unit a screen
// pixel at 96 units to the inch): boxes with both corners included, texts
// with their top left corner at their position in the drawing font, the
// background around the characters left as it was.
void replayDrawing(QPainter& painter, const Drawing& drawing);

// The drawing surface of the window's client area. Controls placed on it as
// children are painted over the drawing; mouse presses pass through to the
// widget below or the window.
class DrawingCanvas : public QWidget, public DrawingSurface {
  Q_OBJECT

 public:
  explicit DrawingCanvas(QWidget* parent = nullptr);

  void fillBox(double x1, double y1, double x2, double y2, DrawColour colour) override;
  void writeText(std::string_view text) override;
  void clearDrawing() override;

  const Drawing& drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Drawing drawing_;
};

}  // namespace velmora
