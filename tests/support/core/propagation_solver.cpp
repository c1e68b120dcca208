#include "core/propagation_solver.h"

#include <cstdlib>

namespace velmora::testsupport {

namespace {
int wrapped(int v, int n) { return ((v - 1) % n + n) % n + 1; }

// 10^(199 + k), read from its decimal text so that it is the nearest double.
double markOf(int k) { return std::strtod(("1e" + std::to_string(199 + k)).c_str(), nullptr); }

// The exact mark of a rule, 0 for a value that is no blank of any rule.
int ruleOfValue(double v) {
  for (int k = 1; k <= 24; ++k) {
    if (v == markOf(k)) return k;
  }
  return 0;
}
}  // namespace

std::vector<Cell> ruleCells(int code, int col, int row, int n) {
  std::vector<Cell> cells;
  if (code >= 1 && code <= 4) {
    // Row, column, broken anti-diagonal (column up, row down), broken main
    // diagonal (both up), each all n cells.
    for (int t = 0; t < n; ++t) {
      switch (code) {
        case 1:
          cells.emplace_back(wrapped(col + t, n), row);
          break;
        case 2:
          cells.emplace_back(col, wrapped(row + t, n));
          break;
        case 3:
          cells.emplace_back(wrapped(col + t, n), wrapped(row - t, n));
          break;
        default:
          cells.emplace_back(wrapped(col + t, n), wrapped(row + t, n));
          break;
      }
    }
    return cells;
  }
  // Five codes per shape: an X (cross-diagonal) or a plus (cross-line), with
  // arms one or two cells long; the carrier is the centre or an arm end.
  const int group = (code - 5) / 5;  // 0 X, 1 scattered X, 2 plus, 3 scattered plus
  const int place = (code - 5) % 5;  // 0 centre, then the four arm ends
  const int arm = group == 1 || group == 3 ? 2 : 1;
  const bool cross = group <= 1;
  // The arm ends, in the order of the places: for the X upper-left,
  // upper-right, lower-left, lower-right; for the plus top, left, right,
  // bottom (upper and top are the smaller row).
  const int xEnds[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  const int plusEnds[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
  const auto& ends = cross ? xEnds : plusEnds;
  int centreCol = col;
  int centreRow = row;
  if (place > 0) {
    centreCol = col - ends[place - 1][0] * arm;
    centreRow = row - ends[place - 1][1] * arm;
  }
  cells.emplace_back(wrapped(centreCol, n), wrapped(centreRow, n));
  for (const auto& e : ends) {
    cells.emplace_back(wrapped(centreCol + e[0] * arm, n), wrapped(centreRow + e[1] * arm, n));
  }
  return cells;
}

SolveResult propagate(const Grid& puzzle, int n) {
  SolveResult result;
  std::vector<std::vector<char>> open(n + 1, std::vector<char>(n + 1, 0));
  std::vector<Cell> blanks;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      if (puzzle[col][row] >= 1e200) {
        open[col][row] = 1;
        blanks.emplace_back(col, row);
      }
    }
  }
  result.blanks = static_cast<int>(blanks.size());
  bool progress = true;
  while (progress) {
    progress = false;
    for (const auto& [col, row] : blanks) {
      if (!open[col][row]) continue;
      const int code = ruleOfValue(puzzle[col][row]);
      if (code == 0) continue;
      bool alone = true;
      for (const auto& [c, r] : ruleCells(code, col, row, n)) {
        if ((c != col || r != row) && open[c][r]) alone = false;
      }
      if (alone) {
        open[col][row] = 0;
        ++result.solved;
        progress = true;
      }
    }
  }
  for (const auto& [col, row] : blanks) {
    if (open[col][row]) result.stuck.emplace_back(col, row);
  }
  return result;
}

void readGrid(const std::vector<std::string>& rows, Grid& grid) {
  const int n = static_cast<int>(rows.size());
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      const char ch = rows[row - 1][col - 1];
      double value = 1000.0 + col * 100 + row;  // a number of the square
      if (ch >= 'a' && ch <= 'x') value = markOf(ch - 'a' + 1);
      if (ch >= '1' && ch <= '9') value = markOf(ch - '0');
      grid[col][row] = value;
    }
  }
}

}  // namespace velmora::testsupport
