#include "layout/number_widths.h"

#include <algorithm>
#include <cmath>

#include "layout/figures.h"
#include "layout/page_geometry.h"
#include "shared/number_text.h"

namespace velmora::layout {

void computeNumberWidth(VelmoraState& e, WidthForm form, const RandomStartInputs& randomStart) {
  const figures::NumberWidth w = figures::numberWidthOf(e.squareSize, e.startNumber, e.numberStep);
  if (form == WidthForm::Run) e.numberDigits = w.endsWidth;
  e.numberWidth = w.width;
  // Random starts move a fractional progression by whole steps, up to the
  // room under 10^numberDigits: their numbers keep the fractions but may
  // gain digits before the point, so the run sizes its cells for the lowest
  // and the highest start it can draw as well.
  const bool fractional =
      std::floor(e.startNumber) != e.startNumber || std::floor(e.numberStep) != e.numberStep;
  if (form == WidthForm::Run && fractional && randomStart.ticked) {
    const RandomStartRange range = randomStartRange(e.squareSize, e.startNumber, e.numberStep, e.numberDigits,
                                                    numberValue(randomStart.countText));
    for (const double start : {range.low, range.high}) {
      e.numberWidth =
          std::max(e.numberWidth, figures::numberWidthOf(e.squareSize, start, e.numberStep).width);
    }
  }
}

void computeCellWidth(VelmoraState& s) { s.cellWidth = page::cellWidthFor(s.numberWidth); }

}  // namespace velmora::layout
