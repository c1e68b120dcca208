/*
 * Gives each window its own drawing and page layout fields, and passes them to the layout
 * procedures, with clearing the drawing as the callback of showsquare.
 */
#include "practice/pending_parts.h"

#include <map>

#include "engine/square_layout.h"
#include "window/velmora.h"

namespace velmora::pending {

namespace {

struct Kept {
  Drawing drawing;
  PageLayoutFields page;
};

// The first call for a window creates its entry. The returned reference stays valid when other
// windows are added, because std::map does not move its elements.
Kept& kept(Velmora& w) {
  static std::map<Velmora*, Kept> byWindow;
  return byWindow[&w];
}

}  // namespace

Drawing& drawing(Velmora& w) { return kept(w).drawing; }

void clearDrawing(Velmora& w) { kept(w).drawing.clearDrawing(); }

void showsquare(Velmora& w) {
  layout::showsquare(w, kept(w).page, kept(w).drawing, [&w] { clearDrawing(w); });
}

void computeVisibleTile(Velmora& w) { layout::computeVisibleTile(w); }

void resetLayoutCursor(Velmora& w) { layout::resetLayoutCursor(w); }

void readShapeOptions(Velmora& w) {
  w.crossDiagonalsProperty = PropertyLevel::Off;
  w.scatteredCrossDiagonalsProperty = PropertyLevel::Off;
  w.crossLinesProperty = PropertyLevel::Off;
  w.scatteredCrossLinesProperty = PropertyLevel::Off;
}

}  // namespace velmora::pending
