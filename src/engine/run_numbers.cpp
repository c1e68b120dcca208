#include "engine/run_numbers.h"

#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora {

const char* runNumbersRefusal(const VelmoraEngine& e) {
  if (const char* refusal = progressionRefusal(e.squareSize, e.startNumber, e.numberStep)) {
    return refusal;
  }
  if (!e.randomStartTicked()) return nullptr;
  // The highest start has the largest numbers; at the lowest the numbers are
  // largest below zero. Starts between them could still align so that two
  // numbers read alike: each square is checked again once its start is drawn.
  const RandomStartRange range = randomStartRange(e.squareSize, e.startNumber, e.numberStep, e.numberDigits,
                                                  numberValue(e.randomStartCountText()));
  for (const double start : {range.low, range.high}) {
    if (const char* refusal = progressionRefusal(e.squareSize, start, e.numberStep)) return refusal;
  }
  return nullptr;
}

const char* squareNumbersRefusal(const VelmoraEngine& e) {
  // The box is read at every square, so a square may have a random start
  // that the run's start did not foresee: every such square is checked. A
  // square on the entered start was checked when the run started.
  if (e.startNumber == e.baseStartNumber) return nullptr;
  return progressionRefusal(e.squareSize, e.startNumber, e.numberStep);
}

}  // namespace velmora
