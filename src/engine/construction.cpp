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
  paths_.clear(settings_.squareSize);
  placeGeneratorOrigin();
  layGeneratorLines();
  if (host_.runState() == RunState::Stop) return false;
  fillFromGeneratorLines();
  if (host_.runState() == RunState::Stop) return false;
  applyStartAndDistance();
  return true;
}

double VelmoraEngine::chooseRandomStartNumber() {
  // Unticked, the box leaves the start as it stands: the entered one from
  // the run's start on (useSettings), or the start the square before drew.
  const double base = settings_.startNumber;
  const RandomStartInputs randomStart = host_.randomStartInputs();
  if (!randomStart.ticked) return squareStart_;
  const double c = numberValue(randomStart.countText);
  const double span = randomStartRoom(settings_.squareSize, base, settings_.numberStep, startDigits_);
  double s = base + std::floor(randomDraw() * (span - 1));
  if (c < span) s = base + std::floor(randomDraw() * c);
  squareStart_ = s;
  return squareStart_;
}

void VelmoraEngine::clearSquareGrid() {
  const int n = settings_.squareSize;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) answerGrid_[col][row] = emptyCell;
  }
}

void VelmoraEngine::GeneratorPaths::clear(int n) {
  for (int k = 1; k <= 2 * n; ++k) {
    value[k] = 0;
    col[k] = 0;
    row[k] = 0;
  }
}

void VelmoraEngine::placeGeneratorOrigin() {
  const int n = settings_.squareSize;
  const int col = randomIndex(n);
  const int row = randomIndex(n);
  answerGrid_[col][row] = 1;
  paths_.value[1] = 1;
  paths_.col[1] = col;
  paths_.row[1] = row;
  paths_.step = 2;
  paths_.curCol = col;
  paths_.curRow = row;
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
    const int step = paths_.step;
    // The first line carries the digits 2 … n of the units, the second the
    // digits of the n-fold place; a digit already laid is drawn again.
    if (step >= 2 && step <= n) {
      bool seen = false;
      for (int k = 1; k <= n; ++k) {
        if (paths_.value[k] == randomDigit) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      paths_.value[step] = randomDigit;
    }
    if (step >= n + 2 && step <= 2 * n) {
      const int v = (randomDigit - 1) * n + 1;
      bool seen = false;
      for (int k = n + 1; k <= 2 * n; ++k) {
        if (paths_.value[k] == v) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      paths_.value[step] = v;
    }
    paths_.curCol = wrapOnce(paths_.curCol + kDirCol[stepDir], n);
    paths_.curRow = wrapOnce(paths_.curRow + kDirRow[stepDir], n);
    answerGrid_[paths_.curCol][paths_.curRow] = paths_.value[step];
    paths_.col[step] = paths_.curCol;
    paths_.row[step] = paths_.curRow;
    paths_.step = paths_.step + 1;
    if (paths_.step == n + 1) {
      // The second line starts at the origin too.
      paths_.curCol = paths_.col[1];
      paths_.curRow = paths_.row[1];
      paths_.value[n + 1] = 1;
      paths_.col[n + 1] = paths_.curCol;
      paths_.row[n + 1] = paths_.curRow;
      stepDirPrev = stepDir;
      do {
        drawDirection();
      } while (stepDir == stepDirPrev);
      paths_.step = n + 2;
    }
    if (paths_.step > 2 * n) break;
  }
  paths_.step = n + 1;
  paths_.index = 1;
  paths_.curCol = paths_.col[n + 1];
  paths_.curRow = paths_.row[n + 1];
}

void VelmoraEngine::fillFromGeneratorLines() {
  const int n = settings_.squareSize;
  for (;;) {
    host_.letEventsRun();
    if (host_.runState() == RunState::Stop) return;
    if ((paths_.step - 1) % n != 0) {
      // The next cell one first-line step on from the cursor, holding the
      // cursor's rank changed by that step's digit.
      const int fromCol = paths_.curCol;
      const int fromRow = paths_.curRow;
      paths_.curCol = wrapOnce(paths_.curCol + paths_.col[paths_.index] - paths_.col[paths_.index - 1], n);
      paths_.curRow = wrapOnce(paths_.curRow + paths_.row[paths_.index] - paths_.row[paths_.index - 1], n);
      answerGrid_[paths_.curCol][paths_.curRow] =
          answerGrid_[fromCol][fromRow] + paths_.value[paths_.index] - paths_.value[paths_.index - 1];
      paths_.index = paths_.index + 1;
    } else if (paths_.step > n) {
      paths_.index = 2;
      int breakSearchIndex = n + 2;
      while (paths_.value[breakSearchIndex] != paths_.step) breakSearchIndex = breakSearchIndex + 1;
      paths_.curCol = paths_.col[breakSearchIndex];
      paths_.curRow = paths_.row[breakSearchIndex];
    }
    paths_.step = paths_.step + 1;
    if (paths_.step > n * n) return;
  }
}

void VelmoraEngine::applyStartAndDistance() {
  const int n = settings_.squareSize;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      puzzleGrid_[col][row] = progressionNumber(squareStart_, settings_.numberStep, answerGrid_[col][row]);
      answerGrid_[col][row] = puzzleGrid_[col][row];
    }
  }
}

}  // namespace velmora
