// The page and the walk of squares over it.
#include "layout/page_geometry.h"

#include <gtest/gtest.h>

namespace velmora::page {
namespace {

TEST(CellWidth, LargestFittingOrderFallsWithTheWidth) {
  // numberWidth → largest prime order whose square fits the 753 × 530 page.
  const struct {
    int width;
    int largest;
  } table[] = {
      // clang-format off
      {1,  29},
      {2,  29},
      {3,  29},
      {4,  23},
      {5,  17},
      {6,  13},
      {7,  13},
      {8,  11},
      {9,  7},
      {10, 7},
      {13, 7},
      {14, 5},
      {18, 5},
      {19, 0},
      {25, 0},
      // clang-format on
  };
  const int primes[] = {5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 97, 101};
  for (const auto& row : table) {
    int largest = 0;
    for (int n : primes) {
      if (squareFitsPage(n, cellWidthFor(row.width))) largest = n;
    }
    EXPECT_EQ(largest, row.largest) << "width " << row.width;
  }
  EXPECT_TRUE(squareFitsPage(29, 24));  // 18·29 + 8 = 530 exactly
  EXPECT_FALSE(squareFitsPage(31, 24));
}

TEST(PageCapacity, CountsAsTheBatchRunLaysOut) {
  const struct {
    int n, cell, capacity;
  } table[] = {
      // clang-format off
      {5,   24, 25},
      {7,   24, 12},
      {11,  24, 4},
      {13,  24, 4},
      {17,  24, 1},
      {19,  24, 1},
      {23,  24, 1},
      {29,  24, 1},
      {31,  24, 1},
      {101, 40, 1},
      {5,   32, 20},
      {5,   40, 15},
      {5,   48, 10},
      {5,   56, 10},
      {5,   64, 10},
      {5,   72, 5},
      {5,   80, 5},
      // clang-format on
  };
  for (const auto& row : table) {
    EXPECT_EQ(countSquaresOnPage(row.n, row.cell).capacity, row.capacity)
        << "n " << row.n << " cell " << row.cell;
  }
  // The cursor is left at the last place tried: five rows of five squares of
  // 5 × 5 leave it at the start of a sixth row.
  const PageCount five = countSquaresOnPage(5, 24);
  EXPECT_EQ(five.last.x, 8);
  EXPECT_EQ(five.last.y, 8 + 5 * 108);
}

TEST(PageCapacity, StaysFiniteForAnyArgument) {
  EXPECT_EQ(countSquaresOnPage(5, 0).capacity, 1);
  EXPECT_EQ(countSquaresOnPage(0, 0).capacity, 1);
}

// Sizes typed into the size box reach 2³¹ − 1: the fit test and the count
// take them without overflow.
TEST(PageCapacity, TakesTheLargestTypedSize) {
  EXPECT_FALSE(squareFitsPage(2147483647, kNarrowestCell));
  EXPECT_TRUE(squareTooWide(2147483647, kNarrowestCell));
  EXPECT_TRUE(squareTooTall(2147483647));
  EXPECT_EQ(countSquaresOnPage(2147483647, 200).capacity, 1);
}

// The most cells any page of squares that fit covers across or down (the
// build checks that the page buffers hold them).
TEST(PageBuffers, HoldEveryPageOfSquaresThatFit) {
  EXPECT_EQ(mostCellsOfAPage(), 29);  // one 29 × 29 square
}

}  // namespace
}  // namespace velmora::page
