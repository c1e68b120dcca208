// The arithmetic of a run start's rewrite of the number boxes: each box
// becomes the text of its own number, and impossible entries are corrected
// in place. The window feeds it the boxes' texts and writes them back.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A box rewritten as its number: numberText(numberValue(text)). A text
// without a number becomes "0".
std::string rewrittenNumberText(std::string_view text);

// The three boxes that a run start rewrites after the print count and the
// size: blanks wanted, starting number and distance.
struct RunBoxTexts {
  std::string blanks;    // blankCountBox
  std::string start;     // startNumberBox
  std::string distance;  // distanceBox
};

// Rewrites the three boxes, corrects a blank count and a distance of 0 to
// "1" and a distance of 0 or less to "1" unless the distance in force is
// positive, and reads startNumber and numberStep from the result: afterwards
// numberStep is positive whenever it was positive or the box is.
void normaliseRunBoxes(RunBoxTexts& boxes, double& startNumber, double& numberStep);

}  // namespace velmora
