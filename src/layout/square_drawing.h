// Squares on the page, free of any window: the layout of a run, the drawing
// of a square (in page-sized tiles when it is larger than the page) and the
// answer sheet drawn from the page buffers. They take what they draw and
// where as arguments and draw through a DrawingSurface; the runs call them.
#pragma once

#include <array>
#include <functional>

#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"
#include "shared/state.h"

namespace velmora {

// The page buffers of an answer sheet hold one page of squares that fit.
using PageBuffer = std::array<std::array<double, page::kPageBufferBound>, page::kPageBufferBound>;

// The working fields of the square drawing and the answer sheet; each run
// keeps its own.
struct PageLayoutFields {
  // Where the next square of the page would have gone when its puzzle sheet
  // was printed: the answer sheet stops there.
  int lastPageX = 0;
  int lastPageY = 0;
  // The puzzle cells and answers of every square of the current page, at the
  // buffer offset of the place it was laid out at.
  PageBuffer pagePuzzles{};
  PageBuffer pageAnswers{};
};

namespace layout {

// How a run lays its squares out, fixed when it starts: their order and cell
// width, and the columns and rows of a square that one sheet holds (all of
// them when the square fits the page).
struct SquareLayout {
  int order = 0;
  int cellWidth = 0;
  int tileCols = 0;
  int tileRows = 0;

  bool fitsPage() const { return page::squareFitsPage(order, cellWidth); }
};
SquareLayout squareLayoutFor(int order, int cellWidth);

// Some number of the progression is negative, so the others move 3 units
// right.
bool squareHoldsNegatives(int n, double start, double step);

// A square as the drawing shows it: its two grids, whether its numbers move
// right beside negatives, and whether the answers shade the cells that were
// blank.
struct DrawnSquare {
  const Grid& answers;
  const Grid& puzzle;
  bool holdsNegatives = false;
  bool highlightAnswers = false;
};

// Which grid of a square a drawing shows: the puzzle, its blank cells left
// empty (a finished square has none), or the answers, the cells that were
// blank shaded when highlighting is on.
enum class SquareView { Puzzle, Answers };

// Draws the square in the given view with its top left corner at `at`. A
// square larger than the page is drawn tile by tile, each tile at `at` (the
// run passes the margin), labelled and handed to printPage, which prints and clears the drawing;
// when printPage returns false (the run was stopped) no further tile is
// drawn.
void drawSquare(const SquareLayout& layout, const DrawnSquare& square, const page::Place& at, SquareView view,
                DrawingSurface& surface, const std::function<bool()>& printPage);

// Keeps the puzzle cells and answers of the square just drawn at `at` for the
// answer sheet of its page.
void copyToPageBuffers(const SquareLayout& layout, const DrawnSquare& square, const page::Place& at,
                       PageLayoutFields& page);

// Draws the answer sheet of the page from the buffers, square by square from
// the cursor up to (lastPageX, lastPageY), moving the cursor on. Before every
// square it asks goOn, where pending events run; it returns at once, the
// sheet unfinished, when goOn returns false (the run was stopped).
void drawAnswerPage(const SquareLayout& layout, bool holdsNegatives, bool highlightAnswers,
                    page::Place& cursor, const PageLayoutFields& page, DrawingSurface& surface,
                    const std::function<bool()>& goOn);

}  // namespace layout
}  // namespace velmora
