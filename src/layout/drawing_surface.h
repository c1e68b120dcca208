// The window's drawing surface as the drawing procedures see it: filled boxes
// in three colours, text at a text position, and clearing. The window shows
// and prints one implementation; tests read back another, so that where a
// number was written is a plain comparison of coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The only colours the program draws with.
enum class DrawColour : std::uint8_t {
  White,      // (255, 255, 255)
  LightGrey,  // (192, 192, 192)
  Black,      // (0, 0, 0)
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // A filled box from corner (x1, y1) to corner (x2, y2), both corners
  // included: equal x or equal y gives a line one unit wide, both equal a
  // single point. The text position becomes the second corner.
  virtual void fillBox(int x1, int y1, int x2, int y2, DrawColour colour) = 0;
  // A text whose top left corner stands at the text position. The text
  // position does not move.
  virtual void writeText(std::string_view text) = 0;
  // Empties the whole drawing.
  virtual void clearDrawing() = 0;
};

// One box or one text, in drawing units, as it was drawn.
struct DrawnPrimitive {
  enum class Kind : std::uint8_t { Box, Text };
  Kind kind = Kind::Box;
  int x1 = 0;  // a text: its top left corner
  int y1 = 0;
  int x2 = 0;  // a text: equal to (x1, y1)
  int y2 = 0;
  DrawColour colour = DrawColour::Black;  // a text: the window's text colour
  std::string text;

  bool operator==(const DrawnPrimitive&) const = default;
};

// A drawing kept as the list of its primitives, in the order drawn. It is the
// window's persistent drawing (replayed on screen and on paper) and, read back
// directly, the recorder of the drawing tests.
class Drawing final : public DrawingSurface {
 public:
  void fillBox(int x1, int y1, int x2, int y2, DrawColour colour) override;
  void writeText(std::string_view text) override;
  void clearDrawing() override;

  const std::vector<DrawnPrimitive>& primitives() const { return primitives_; }
  bool empty() const { return primitives_.empty(); }
  int textX() const { return textX_; }
  int textY() const { return textY_; }

 private:
  std::vector<DrawnPrimitive> primitives_;
  int textX_ = 0;
  int textY_ = 0;
};

}  // namespace velmora
