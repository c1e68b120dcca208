// The font of the window's drawing surface: the numbers of every drawn square.
#pragma once

#include <QFont>

namespace velmora {

// Liberation Sans (metric-compatible with the program's sans serif face),
// 9.75 point regular, loaded from the system's font file the first time.
QFont drawingFont();

// The same face sized in drawing units: the page is laid out at 96 units to
// the inch, so 9.75 point is 13 units on screen and on paper alike.
QFont drawingFontInDrawingUnits();

}  // namespace velmora
