#include "main_page/box_texts.h"

#include "shared/number_text.h"

namespace velmora {

namespace {
// The text of a corrected box. (Assigned by count and character: g++ 12
// warns falsely about assigning a short literal here.)
void setToOne(std::string& box) { box.assign(1, '1'); }
}  // namespace

std::string rewrittenNumberText(std::string_view text) { return numberText(numberValue(text)); }

void normaliseRunBoxes(RunBoxTexts& boxes, double& startNumber, double& numberStep) {
  boxes.blanks = rewrittenNumberText(boxes.blanks);
  boxes.start = rewrittenNumberText(boxes.start);
  boxes.distance = rewrittenNumberText(boxes.distance);
  if (numberValue(boxes.distance) == 0) setToOne(boxes.distance);
  if (numberValue(boxes.blanks) == 0) setToOne(boxes.blanks);
  startNumber = numberValue(boxes.start);
  if (numberStep <= 0 && numberValue(boxes.distance) <= 0) setToOne(boxes.distance);
  if (numberValue(boxes.distance) > 0) numberStep = numberValue(boxes.distance);
}

}  // namespace velmora
