#include "engine/run_numbers.h"

#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora {

const char* runNumbersRefusal(const RunSettings& settings, const RandomStartInputs& randomStart) {
  const int n = settings.squareSize;
  if (const char* refusal = progressionRefusal(n, settings.startNumber, settings.numberStep)) {
    return refusal;
  }
  if (!randomStart.ticked) return nullptr;
  // The highest start has the largest numbers; at the lowest the numbers are
  // largest below zero. Starts between them could still align so that two
  // numbers read alike: each square is checked again once its start is drawn.
  const int digits = endsTextLength(n, settings.startNumber, settings.numberStep);
  const RandomStartRange range = randomStartRange(n, settings.startNumber, settings.numberStep, digits,
                                                  numberValue(randomStart.countText));
  for (const double start : {range.low, range.high}) {
    if (const char* refusal = progressionRefusal(n, start, settings.numberStep)) return refusal;
  }
  return nullptr;
}

const char* squareNumbersRefusal(const VelmoraEngine& e) {
  // The box is read at every square, so a square may have a random start
  // that the run's start did not foresee: every such square is checked. A
  // square on the entered start was checked when the run started.
  const RunSettings& settings = e.settings();
  if (e.squareStart() == settings.startNumber) return nullptr;
  return progressionRefusal(settings.squareSize, e.squareStart(), settings.numberStep);
}

}  // namespace velmora
