#include "layout/number_widths.h"

#include <algorithm>
#include <cmath>

#include "layout/page_geometry.h"
#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora::layout {

namespace {

int textLength(double x) { return static_cast<int>(numberText(x).size()); }

bool isWhole(double x) { return std::isfinite(x) && std::floor(x) == x; }

}  // namespace

NumberWidth numberWidthOf(double n, double s, double d) {
  NumberWidth w;
  const double last = progressionNumber(s, d, n * n);
  w.endsWidth = endsTextLength(n, s, d);
  w.widthBeforeSign = w.endsWidth;

  // Whole numbers below 1E+15 are written digit for digit, so none between
  // the ends is longer than the longer end; every other progression of a
  // drawable order is measured number by number, as the cells will be.
  const bool wholeDigits = isWhole(s) && isWhole(d) && std::fabs(s) < 1e15 && std::fabs(last) < 1e15;
  if (!wholeDigits && n >= 1 && n <= kMaxOrder && isWhole(n)) {
    const int count = static_cast<int>(n * n);
    for (int k = 1; k < count - 1; ++k) {
      w.widthBeforeSign = std::max(w.widthBeforeSign, textLength(s + d * k));
    }
  }

  w.width = w.widthBeforeSign;
  if ((s < 0 || last < 0) && (s > 0 || last > 0)) {
    const double positive = s > 0 ? s : last;
    const double negative = s > 0 ? last : s;
    if (textLength(positive) >= textLength(negative)) w.width += 1;
  }
  return w;
}

int mainPageCellWidth(int n, double s, double d) { return page::cellWidthFor(numberWidthOf(n, s, d).width); }

int runCellWidth(int n, double s, double d, const RandomStartInputs& randomStart) {
  int width = numberWidthOf(n, s, d).width;
  // Random starts move a fractional progression by whole steps, up to the
  // room under the next power of ten: their numbers keep the fractions but
  // may gain digits before the point, so the run sizes its cells for the
  // lowest and the highest start it can draw as well.
  const bool fractional = std::floor(s) != s || std::floor(d) != d;
  if (fractional && randomStart.ticked) {
    const RandomStartRange range =
        randomStartRange(n, s, d, endsTextLength(n, s, d), numberValue(randomStart.countText));
    for (const double start : {range.low, range.high})
      width = std::max(width, numberWidthOf(n, start, d).width);
  }
  return page::cellWidthFor(width);
}

}  // namespace velmora::layout
