// Squares on the page, free of any window: the layout cursor, the drawing of
// a square (in page-sized tiles when it is larger than the page) and the
// answer sheet drawn from the page buffers. The procedures read and write the
// shared fields and draw through a DrawingSurface; the runs call them.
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
  // buffer offset (pageBufCol, pageBufRow) it was laid out with.
  PageBuffer pagePuzzles{};
  PageBuffer pageAnswers{};
};

namespace layout {

// The square of order squareSize fits one page with the current cellWidth.
bool squareFitsPage(const VelmoraState& s);
// Some number of the square is negative, so the others move 3 units right.
bool squareHoldsNegatives(const VelmoraState& s);

// tileCols, tileRows: the columns and rows of the square that fit one sheet.
void computeVisibleTile(VelmoraState& s);
// The cursor to the top left margin, the buffer offset to its start.
void resetLayoutCursor(VelmoraState& s);
// The cursor one square and one cell width to the right, or to the start of
// the next row of squares when the next square would not end on the page.
void advanceLayoutCursor(VelmoraState& s);
// No further row of squares fits below the cursor.
bool pageFull(const VelmoraState& s);

// Which grid of a square a drawing shows: the puzzle, its blank cells left
// empty (a finished square has none), or the answers, the cells that were
// blank shaded when highlighting is on (print mode 2).
enum class SquareView { Puzzle, Answers };

// Draws the square in the given view at the layout cursor. A square larger than the page is drawn tile by
// tile, each tile labelled and handed to printPage, which prints and clears the drawing; when that leaves a
// stop request in runState no further tile is drawn.
void drawSquare(const VelmoraState& s, SquareView view, DrawingSurface& surface,
                const std::function<void()>& printPage);

// Keeps the puzzle cells and answers of the square just drawn for the answer
// sheet of its page.
void copyToPageBuffers(const VelmoraState& s, PageLayoutFields& page);

// Draws the answer sheet of the page from the buffers, square by square up to
// (lastPageX, lastPageY), letting pending events run (letEventsRun) before
// every square; it returns at once, the sheet unfinished, when it then finds
// a stop request.
void drawAnswerPage(VelmoraState& s, PageLayoutFields& page, DrawingSurface& surface,
                    const std::function<void()>& letEventsRun);

}  // namespace layout
}  // namespace velmora
