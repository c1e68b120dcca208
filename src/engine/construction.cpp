// Construction of one random complete magic square of prime order n: two
// knight-step generator lines through a random origin carry the two base-n
// digits of every rank, and every other cell combines one digit of each.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora {

namespace {
// Column and row steps of the four generator directions, by code 1 … 4.
constexpr int kDirCol[5] = {0, 1, -1, 2, -2};
constexpr int kDirRow[5] = {0, 2, 2, 1, 1};

int wrapOnce(int v, int n) {
  if (v > n) return v - n;
  if (v < 1) return v + n;
  return v;
}
}  // namespace

void VelmoraEngine::buildCompleteSquare(const std::function<bool()>& startAccepted) {
  constructionStopped = false;
  chooseRandomStartNumber();
  if (startAccepted && !startAccepted()) {
    constructionStopped = true;
    return;
  }
  clearSquareGrid();
  clearPathRecords();
  placeGeneratorOrigin();
  layGeneratorLines();
  if (runState == RunState::Stop) {
    constructionStopped = true;
    return;
  }
  fillFromGeneratorLines();
  if (runState == RunState::Stop) {
    constructionStopped = true;
    return;
  }
  applyStartAndDistance();
}

void VelmoraEngine::chooseRandomStartNumber() {
  if (!randomStartTicked()) return;
  const double c = numberValue(randomStartCountText());
  const double span = randomStartRoom(squareSize, baseStartNumber, numberStep, numberDigits);
  double s = baseStartNumber + std::floor(randomDraw() * (span - 1));
  if (c < span) s = baseStartNumber + std::floor(randomDraw() * c);
  startNumber = s;
}

void VelmoraEngine::clearSquareGrid() {
  const int n = squareSize;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) answerGrid[col][row] = emptyCell;
  }
}

void VelmoraEngine::clearPathRecords() {
  for (int k = 1; k <= 2 * squareSize; ++k) {
    pathValue[k] = 0;
    pathCol[k] = 0;
    pathRow[k] = 0;
  }
}

void VelmoraEngine::placeGeneratorOrigin() {
  const int n = squareSize;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  answerGrid[baseCol][baseRow] = 1;
  pathValue[1] = 1;
  pathCol[1] = baseCol;
  pathRow[1] = baseRow;
  generatorStep = 2;
  curCol = baseCol;
  curRow = baseRow;
}

void VelmoraEngine::layGeneratorLines() {
  const int n = squareSize;
  // A 5 × 5 square uses the two steps of two rows down; larger ones all four.
  auto drawDirection = [&] {
    stepDir = randomIndex(2);
    if (n > 5) stepDir = randomIndex(4);
  };
  drawDirection();
  for (;;) {
    letEventsRun();
    if (runState == RunState::Stop) return;
    randomDigit = randomIndex(n - 1) + 1;
    const int step = generatorStep;
    // The first line carries the digits 2 … n of the units, the second the
    // digits of the n-fold place; a digit already laid is drawn again.
    if (step >= 2 && step <= n) {
      bool seen = false;
      for (pathIndex = 1; pathIndex <= n; ++pathIndex) {
        if (pathValue[pathIndex] == randomDigit) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      pathValue[step] = randomDigit;
    }
    if (step >= n + 2 && step <= 2 * n) {
      const int v = (randomDigit - 1) * n + 1;
      bool seen = false;
      for (pathIndex = n + 1; pathIndex <= 2 * n; ++pathIndex) {
        if (pathValue[pathIndex] == v) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      pathValue[step] = v;
    }
    curCol = wrapOnce(curCol + kDirCol[stepDir], n);
    curRow = wrapOnce(curRow + kDirRow[stepDir], n);
    answerGrid[curCol][curRow] = pathValue[step];
    pathCol[step] = curCol;
    pathRow[step] = curRow;
    generatorStep = generatorStep + 1;
    if (generatorStep == n + 1) {
      curCol = baseCol;
      curRow = baseRow;
      pathValue[n + 1] = 1;
      pathCol[n + 1] = baseCol;
      pathRow[n + 1] = baseRow;
      stepDirPrev = stepDir;
      do {
        drawDirection();
      } while (stepDir == stepDirPrev);
      generatorStep = n + 2;
    }
    if (generatorStep > 2 * n) break;
  }
  generatorStep = n + 1;
  pathIndex = 1;
  curCol = pathCol[n + 1];
  curRow = pathRow[n + 1];
  baseCol = curCol;
  baseRow = curRow;
}

void VelmoraEngine::fillFromGeneratorLines() {
  const int n = squareSize;
  for (;;) {
    letEventsRun();
    if (runState == RunState::Stop) return;
    baseCol = curCol;
    baseRow = curRow;
    if ((generatorStep - 1) % n != 0) {
      prevCol = baseCol;
      prevRow = baseRow;
      curCol = wrapOnce(curCol + pathCol[pathIndex] - pathCol[pathIndex - 1], n);
      curRow = wrapOnce(curRow + pathRow[pathIndex] - pathRow[pathIndex - 1], n);
      baseCol = curCol;
      baseRow = curRow;
      answerGrid[baseCol][baseRow] =
          answerGrid[prevCol][prevRow] + pathValue[pathIndex] - pathValue[pathIndex - 1];
      pathIndex = pathIndex + 1;
    } else if (generatorStep > n) {
      pathIndex = 2;
      breakSearchIndex = n + 2;
      while (pathValue[breakSearchIndex] != generatorStep) breakSearchIndex = breakSearchIndex + 1;
      curCol = pathCol[breakSearchIndex];
      curRow = pathRow[breakSearchIndex];
    }
    generatorStep = generatorStep + 1;
    if (generatorStep > n * n) return;
  }
}

void VelmoraEngine::applyStartAndDistance() {
  const int n = squareSize;
  // The walk runs on the shared cursor, row by row, and leaves it at the
  // first column below the last row.
  for (curRow = 1; curRow <= n; curRow = curRow + 1) {
    for (curCol = 1; curCol <= n; curCol = curCol + 1) {
      puzzleGrid[curCol][curRow] = progressionNumber(startNumber, numberStep, answerGrid[curCol][curRow]);
      answerGrid[curCol][curRow] = puzzleGrid[curCol][curRow];
    }
  }
  curCol = 1;
}

}  // namespace velmora
