// The widths that fix how the square the fields describe is drawn: the
// characters of its widest number and the width of its cells.
#pragma once

#include "engine/engine.h"

namespace velmora::layout {

// The layout form serves the figures of the main page; the run form, when a
// run starts, also keeps the character count of the run's first and last
// number in numberDigits and makes room for random starts.
enum class WidthForm { Layout, Run };

// numberWidth from squareSize, startNumber and numberStep (plus one for a
// minus sign where the numbers cross zero).
void computeNumberWidth(VelmoraEngine& e, WidthForm form = WidthForm::Layout);

// cellWidth from numberWidth.
void computeCellWidth(VelmoraState& s);

}  // namespace velmora::layout
