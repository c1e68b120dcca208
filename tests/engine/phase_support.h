// Helpers shared by the blank-phase tests: a counted random source, the
// engine's working fields as a list of numbers, and a finished square.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora::testing {

class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(std::uint64_t seed) : random_(seed) {}
  double draw() override {
    ++taken;
    return random_.draw();
  }
  std::uint64_t taken = 0;

 private:
  MersenneRandom random_;
};

// Every field that the blank phase reads or leaves changed, except the
// grids, with the entries of the search queue that the last search filled.
inline std::vector<double> phaseFields(const VelmoraState& s) {
  std::vector<double> v = {s.stepCount,      s.blanksLeft,     s.baseCol,       s.baseRow,     s.prevCol,
                           s.prevRow,        s.curCol,         s.curRow,        s.walkCol,     s.walkRow,
                           s.walkSteps,      s.walkSteps2,     s.ruleCode,      s.blankOk,     s.refCol,
                           s.refRow,         s.refRule,        s.lineBlankCount, s.bestBlankCount,
                           s.drawnRule,      s.shapeRuleApplied, s.queueTail,   s.queueHead,   s.queueScan,
                           s.queueIndex,     s.currentCol,     s.currentRow,    s.runState};
  for (int k = 1; k <= kRuleCount; ++k) {
    v.push_back(s.ruleFeasible[k]);
    v.push_back(s.ruleBlankCount[k]);
    v.push_back(s.ruleFailed[k]);
  }
  for (int k = 1; k <= s.queueTail && k < kQueueLength; ++k) {
    v.push_back(s.queueCol[k]);
    v.push_back(s.queueRow[k]);
    v.push_back(s.queueRule[k]);
  }
  return v;
}

inline const char* phaseFieldName(std::size_t i) {
  static const char* names[] = {"stepCount",   "blanksLeft", "baseCol",      "baseRow",        "prevCol",
                                "prevRow",     "curCol",     "curRow",       "walkCol",        "walkRow",
                                "walkSteps",   "walkSteps2", "ruleCode",     "blankOk",        "refCol",
                                "refRow",      "refRule",    "lineBlankCount", "bestBlankCount", "drawnRule",
                                "shapeRuleApplied", "queueTail", "queueHead", "queueScan",     "queueIndex",
                                "currentCol",  "currentRow", "runState"};
  if (i < std::size(names)) return names[i];
  if (i < std::size(names) + 3 * kRuleCount) {
    static const char* kinds[] = {"ruleFeasible", "ruleBlankCount", "ruleFailed"};
    return kinds[(i - std::size(names)) % 3];
  }
  return "queue entry";
}

// A description of the first difference between two field lists.
inline std::string firstDifference(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) {
      std::ostringstream out;
      out << phaseFieldName(i) << " #" << i << ": " << a[i] << " vs " << b[i];
      return out.str();
    }
  }
  if (a.size() != b.size()) {
    std::ostringstream out;
    out << "lengths " << a.size() << " vs " << b.size();
    return out.str();
  }
  return "";
}

struct PhaseSettings {
  int n = 5;
  double mainLines = 1;
  double allDiagonals = 0;
  double difficulty = DifficultyLevel::Challenging;
  double levels[4] = {0, 0, 0, 0};  // cross-diagonals, scattered, cross-lines, scattered
  double blanks = 100;
};

inline void applySettings(VelmoraState& e, const PhaseSettings& s) {
  e.squareSize = s.n;
  e.mainLinesProperty = s.mainLines;
  e.allDiagonalsProperty = s.allDiagonals;
  e.difficultyLevel = s.difficulty;
  e.crossDiagonalsProperty = s.levels[0];
  e.scatteredCrossDiagonalsProperty = s.levels[1];
  e.crossLinesProperty = s.levels[2];
  e.scatteredCrossLinesProperty = s.levels[3];
  e.blankCount = s.blanks;
  e.startNumber = 1;
  e.numberStep = 1;
}

inline std::string describe(const PhaseSettings& s, std::uint64_t seed) {
  std::ostringstream out;
  out << "n " << s.n << " lines " << s.mainLines << " diagonals " << s.allDiagonals << " difficulty "
      << s.difficulty << " shapes ";
  for (double l : s.levels) out << l;
  out << " blanks " << s.blanks << " seed " << seed;
  return out.str();
}

// Every combination of the line rules (at least one on) and difficulties,
// and at n = 5 of the four shape levels.
inline std::vector<PhaseSettings> allSettings(int n, double blanks) {
  std::vector<PhaseSettings> out;
  const double lineChoices[3][2] = {{1, 0}, {0, 1}, {1, 1}};
  const int shapeCombos = n == 5 ? 81 : 1;
  for (const auto& lines : lineChoices) {
    for (double difficulty : {DifficultyLevel::Easy, DifficultyLevel::Challenging}) {
      for (int combo = 0; combo < shapeCombos; ++combo) {
        PhaseSettings s;
        s.n = n;
        s.mainLines = lines[0];
        s.allDiagonals = lines[1];
        s.difficulty = difficulty;
        s.blanks = blanks;
        int c = combo;
        for (double& level : s.levels) {
          level = c % 3;
          c /= 3;
        }
        out.push_back(s);
      }
    }
  }
  return out;
}

}  // namespace velmora::testing
