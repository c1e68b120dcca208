// Reading a recorded drawing back in tests: its texts with their places, its
// boxes of one colour, and the cells of a square laid out at a known place.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"

namespace velmora::test {

struct PlacedText {
  int x;
  int y;
  std::string text;
  bool operator==(const PlacedText&) const = default;
};

inline void PrintTo(const PlacedText& t, std::ostream* os) {
  *os << '"' << t.text << "\" at (" << t.x << ", " << t.y << ')';
}

inline std::vector<PlacedText> textsOf(const Drawing& d) {
  std::vector<PlacedText> out;
  for (const DrawnPrimitive& p : d.primitives()) {
    if (p.kind == DrawnPrimitive::Kind::Text) out.push_back({p.x1, p.y1, p.text});
  }
  return out;
}

inline std::vector<DrawnPrimitive> boxesOf(const Drawing& d, DrawColour colour) {
  std::vector<DrawnPrimitive> out;
  for (const DrawnPrimitive& p : d.primitives()) {
    if (p.kind == DrawnPrimitive::Kind::Box && p.colour == colour) out.push_back(p);
  }
  return out;
}

inline DrawnPrimitive box(int x1, int y1, int x2, int y2, DrawColour colour) {
  return {DrawnPrimitive::Kind::Box, x1, y1, x2, y2, colour, {}};
}

inline DrawnPrimitive text(int x, int y, std::string s) {
  return {DrawnPrimitive::Kind::Text, x, y, x, y, DrawColour::Black, std::move(s)};
}

// The texts of one square whose top left corner is (left, top), in the order
// of its cells (row by row), each found in the cell whose interior holds its
// top left corner; texts outside the square are left out.
inline std::vector<std::string> squareTexts(const Drawing& d, int left, int top, int cols, int rows,
                                            int cellWidth) {
  std::vector<std::string> out(static_cast<std::size_t>(cols * rows));
  for (const PlacedText& t : textsOf(d)) {
    const int c = (t.x - left) / cellWidth;
    const int r = (t.y - top) / page::kCellHeight;
    if (t.x < left || t.y < top || c >= cols || r >= rows) continue;
    out[static_cast<std::size_t>(r * cols + c)] = t.text;
  }
  return out;
}

}  // namespace velmora::test
