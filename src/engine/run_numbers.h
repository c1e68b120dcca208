// Whether the numbers of a run's squares can be drawn and told apart, asked
// once when the run starts and again for each random start.
#pragma once

#include "engine/engine.h"

namespace velmora {

// Why the run that the fields describe cannot draw its squares, or nullptr
// when it can: the progression of the entered start (startNumber) and, with
// "Choose Random Starting Number" ticked, those of the lowest and the
// highest start that the draw can give. Needs numberDigits of the run.
const char* runNumbersRefusal(const VelmoraEngine& e);

// The same for the progression of the square whose start (startNumber) has
// just been chosen; nullptr at once for the entered start (baseStartNumber),
// which runNumbersRefusal has answered for.
const char* squareNumbersRefusal(const VelmoraEngine& e);

}  // namespace velmora
