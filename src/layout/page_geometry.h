// The printed page and how squares are laid out on it, in drawing units
// (pixels of the window's client area, 96 to the inch): the one place that
// knows the page's size, the margin, the cell sizes and the walk of the
// layout cursor. The window, the runs and the sheets all take them from here.
#pragma once

#include <array>
#include <cstdint>

#include "shared/state.h"

namespace velmora::page {

// The usable page.
inline constexpr int kWidth = 753;
inline constexpr int kHeight = 530;
// Squares start this far from the page's top left corner.
inline constexpr int kMargin = 8;
// A cell is kCellHeight high; its width follows the widest number of the
// square: kNarrowestCell up to kCharactersInNarrowestCell characters, else
// kCellWidthPerCharacter for each.
inline constexpr int kCellHeight = 18;
inline constexpr int kNarrowestCell = 24;
inline constexpr int kCharactersInNarrowestCell = 3;
inline constexpr int kCellWidthPerCharacter = 8;

// What a sheet shows of the client area: the page from the top left corner
// with a margin below it, and to its right, up to the width of the client
// area, room for the labels of the tiles of a square larger than the page.
inline constexpr int kSheetWidth = 792;
inline constexpr int kSheetHeight = kHeight + kMargin;

constexpr int cellWidthFor(int numberWidth) {
  return numberWidth > kCharactersInNarrowestCell ? kCellWidthPerCharacter * numberWidth : kNarrowestCell;
}

// Sizes are typed into the size box up to 2³¹ − 1, so the tests take them
// in 64 bits.
constexpr bool squareTooWide(std::int64_t n, int cellWidth) { return kMargin + n * cellWidth > kWidth; }
constexpr bool squareTooTall(std::int64_t n) { return kMargin + kCellHeight * n > kHeight; }
constexpr bool squareFitsPage(std::int64_t n, int cellWidth) {
  return !squareTooWide(n, cellWidth) && !squareTooTall(n);
}

// Where the next square of a page goes: the top left corner of its place,
// and the offset of its cells in the page buffers of an answer sheet.
struct Place {
  std::int64_t x = kMargin;
  std::int64_t y = kMargin;
  std::int64_t bufferCol = 1;
  std::int64_t bufferRow = 1;

  // One square and one cell width to the right, or, when the next square
  // would not end on the page there, to the start of the next row of
  // squares, one cell height below this one. True for a new row.
  constexpr bool advance(std::int64_t n, int cellWidth) {
    x = x + n * cellWidth + cellWidth;
    bufferCol += n;
    if (x + n * cellWidth <= kWidth) return false;
    x = kMargin;
    bufferCol = 1;
    y = y + kCellHeight * n + kCellHeight;
    bufferRow += n;
    return true;
  }
  // No further row of squares of order n fits below.
  constexpr bool pageFull(std::int64_t n) const { return y + kCellHeight * n > kHeight; }
};

struct PageCount {
  int capacity = 1;
  // The place the walk tried last: the start of the row that no longer fits.
  Place last;
};

// The number of n × n squares that fit on one page, placed as the batch run
// lays them out; at least 1 (a square larger than the page counts once).
constexpr PageCount countSquaresOnPage(std::int64_t n, int cellWidth) {
  PageCount count;
  // A cell width below 1 would never leave the row; the window always counts
  // with at least 24, this only keeps the walk finite for any argument.
  if (n * cellWidth + cellWidth < 1 || kCellHeight * n + kCellHeight < 1) return count;
  for (;;) {
    if (count.last.advance(n, cellWidth) && count.last.pageFull(n)) return count;
    count.capacity += 1;
  }
}

constexpr bool isPrimeOrder(int n) {
  for (int d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return n >= kSmallestOrder;
}

// The most cells across or down that the squares of one page cover: pages
// of squares that fit are buffered for their answer sheet.
constexpr int mostCellsOfAPage() {
  int most = 0;
  for (int n = kSmallestOrder; n <= kMaxOrder; ++n) {
    if (!isPrimeOrder(n)) continue;
    for (int characters = 1; squareFitsPage(n, cellWidthFor(characters)); ++characters) {
      Place place;
      std::int64_t across = 0;
      std::int64_t down = 0;
      for (;;) {
        across = across < place.bufferCol + n - 1 ? place.bufferCol + n - 1 : across;
        down = place.bufferRow + n - 1;
        if (place.advance(n, cellWidthFor(characters)) && place.pageFull(n)) break;
      }
      most = most < across ? static_cast<int>(across) : most;
      most = most < down ? static_cast<int>(down) : most;
    }
  }
  return most;
}

// The page buffers, indexed 0 … kPageBufferBound − 1 (0 unused).
inline constexpr int kPageBufferBound = 30;
static_assert(mostCellsOfAPage() < kPageBufferBound, "a page of squares must fit its answer buffers");

}  // namespace velmora::page
