#include "layout/square_drawing.h"

#include <cstddef>

#include "shared/number_text.h"

namespace velmora::layout {

namespace {

using page::kCellHeight;
using page::kMargin;

// The place of a cell's text: two units right of its left edge and three
// below its top; a number beside negatives moves three units further right.
constexpr int kTextInsetX = 2;
constexpr int kTextInsetY = 3;
constexpr int kBesideNegativesShift = 3;

// A negative position becomes a huge index here, which the bounds check of at() then rejects.
std::size_t bufferIndex(int i) { return static_cast<std::size_t>(i); }

// The white area of a square (or tile) from (left, top) to (right, bottom)
// with its grid lines, vertical and horizontal alternately.
void drawSquareFrame(int cellWidth, DrawingSurface& surface, int left, int top, int right, int bottom) {
  surface.fillBox(left, top, right, bottom, DrawColour::White);
  int x = left;
  int y = top;
  do {
    if (x <= right) surface.fillBox(x, top, x, bottom, DrawColour::Black);
    if (y <= bottom) surface.fillBox(left, y, right, y, DrawColour::Black);
    x += cellWidth;
    y += kCellHeight;
  } while (x <= right || y <= bottom);
}

// One cell's content at the text position (drawX, drawY): the grey interior
// of a highlighted cell, the point that places the text, and the text.
void drawCell(int cellWidth, DrawingSurface& surface, int drawX, int drawY, bool highlighted, bool shifted,
              const std::string& text) {
  if (highlighted) {
    // The cell's interior, one unit inside its grid lines on every side.
    const int left = drawX - kTextInsetX;
    const int top = drawY - kTextInsetY;
    surface.fillBox(left + 1, top + 1, left + cellWidth - 1, top + kCellHeight - 1, DrawColour::LightGrey);
  }
  const int x = shifted ? drawX + kBesideNegativesShift : drawX;
  surface.fillBox(x, drawY, x, drawY, DrawColour::White);
  if (highlighted) surface.fillBox(x, drawY, x, drawY, DrawColour::LightGrey);
  surface.writeText(text);
}

}  // namespace

SquareLayout squareLayoutFor(int order, int cellWidth) {
  SquareLayout layout{order, cellWidth, order, order};
  if (layout.fitsPage()) return layout;
  if (page::squareTooWide(order, cellWidth)) {
    int k = 1;
    int edge = kMargin + cellWidth;
    do {
      edge += cellWidth;
      k += 1;
    } while (edge + cellWidth <= page::kWidth);
    layout.tileCols = k;
  }
  if (page::squareTooTall(order)) {
    int k = 1;
    int edge = kMargin + kCellHeight;
    do {
      edge += kCellHeight;
      k += 1;
    } while (edge + kCellHeight <= page::kHeight);
    layout.tileRows = k;
  }
  return layout;
}

bool squareHoldsNegatives(int n, double start, double step) {
  const double order = n;
  return start < 0 || start + step * (order * order - 1) < 0;
}

void drawSquare(const SquareLayout& layout, const DrawnSquare& square, const page::Place& at, SquareView view,
                DrawingSurface& surface, const std::function<bool()>& printPage) {
  const int n = layout.order;
  const int cellWidth = layout.cellWidth;
  const int left = static_cast<int>(at.x);
  const int top = static_cast<int>(at.y);
  const bool tooWide = page::squareTooWide(n, cellWidth);
  const bool tooTall = page::squareTooTall(n);
  const bool fits = !tooWide && !tooTall;
  const bool negatives = square.holdsNegatives;
  const bool answerView = view == SquareView::Answers;

  // The cell being drawn, and the first cell of the tile.
  int col = 1;
  int row = 1;
  int firstCol = 1;
  int firstRow = 1;
  // The tile across and down.
  int tileColNo = 1;
  int tileRowNo = 1;

  for (;;) {
    if (!fits) {
      // The label stands six units right of the tile's full width.
      const int labelX = kMargin + 6 + cellWidth * layout.tileCols;
      surface.fillBox(labelX, kMargin, labelX, kMargin, DrawColour::LightGrey);
      surface.writeText(numberText(tileColNo) + "," + numberText(tileRowNo));
    }
    // The tile's columns and rows: those of a whole sheet, less at the last
    // tile of a row or column of tiles.
    const int tileCols = tooWide && n - col < layout.tileCols ? n - col + 1 : layout.tileCols;
    const int tileRows = tooTall && n - row < layout.tileRows ? n - row + 1 : layout.tileRows;

    const int right = left + cellWidth * tileCols;
    const int bottom = top + kCellHeight * tileRows;
    drawSquareFrame(cellWidth, surface, left, top, right, bottom);

    int drawX = left + kTextInsetX;
    int drawY = top + kTextInsetY;
    for (;;) {
      const std::size_t c = bufferIndex(col);
      const std::size_t r = bufferIndex(row);
      const double puzzleCell = square.puzzle.at(c).at(r);
      const double shown = answerView ? square.answers.at(c).at(r) : puzzleCell;
      const bool highlighted = answerView && isBlank(puzzleCell) && square.highlightAnswers;
      const bool leftEmpty = !answerView && isBlank(puzzleCell);
      drawCell(cellWidth, surface, drawX, drawY, highlighted, negatives && shown >= 0,
               leftEmpty ? std::string() : numberText(shown));

      drawX += cellWidth;
      col += 1;
      if (drawX > right) {
        drawX = left + kTextInsetX;
        drawY += kCellHeight;
        if (drawY > bottom) break;
        col = firstCol;
        row += 1;
      }
    }

    if (fits) return;
    // The run lets events run between sheets: a stop taken there ends the
    // square, with no further tile drawn.
    if (!printPage()) return;
    if (col == n + 1 && row == n) return;
    if (tooWide && col <= n) {
      tileColNo += 1;
      firstCol = col;
      row = firstRow;
    } else if (tooTall && row < n) {
      tileColNo = 1;
      tileRowNo += 1;
      col = 1;
      firstCol = 1;
      row += 1;
      firstRow = row;
    } else {
      return;  // no cell of the square is left for a further tile
    }
  }
}

void copyToPageBuffers(const SquareLayout& layout, const DrawnSquare& square, const page::Place& at,
                       PageLayoutFields& page) {
  const int n = layout.order;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      const std::size_t bc = bufferIndex(static_cast<int>(at.bufferCol) + col - 1);
      const std::size_t br = bufferIndex(static_cast<int>(at.bufferRow) + row - 1);
      page.pagePuzzles.at(bc).at(br) = square.puzzle.at(bufferIndex(col)).at(bufferIndex(row));
      page.pageAnswers.at(bc).at(br) = square.answers.at(bufferIndex(col)).at(bufferIndex(row));
    }
  }
}

void drawAnswerPage(const SquareLayout& layout, bool holdsNegatives, bool highlightAnswers,
                    page::Place& cursor, const PageLayoutFields& page, DrawingSurface& surface,
                    const std::function<bool()>& goOn) {
  const int n = layout.order;
  const int cellWidth = layout.cellWidth;
  for (;;) {
    if (!goOn()) return;

    const int left = static_cast<int>(cursor.x);
    const int top = static_cast<int>(cursor.y);
    const int right = left + n * cellWidth;
    const int bottom = top + kCellHeight * n;
    drawSquareFrame(cellWidth, surface, left, top, right, bottom);

    int drawX = left + kTextInsetX;
    int drawY = top + kTextInsetY;
    int bufferCol = static_cast<int>(cursor.bufferCol);
    int bufferRow = static_cast<int>(cursor.bufferRow);
    for (;;) {
      const std::size_t bc = bufferIndex(bufferCol);
      const std::size_t br = bufferIndex(bufferRow);
      const double answer = page.pageAnswers.at(bc).at(br);
      const bool highlighted = isBlank(page.pagePuzzles.at(bc).at(br)) && highlightAnswers;
      drawCell(cellWidth, surface, drawX, drawY, highlighted, holdsNegatives && answer >= 0,
               numberText(answer));

      drawX += cellWidth;
      bufferCol += 1;
      if (drawX > right) {
        drawX = left + kTextInsetX;
        drawY += kCellHeight;
        bufferCol = static_cast<int>(cursor.bufferCol);
        bufferRow += 1;
        if (drawY > bottom) break;
      }
    }

    cursor.advance(n, cellWidth);
    if (cursor.pageFull(n) || cursor.y > page.lastPageY ||
        (cursor.y >= page.lastPageY && cursor.x >= page.lastPageX)) {
      return;
    }
  }
}

}  // namespace velmora::layout
