// The widths that fix how a square is drawn: the characters of its widest
// number and the width of its cells.
#pragma once

#include "shared/random_start.h"

namespace velmora::layout {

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

// The cell width of the square that the main page's settings describe.
int mainPageCellWidth(int n, double s, double d);

// The cell width of a run's squares: room for the widest number of the
// entered progression and, with random starts, of the progressions of the
// lowest and the highest start the run can draw.
int runCellWidth(int n, double s, double d, const RandomStartInputs& randomStart);

}  // namespace velmora::layout
