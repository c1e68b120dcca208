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

bool VelmoraEngine::buildCompleteSquare(const std::function<bool()>& startAccepted) {
  chooseRandomStartNumber();
  if (startAccepted && !startAccepted()) return false;
  clearSquareGrid();
  clearPathRecords();
  placeGeneratorOrigin();
  layGeneratorLines();
  if (host_.runState() == RunState::Stop) return false;
  fillFromGeneratorLines();
  if (host_.runState() == RunState::Stop) return false;
  applyStartAndDistance();
  return true;
}

void VelmoraEngine::chooseRandomStartNumber() {
  const double base = settings_.startNumber;
  squareStart_ = base;
  const RandomStartInputs randomStart = host_.randomStartInputs();
  if (!randomStart.ticked) return;
  const double c = numberValue(randomStart.countText);
  const double span = randomStartRoom(settings_.squareSize, base, settings_.numberStep, startDigits_);
  double s = base + std::floor(randomDraw() * (span - 1));
  if (c < span) s = base + std::floor(randomDraw() * c);
  squareStart_ = s;
}

void VelmoraEngine::clearSquareGrid() {
  const int n = settings_.squareSize;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) answerGrid[col][row] = emptyCell;
  }
}

void VelmoraEngine::clearPathRecords() {
  for (int k = 1; k <= 2 * settings_.squareSize; ++k) {
    pathValue_[k] = 0;
    pathCol_[k] = 0;
    pathRow_[k] = 0;
  }
}

void VelmoraEngine::placeGeneratorOrigin() {
  const int n = settings_.squareSize;
  const int col = randomIndex(n);
  const int row = randomIndex(n);
  answerGrid[col][row] = 1;
  pathValue_[1] = 1;
  pathCol_[1] = col;
  pathRow_[1] = row;
  generatorStep_ = 2;
  curCol_ = col;
  curRow_ = row;
}

void VelmoraEngine::layGeneratorLines() {
  const int n = settings_.squareSize;
  // The direction of the line being laid, and of the first line while the
  // second one's is drawn.
  int stepDir = 0;
  int stepDirPrev = 0;
  // A 5 × 5 square uses the two steps of two rows down; larger ones all four.
  auto drawDirection = [&] {
    stepDir = randomIndex(2);
    if (n > 5) stepDir = randomIndex(4);
  };
  drawDirection();
  for (;;) {
    host_.letEventsRun();
    if (host_.runState() == RunState::Stop) return;
    const int randomDigit = randomIndex(n - 1) + 1;
    const int step = generatorStep_;
    // The first line carries the digits 2 … n of the units, the second the
    // digits of the n-fold place; a digit already laid is drawn again.
    if (step >= 2 && step <= n) {
      bool seen = false;
      for (int k = 1; k <= n; ++k) {
        if (pathValue_[k] == randomDigit) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      pathValue_[step] = randomDigit;
    }
    if (step >= n + 2 && step <= 2 * n) {
      const int v = (randomDigit - 1) * n + 1;
      bool seen = false;
      for (int k = n + 1; k <= 2 * n; ++k) {
        if (pathValue_[k] == v) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      pathValue_[step] = v;
    }
    curCol_ = wrapOnce(curCol_ + kDirCol[stepDir], n);
    curRow_ = wrapOnce(curRow_ + kDirRow[stepDir], n);
    answerGrid[curCol_][curRow_] = pathValue_[step];
    pathCol_[step] = curCol_;
    pathRow_[step] = curRow_;
    generatorStep_ = generatorStep_ + 1;
    if (generatorStep_ == n + 1) {
      // The second line starts at the origin too.
      curCol_ = pathCol_[1];
      curRow_ = pathRow_[1];
      pathValue_[n + 1] = 1;
      pathCol_[n + 1] = curCol_;
      pathRow_[n + 1] = curRow_;
      stepDirPrev = stepDir;
      do {
        drawDirection();
      } while (stepDir == stepDirPrev);
      generatorStep_ = n + 2;
    }
    if (generatorStep_ > 2 * n) break;
  }
  generatorStep_ = n + 1;
  pathIndex_ = 1;
  curCol_ = pathCol_[n + 1];
  curRow_ = pathRow_[n + 1];
}

void VelmoraEngine::fillFromGeneratorLines() {
  const int n = settings_.squareSize;
  for (;;) {
    host_.letEventsRun();
    if (host_.runState() == RunState::Stop) return;
    if ((generatorStep_ - 1) % n != 0) {
      // The next cell one first-line step on from the cursor, holding the
      // cursor's rank changed by that step's digit.
      const int fromCol = curCol_;
      const int fromRow = curRow_;
      curCol_ = wrapOnce(curCol_ + pathCol_[pathIndex_] - pathCol_[pathIndex_ - 1], n);
      curRow_ = wrapOnce(curRow_ + pathRow_[pathIndex_] - pathRow_[pathIndex_ - 1], n);
      answerGrid[curCol_][curRow_] =
          answerGrid[fromCol][fromRow] + pathValue_[pathIndex_] - pathValue_[pathIndex_ - 1];
      pathIndex_ = pathIndex_ + 1;
    } else if (generatorStep_ > n) {
      pathIndex_ = 2;
      int breakSearchIndex = n + 2;
      while (pathValue_[breakSearchIndex] != generatorStep_) breakSearchIndex = breakSearchIndex + 1;
      curCol_ = pathCol_[breakSearchIndex];
      curRow_ = pathRow_[breakSearchIndex];
    }
    generatorStep_ = generatorStep_ + 1;
    if (generatorStep_ > n * n) return;
  }
}

void VelmoraEngine::applyStartAndDistance() {
  const int n = settings_.squareSize;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      puzzleGrid[col][row] = progressionNumber(squareStart_, settings_.numberStep, answerGrid[col][row]);
      answerGrid[col][row] = puzzleGrid[col][row];
    }
  }
}

}  // namespace velmora
