// Stand-ins for procedures of the printing and options groups that the
// practice run calls and that have not landed yet. Each forwards to the
// Qt-free drawing code or does the least the practice run needs; this file
// goes when the real members exist.
#pragma once

#include "engine/drawing_surface.h"

namespace velmora {

class Velmora;

namespace pending {

// The window's drawing until the printing group's canvas replaces it: kept
// per window, painted by nobody, read back by the tests.
Drawing& drawing(Velmora& w);
void clearDrawing(Velmora& w);
void showsquare(Velmora& w);
void computeVisibleTile(Velmora& w);
void resetLayoutCursor(Velmora& w);
// The shape levels of the properties page: all off (the boxes start
// unticked).
void readShapeOptions(Velmora& w);

}  // namespace pending
}  // namespace velmora
