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
void drawSquareFrame(VelmoraState& s, DrawingSurface& surface, int right, int bottom) {
  surface.fillBox(s.pageX, s.pageY, right, bottom, DrawColour::White);
  s.drawX = s.pageX;
  s.drawY = s.pageY;
  do {
    if (s.drawX <= right) surface.fillBox(s.drawX, s.pageY, s.drawX, bottom, DrawColour::Black);
    if (s.drawY <= bottom) surface.fillBox(s.pageX, s.drawY, right, s.drawY, DrawColour::Black);
    s.drawX += s.cellWidth;
    s.drawY += kCellHeight;
  } while (s.drawX <= right || s.drawY <= bottom);
}

// One cell's content at the text position (drawX, drawY): the grey interior
// of a highlighted cell, the point that places the text, and the text.
void drawCell(const VelmoraState& s, DrawingSurface& surface, bool highlighted, bool shifted,
              const std::string& text) {
  if (highlighted) {
    // The cell's interior, one unit inside its grid lines on every side.
    const int left = s.drawX - kTextInsetX;
    const int top = s.drawY - kTextInsetY;
    surface.fillBox(left + 1, top + 1, left + s.cellWidth - 1, top + kCellHeight - 1, DrawColour::LightGrey);
  }
  const int x = shifted ? s.drawX + kBesideNegativesShift : s.drawX;
  surface.fillBox(x, s.drawY, x, s.drawY, DrawColour::White);
  if (highlighted) surface.fillBox(x, s.drawY, x, s.drawY, DrawColour::LightGrey);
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

void drawSquare(VelmoraState& s, PageLayoutFields& page, DrawingSurface& surface,
                const std::function<void()>& printPage) {
  const int n = s.squareSize;
  const bool tooWide = page::squareTooWide(n, s.cellWidth);
  const bool tooTall = page::squareTooTall(n);
  const bool fits = !tooWide && !tooTall;
  const bool negatives = squareHoldsNegatives(s);
  const bool answerView = s.showAnswers;

  s.curCol = 1;
  s.curRow = 1;
  s.walkCol = 1;
  s.walkRow = 1;
  page.tileColsSaved = s.tileCols;
  page.tileRowsSaved = s.tileRows;
  page.tileColNo = 1;
  page.tileRowNo = 1;

  for (;;) {
    if (!fits) {
      // The label stands six units right of the tile's full width.
      const int labelX = kMargin + 6 + s.cellWidth * s.tileCols;
      surface.fillBox(labelX, kMargin, labelX, kMargin, DrawColour::LightGrey);
      surface.writeText(numberText(page.tileColNo) + "," + numberText(page.tileRowNo));
    }
    if (tooWide && n - s.curCol < s.tileCols) s.tileCols = n - s.curCol + 1;
    if (tooTall && n - s.curRow < s.tileRows) s.tileRows = n - s.curRow + 1;

    const int right = s.pageX + s.cellWidth * s.tileCols;
    const int bottom = s.pageY + kCellHeight * s.tileRows;
    drawSquareFrame(s, surface, right, bottom);

    s.drawX = s.pageX + kTextInsetX;
    s.drawY = s.pageY + kTextInsetY;
    for (;;) {
      const std::size_t c = bufferIndex(s.curCol);
      const std::size_t r = bufferIndex(s.curRow);
      const double puzzleCell = s.puzzleGrid.at(c).at(r);
      const double shown = answerView ? s.answerGrid.at(c).at(r) : puzzleCell;
      const bool highlighted =
          s.printMode != PrintMode::Completed && answerView && isBlank(puzzleCell) && s.highlightAnswers;
      const bool leftEmpty = !answerView && isBlank(puzzleCell);
      drawCell(s, surface, highlighted, negatives && shown >= 0,
               leftEmpty ? std::string() : numberText(shown));

      s.drawX += s.cellWidth;
      s.curCol += 1;
      if (s.drawX > right) {
        s.drawX = s.pageX + kTextInsetX;
        s.drawY += kCellHeight;
        if (s.drawY > bottom) break;
        s.curCol = s.walkCol;
        s.curRow += 1;
      }
    }

    s.tileCols = page.tileColsSaved;
    s.tileRows = page.tileRowsSaved;
    if (fits) return;
    printPage();
    // The run lets events run between sheets: a stop taken there ends the
    // square, with no further tile drawn.
    if (s.runState == RunState::Stop) return;
    if (s.curCol == n + 1 && s.curRow == n) return;
    if (tooWide && s.curCol <= n) {
      page.tileColNo += 1;
      s.walkCol = s.curCol;
      s.curRow = s.walkRow;
    } else if (tooTall && s.curRow < n) {
      page.tileColNo = 1;
      page.tileRowNo += 1;
      s.curCol = 1;
      s.walkCol = 1;
      s.curRow += 1;
      s.walkRow = s.curRow;
    } else {
      return;  // no cell of the square is left for a further tile
    }
  }
}

void copyToPageBuffers(VelmoraState& s, PageLayoutFields& page) {
  const int n = s.squareSize;
  s.curCol = 1;
  s.curRow = 1;
  s.walkCol = s.pageBufCol;
  s.walkRow = s.pageBufRow;
  while (s.curRow <= n) {
    const std::size_t c = bufferIndex(s.curCol);
    const std::size_t r = bufferIndex(s.curRow);
    const std::size_t bc = bufferIndex(s.walkCol);
    const std::size_t br = bufferIndex(s.walkRow);
    page.pagePuzzles.at(bc).at(br) = s.puzzleGrid.at(c).at(r);
    page.pageAnswers.at(bc).at(br) = s.answerGrid.at(c).at(r);
    s.curCol += 1;
    s.walkCol += 1;
    if (s.curCol > n) {
      s.curCol = 1;
      s.walkCol = s.pageBufCol;
      s.curRow += 1;
      s.walkRow += 1;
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
    e.drawX = e.pageX + kTextInsetX;
    e.drawY = e.pageY + kTextInsetY;
    e.walkCol = e.pageBufCol;
    e.walkRow = e.pageBufRow;
    for (;;) {
      const std::size_t bc = bufferIndex(e.walkCol);
      const std::size_t br = bufferIndex(e.walkRow);
      const double answer = page.pageAnswers.at(bc).at(br);
      const bool highlighted = isBlank(page.pagePuzzles.at(bc).at(br)) && e.highlightAnswers;
      drawCell(e, surface, highlighted, negatives && answer >= 0, numberText(answer));

      e.drawX += e.cellWidth;
      e.walkCol += 1;
      if (e.drawX > right) {
        e.drawX = e.pageX + kTextInsetX;
        e.drawY += kCellHeight;
        e.walkCol = e.pageBufCol;
        e.walkRow += 1;
        if (e.drawY > bottom) break;
      }
    }

    advanceLayoutCursor(e);
    if (pageFull(e) || e.pageY > page.lastPageY || (e.pageY >= page.lastPageY && e.pageX >= page.lastPageX)) {
      return;
    }
  }
}

}  // namespace velmora::layout
