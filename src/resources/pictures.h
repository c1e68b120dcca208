// The six pictures of the window: a 5 × 5 square as the program draws it, with
// plus and x marks on the cells of the line or shape that each picture shows.
// They are drawn anew at start-up from this pixel arithmetic, which stays free
// of any toolkit so that a plain test can check every pixel; the window turns
// the grids into images (window/picture_images.h).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora::pictures {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kCanvasGrey{192, 192, 192};
inline constexpr Rgb kLineBlack{0, 0, 0};
inline constexpr Rgb kInteriorWhite{255, 255, 255};
inline constexpr Rgb kMarkGreen{0, 128, 0};

// A picture as rows of pixels, (0, 0) the top left pixel.
struct PixelGrid {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row

  PixelGrid(int w, int h, Rgb fill)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  Rgb at(int x, int y) const { return pixels[index(x, y)]; }
  void set(int x, int y, Rgb colour) { pixels[index(x, y)] = colour; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

// The grid of the drawn 5 × 5 square: cells 24 × 18 pixels, their first line
// at (2, 2), interiors 23 × 17.
inline constexpr int kGridOrigin = 2;
inline constexpr int kCellWidth = 24;
inline constexpr int kCellHeight = 18;
inline constexpr int kCells = 5;
inline constexpr int kGridRight = kGridOrigin + kCells * kCellWidth;    // 122
inline constexpr int kGridBottom = kGridOrigin + kCells * kCellHeight;  // 92

// Top left interior pixel of cell (column, row), both 1 … 5.
constexpr std::pair<int, int> interiorOrigin(int column, int row) {
  return {kGridOrigin + 1 + kCellWidth * (column - 1), kGridOrigin + 1 + kCellHeight * (row - 1)};
}

// The x mark: per row of the interior, the runs of marked columns (first,
// last) — two shallow crossing strokes meeting at the interior pixel (11, 8).
struct MarkRun {
  int row;
  int first;
  int last;
};
inline constexpr std::array<MarkRun, 19> kXMarkRuns = {{{3, 3, 3},
                                                        {3, 19, 19},
                                                        {4, 4, 5},
                                                        {4, 17, 18},
                                                        {5, 6, 7},
                                                        {5, 15, 16},
                                                        {6, 8, 8},
                                                        {6, 14, 14},
                                                        {7, 9, 10},
                                                        {7, 12, 13},
                                                        {8, 11, 11},
                                                        {9, 9, 10},
                                                        {9, 12, 13},
                                                        {10, 7, 8},
                                                        {10, 14, 15},
                                                        {11, 6, 6},
                                                        {11, 16, 16},
                                                        {12, 4, 5},
                                                        {12, 17, 18}}};

// The plus mark: a vertical stroke at x = 11 over y = 2 … 14 and a horizontal
// one at y = 8 over x = 3 … 19, in interior coordinates.
inline constexpr MarkRun kPlusHorizontal = {8, 3, 19};
inline constexpr int kPlusColumn = 11;
inline constexpr int kPlusTop = 2;
inline constexpr int kPlusBottom = 14;

struct Cell {
  int column;
  int row;
};

// The six pictures of the information and properties pages.
enum class Picture {
  MajorDiagonal,            // the main diagonal
  MinorDiagonal,            // a broken diagonal that wraps across the right edge
  CrossDiagonals,           // two cross-diagonals
  ScatteredCrossLines,      // a scattered cross-line
  ScatteredCrossDiagonals,  // a scattered cross-diagonal
  CrossLines,               // two cross-lines
};

// What a picture shows.
struct PictureMarks {
  int width;
  int height;
  std::vector<Cell> plusCells;
  std::vector<Cell> xCells;
};

inline PictureMarks pictureMarks(Picture picture) {
  switch (picture) {
    case Picture::MajorDiagonal:
      return {136, 105, {}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};
    case Picture::MinorDiagonal:
      return {135, 104, {}, {{4, 1}, {5, 2}, {1, 3}, {2, 4}, {3, 5}}};
    case Picture::CrossDiagonals:
      return {136, 105, {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}}, {{3, 2}, {5, 2}, {4, 3}, {3, 4}, {5, 4}}};
    case Picture::ScatteredCrossLines:
      return {136, 105, {}, {{3, 1}, {1, 3}, {3, 3}, {5, 3}, {3, 5}}};
    case Picture::ScatteredCrossDiagonals:
      return {136, 105, {}, {{1, 1}, {5, 1}, {3, 3}, {1, 5}, {5, 5}}};
    case Picture::CrossLines:
      return {136, 105, {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}, {{4, 3}, {3, 4}, {4, 4}, {5, 4}, {4, 5}}};
  }
  return {0, 0, {}, {}};
}

// A picture as pixels.
inline PixelGrid drawPicture(Picture picture) {
  const PictureMarks marks = pictureMarks(picture);
  PixelGrid grid(marks.width, marks.height, kCanvasGrey);
  if (marks.width == 0) return grid;

  for (int y = kGridOrigin; y <= kGridBottom; ++y) {
    for (int x = kGridOrigin; x <= kGridRight; ++x) {
      const bool onLine = (x - kGridOrigin) % kCellWidth == 0 || (y - kGridOrigin) % kCellHeight == 0;
      grid.set(x, y, onLine ? kLineBlack : kInteriorWhite);
    }
  }

  auto run = [&grid](Cell cell, MarkRun r) {
    const auto [left, top] = interiorOrigin(cell.column, cell.row);
    for (int x = r.first; x <= r.last; ++x) grid.set(left + x, top + r.row, kMarkGreen);
  };
  for (const Cell cell : marks.plusCells) {
    run(cell, kPlusHorizontal);
    for (int y = kPlusTop; y <= kPlusBottom; ++y) run(cell, {y, kPlusColumn, kPlusColumn});
  }
  for (const Cell cell : marks.xCells) {
    for (const MarkRun r : kXMarkRuns) run(cell, r);
  }
  return grid;
}

}  // namespace velmora::pictures
