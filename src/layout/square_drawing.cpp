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

std::size_t bufferIndex(int i) { return static_cast<std::size_t>(i); }

// The white area of a square (or tile) from the cursor to (right, bottom)
// with its grid lines, vertical and horizontal alternately.
void drawSquareFrame(const VelmoraState& s, DrawingSurface& surface, int right, int bottom) {
  surface.fillBox(s.pageX, s.pageY, right, bottom, DrawColour::White);
  int x = s.pageX;
  int y = s.pageY;
  do {
    if (x <= right) surface.fillBox(x, s.pageY, x, bottom, DrawColour::Black);
    if (y <= bottom) surface.fillBox(s.pageX, y, right, y, DrawColour::Black);
    x += s.cellWidth;
    y += kCellHeight;
  } while (x <= right || y <= bottom);
}

// One cell's content at the text position (drawX, drawY): the grey interior
// of a highlighted cell, the point that places the text, and the text.
void drawCell(const VelmoraState& s, DrawingSurface& surface, int drawX, int drawY, bool highlighted,
              bool shifted, const std::string& text) {
  if (highlighted) {
    // The cell's interior, one unit inside its grid lines on every side.
    const int left = drawX - kTextInsetX;
    const int top = drawY - kTextInsetY;
    surface.fillBox(left + 1, top + 1, left + s.cellWidth - 1, top + kCellHeight - 1, DrawColour::LightGrey);
  }
  const int x = shifted ? drawX + kBesideNegativesShift : drawX;
  surface.fillBox(x, drawY, x, drawY, DrawColour::White);
  if (highlighted) surface.fillBox(x, drawY, x, drawY, DrawColour::LightGrey);
  surface.writeText(text);
}

}  // namespace

bool squareFitsPage(const VelmoraState& s) { return page::squareFitsPage(s.squareSize, s.cellWidth); }

bool squareHoldsNegatives(const VelmoraState& s) {
  const double n = s.squareSize;
  return s.startNumber < 0 || s.startNumber + s.numberStep * (n * n - 1) < 0;
}

void computeVisibleTile(VelmoraState& s) {
  s.tileCols = s.squareSize;
  s.tileRows = s.squareSize;
  if (squareFitsPage(s)) return;
  if (page::squareTooWide(s.squareSize, s.cellWidth)) {
    int k = 1;
    int edge = kMargin + s.cellWidth;
    do {
      edge += s.cellWidth;
      k += 1;
    } while (edge + s.cellWidth <= page::kWidth);
    s.tileCols = k;
  }
  if (page::squareTooTall(s.squareSize)) {
    int k = 1;
    int edge = kMargin + kCellHeight;
    do {
      edge += kCellHeight;
      k += 1;
    } while (edge + kCellHeight <= page::kHeight);
    s.tileRows = k;
  }
}

void resetLayoutCursor(VelmoraState& s) {
  const page::Place start;
  s.pageX = static_cast<int>(start.x);
  s.pageY = static_cast<int>(start.y);
  s.pageBufCol = static_cast<int>(start.bufferCol);
  s.pageBufRow = static_cast<int>(start.bufferRow);
}

void advanceLayoutCursor(VelmoraState& s) {
  page::Place place{s.pageX, s.pageY, s.pageBufCol, s.pageBufRow};
  place.advance(s.squareSize, s.cellWidth);
  s.pageX = static_cast<int>(place.x);
  s.pageY = static_cast<int>(place.y);
  s.pageBufCol = static_cast<int>(place.bufferCol);
  s.pageBufRow = static_cast<int>(place.bufferRow);
}

bool pageFull(const VelmoraState& s) {
  return page::Place{s.pageX, s.pageY, s.pageBufCol, s.pageBufRow}.pageFull(s.squareSize);
}

void drawSquare(const VelmoraState& s, SquareView view, DrawingSurface& surface,
                const std::function<void()>& printPage) {
  const int n = s.squareSize;
  const bool tooWide = page::squareTooWide(n, s.cellWidth);
  const bool tooTall = page::squareTooTall(n);
  const bool fits = !tooWide && !tooTall;
  const bool negatives = squareHoldsNegatives(s);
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
      const int labelX = kMargin + 6 + s.cellWidth * s.tileCols;
      surface.fillBox(labelX, kMargin, labelX, kMargin, DrawColour::LightGrey);
      surface.writeText(numberText(tileColNo) + "," + numberText(tileRowNo));
    }
    // The tile's columns and rows: those of a whole sheet, less at the last
    // tile of a row or column of tiles.
    const int tileCols = tooWide && n - col < s.tileCols ? n - col + 1 : s.tileCols;
    const int tileRows = tooTall && n - row < s.tileRows ? n - row + 1 : s.tileRows;

    const int right = s.pageX + s.cellWidth * tileCols;
    const int bottom = s.pageY + kCellHeight * tileRows;
    drawSquareFrame(s, surface, right, bottom);

    int drawX = s.pageX + kTextInsetX;
    int drawY = s.pageY + kTextInsetY;
    for (;;) {
      const std::size_t c = bufferIndex(col);
      const std::size_t r = bufferIndex(row);
      const double puzzleCell = s.puzzleGrid.at(c).at(r);
      const double shown = answerView ? s.answerGrid.at(c).at(r) : puzzleCell;
      const bool highlighted =
          s.printMode != PrintMode::Completed && answerView && isBlank(puzzleCell) && s.highlightAnswers;
      const bool leftEmpty = !answerView && isBlank(puzzleCell);
      drawCell(s, surface, drawX, drawY, highlighted, negatives && shown >= 0,
               leftEmpty ? std::string() : numberText(shown));

      drawX += s.cellWidth;
      col += 1;
      if (drawX > right) {
        drawX = s.pageX + kTextInsetX;
        drawY += kCellHeight;
        if (drawY > bottom) break;
        col = firstCol;
        row += 1;
      }
    }

    if (fits) return;
    printPage();
    // The run lets events run between sheets: a stop taken there ends the
    // square, with no further tile drawn.
    if (s.runState == RunState::Stop) return;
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

void copyToPageBuffers(const VelmoraState& s, PageLayoutFields& page) {
  const int n = s.squareSize;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      const std::size_t bc = bufferIndex(s.pageBufCol + col - 1);
      const std::size_t br = bufferIndex(s.pageBufRow + row - 1);
      page.pagePuzzles.at(bc).at(br) = s.puzzleGrid.at(bufferIndex(col)).at(bufferIndex(row));
      page.pageAnswers.at(bc).at(br) = s.answerGrid.at(bufferIndex(col)).at(bufferIndex(row));
    }
  }
}

void drawAnswerPage(VelmoraState& e, PageLayoutFields& page, DrawingSurface& surface,
                    const std::function<void()>& letEventsRun) {
  const int n = e.squareSize;
  for (;;) {
    letEventsRun();
    if (e.runState == RunState::Stop) return;

    const int right = e.pageX + n * e.cellWidth;
    const int bottom = e.pageY + kCellHeight * n;
    drawSquareFrame(e, surface, right, bottom);

    const bool negatives = squareHoldsNegatives(e);
    int drawX = e.pageX + kTextInsetX;
    int drawY = e.pageY + kTextInsetY;
    int bufferCol = e.pageBufCol;
    int bufferRow = e.pageBufRow;
    for (;;) {
      const std::size_t bc = bufferIndex(bufferCol);
      const std::size_t br = bufferIndex(bufferRow);
      const double answer = page.pageAnswers.at(bc).at(br);
      const bool highlighted = isBlank(page.pagePuzzles.at(bc).at(br)) && e.highlightAnswers;
      drawCell(e, surface, drawX, drawY, highlighted, negatives && answer >= 0, numberText(answer));

      drawX += e.cellWidth;
      bufferCol += 1;
      if (drawX > right) {
        drawX = e.pageX + kTextInsetX;
        drawY += kCellHeight;
        bufferCol = e.pageBufCol;
        bufferRow += 1;
        if (drawY > bottom) break;
      }
    }

    advanceLayoutCursor(e);
    if (pageFull(e) || e.pageY > page.lastPageY || (e.pageY >= page.lastPageY && e.pageX >= page.lastPageX)) {
      return;
    }
  }
}

}  // namespace velmora::layout
