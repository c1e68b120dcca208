// The window's persistent drawing: the boxes and texts drawn on the client
// area, kept as a list until they are cleared, painted again on every repaint
// and replayed onto paper by the sheet printer, so numbers stay text.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "layout/drawing_surface.h"

class QPainter;

namespace velmora {

QColor drawColour(DrawColour colour);

// Replays a drawing with the painter in drawing units (one unit a screen
// pixel at 96 units to the inch): boxes with both corners included, texts
// with their top left corner at their position in the drawing font, the
// background around the characters left as it was.
void replayDrawing(QPainter& painter, const Drawing& drawing);

// The drawing of one widget: every change asks that widget to repaint, and
// its paint event replays the drawing (replayDrawing).
class ClientDrawing final : public DrawingSurface {
 public:
  void showOn(QWidget* view) { view_ = view; }

  void fillBox(int x1, int y1, int x2, int y2, DrawColour colour) override;
  void writeText(std::string_view text) override;
  void clearDrawing() override;

  const Drawing& drawing() const { return drawing_; }

 private:
  void changed();

  Drawing drawing_;
  QPointer<QWidget> view_;
};

}  // namespace velmora
