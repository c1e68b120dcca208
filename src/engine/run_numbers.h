// Whether the numbers of a run's squares can be drawn and told apart, asked
// once when the run starts and again for each random start.
#pragma once

#include "engine/engine.h"
#include "shared/random_start.h"
#include "shared/run_settings.h"

namespace velmora {

// Why the run cannot draw its squares, or nullptr when it can: the
// progression of the entered start and, with "Choose Random Starting Number"
// ticked, those of the lowest and the highest start that the draw can give.
const char* runNumbersRefusal(const RunSettings& settings, const RandomStartInputs& randomStart);

// The same for the progression of the square whose start the engine has just
// chosen; nullptr at once for the entered start, which runNumbersRefusal has
// answered for.
const char* squareNumbersRefusal(const VelmoraEngine& e);

}  // namespace velmora
