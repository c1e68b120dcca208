#include "layout/drawing_surface.h"

namespace velmora {

void Drawing::fillBox(int x1, int y1, int x2, int y2, DrawColour colour) {
  primitives_.push_back({DrawnPrimitive::Kind::Box, x1, y1, x2, y2, colour, {}});
  textX_ = x2;
  textY_ = y2;
}

void Drawing::writeText(std::string_view text) {
  if (text.empty()) return;
  primitives_.push_back(
      {DrawnPrimitive::Kind::Text, textX_, textY_, textX_, textY_, DrawColour::Black, std::string(text)});
}

void Drawing::clearDrawing() {
  primitives_.clear();
  // A cleared surface starts writing at its top left corner again.
  textX_ = 0;
  textY_ = 0;
}

}  // namespace velmora
