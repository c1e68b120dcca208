// The arithmetic of random starting numbers: each square of a run may start
// at its own number at or above the entered one, within a room that keeps
// the run's numbers under the next power of ten. The engine draws the start
// from it; the run sizes its cells for the lowest and the highest start it
// can draw.
#pragma once

#include <string>

namespace velmora {

// The room that a random start leaves under 10^digits (digits: the width of
// the run's first and last number).
double randomStartRoom(int n, double base, double d, int digits);

// The lowest and highest start that a random start can draw for a given
// count of starting numbers.
struct RandomStartRange {
  double low = 0;
  double high = 0;
};
RandomStartRange randomStartRange(int n, double base, double d, int digits, double count);

// "Choose Random Starting Number" and the text of the "Allow how many random
// starting numbers?" box, as a run reads them.
struct RandomStartInputs {
  bool ticked = false;
  std::string countText;
};

}  // namespace velmora
