// The font of the window's drawing surface: the numbers of every drawn square.
#pragma once

#include <QFont>

namespace velmora {

// The program's one face (printing/program_face.h), 9.75 point regular.
QFont drawingFont();

// The same face sized in drawing units: the page is laid out at 96 units to
// the inch, so 9.75 point is 13 units on screen and on paper alike.
QFont drawingFontInDrawingUnits();

}  // namespace velmora
