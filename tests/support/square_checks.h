// Checks of what the runs hand out: a square is a complete magic square of
// its progression, and a puzzle is solvable from its own rules.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/propagation_solver.h"
#include "shared/number_text.h"
#include "shared/state.h"

namespace velmora::test {

// Empty when the n × n numbers (row by row) are the progression m, m + d, …,
// m + d·(n² − 1) (m the smallest of them), each once, with every row, column
// and broken diagonal of both directions holding ranks that add up to
// n·(n² − 1)/2; otherwise what is wrong. Numbers are compared by their rank
// in the progression, so the numbers written with 15 digits check as well as
// the exact ones. A progression whose distance vanishes beside its numbers
// (a start of 9E+99 in steps of 1) has no ranks to tell apart: only its
// numbers are checked to be finite and of that one size.
inline std::string completeSquareProblem(const std::vector<double>& values, int n, double d) {
  const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  if (values.size() != count) return "wrong number of cells";
  for (const double v : values) {
    if (!std::isfinite(v)) return "a number that is not finite";
  }
  if (!(d > 0)) return "distance not positive";
  const double m = *std::min_element(values.begin(), values.end());
  const double top = *std::max_element(values.begin(), values.end());
  const double scale = std::max({std::fabs(m), std::fabs(top), d});
  // Texts of 15 significant digits: ranks are told apart while the distance
  // stands well above the last digit.
  if (d < scale * 1e-12) {
    return top - m <= d * static_cast<double>(count) + scale * 1e-14 ? "" : "numbers too far apart";
  }
  std::vector<long long> rank(count);
  std::vector<bool> seen(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const double k = std::round((values[i] - m) / d);
    if (k < 0 || k >= static_cast<double>(count)) return "a number outside the progression";
    if (std::fabs(values[i] - (m + d * k)) > scale * 1e-13 + d * 1e-6) return "a number between two steps";
    const auto r = static_cast<std::size_t>(k);
    if (seen[r]) return "a number twice: " + numberText(values[i]);
    seen[r] = true;
    rank[i] = static_cast<long long>(k);
  }
  const long long total = static_cast<long long>(n) * (static_cast<long long>(n) * n - 1) / 2;
  const auto at = [&](int c, int r) {
    return rank[static_cast<std::size_t>(((r % n + n) % n) * n + (c % n + n) % n)];
  };
  for (int i = 0; i < n; ++i) {
    long long row = 0, col = 0, diag = 0, anti = 0;
    for (int k = 0; k < n; ++k) {
      row += at(k, i);
      col += at(i, k);
      diag += at(i + k, k);
      anti += at(i - k, k);
    }
    if (row != total) return "row " + std::to_string(i + 1) + " does not add up";
    if (col != total) return "column " + std::to_string(i + 1) + " does not add up";
    if (diag != total || anti != total) return "a broken diagonal does not add up";
  }
  return "";
}

// The numbers of a grid (cells 1 … n), row by row.
inline std::vector<double> gridValues(const Grid& g, int n) {
  std::vector<double> v;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) v.push_back(g[c][r]);
  }
  return v;
}

// Empty when every blank of the puzzle is solved by the independent solver,
// every blank carries the exact mark of a rule and every other cell is the
// answer's number (when the answers are given).
inline std::string puzzleProblem(const Grid& puzzle, const Grid* answers, int n) {
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const double v = puzzle[c][r];
      if (isBlank(v)) {
        if (blankRuleOf(v) == BlankRule::None) return "a blank without a rule";
      } else if (answers != nullptr && v != (*answers)[c][r]) {
        return "a shown number differs from its answer";
      }
    }
  }
  const testsupport::SolveResult result = testsupport::propagate(puzzle, n);
  if (!result.allSolved()) {
    return "unsolvable: " + std::to_string(result.blanks - result.solved) + " of " +
           std::to_string(result.blanks) + " blanks stuck";
  }
  return "";
}

}  // namespace velmora::test
