// The widths that fix how the square the fields describe is drawn: the
// characters of its widest number and the width of its cells.
#pragma once

#include "shared/random_start.h"
#include "shared/state.h"

namespace velmora::layout {

// The layout form serves the figures of the main page; the run form, when a
// run starts, also keeps the character count of the run's first and last
// number in numberDigits and makes room for the random starts it may draw.
enum class WidthForm { Layout, Run };

// numberWidth from squareSize, startNumber and numberStep (plus one for a
// minus sign where the numbers cross zero).
void computeNumberWidth(VelmoraState& s, WidthForm form = WidthForm::Layout,
                        const RandomStartInputs& randomStart = {});

// cellWidth from numberWidth.
void computeCellWidth(VelmoraState& s);

}  // namespace velmora::layout
