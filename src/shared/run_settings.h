// What a run reads from the main page when it starts, as one value: the
// window keeps the main page's settings in one, and each run takes a copy
// that it hands on to the engine and the layout. The count to print and the
// blanks are read from their boxes into the run's copy alone.
#pragma once

#include "shared/state.h"

namespace velmora {

struct RunSettings {
  // The order of the squares.
  int squareSize = 0;
  // The entered starting number and the distance between neighbouring
  // numbers; a random start moves only a square's own start.
  double startNumber = 0;
  double numberStep = 0;
  // The squares to print: the box's number, whose whole part a run prints.
  double printTotal = 0;
  // Blanks wanted; a fraction (2.5) is never reached, so the phase blanks
  // what it can.
  double blankCount = 0;
  PrintMode printMode = PrintMode::Completed;
  bool highlightAnswers = false;
  DifficultyLevel difficultyLevel{};
  // The rules the blank phase may use: the rows and columns (and the main
  // diagonals), every broken diagonal, and the four groups of five-cell
  // shapes, read for squares of order 5 only.
  bool mainLinesProperty = false;
  bool allDiagonalsProperty = false;
  PropertyLevel crossDiagonalsProperty = PropertyLevel::Off;
  PropertyLevel scatteredCrossDiagonalsProperty = PropertyLevel::Off;
  PropertyLevel crossLinesProperty = PropertyLevel::Off;
  PropertyLevel scatteredCrossLinesProperty = PropertyLevel::Off;
};

}  // namespace velmora
