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

struct NumberWidth {
  // Characters of the longer of the texts of the first and the last number.
  int endsWidth = 0;
  // Characters of the longest text of any number of the progression, before
  // the extra character for a sign.
  int widthBeforeSign = 0;
  // widthBeforeSign plus one when the numbers cross zero and the positive end
  // is at least as long as the negative one.
  int width = 0;
};

// Widths of the numbers s, s + d, …, s + d·(n² − 1). A fractional start or
// distance can make a number inside the progression longer than both ends
// (0.5 in steps of 0.25 holds 0.75 and 6.25), so such progressions are
// scanned number by number up to the largest order a run draws; whole
// numbers below 1E+15 are widest at an end, and larger orders are never drawn,
// so there the ends decide.
NumberWidth numberWidthOf(double n, double s, double d);

// numberWidth from squareSize, startNumber and numberStep (plus one for a
// minus sign where the numbers cross zero).
void computeNumberWidth(VelmoraState& s, WidthForm form = WidthForm::Layout,
                        const RandomStartInputs& randomStart = {});

// cellWidth from numberWidth.
void computeCellWidth(VelmoraState& s);

}  // namespace velmora::layout
