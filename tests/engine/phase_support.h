// Helpers shared by the blank-phase tests: a counted random source, the
// engine's working fields as a list of numbers, and a finished square.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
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

// A field as a number, whatever its type, for lists of fields.
template <typename T>
double asNumber(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return static_cast<double>(value);
  }
}

// Every field that the blank phase reads or leaves changed, except the
// grids. The search fields (queue positions and entries, the rule of the
// last carrier) follow, but only after an accepted test:
// after a rejection they describe the engine's own, shorter search.
inline std::vector<double> phaseFields(const VelmoraState& s) {
  std::vector<double> v = {asNumber(s.stepCount),        asNumber(s.blanksLeft),     asNumber(s.baseCol),
                           asNumber(s.baseRow),          asNumber(s.prevCol),        asNumber(s.prevRow),
                           asNumber(s.curCol),           asNumber(s.curRow),         asNumber(s.walkCol),
                           asNumber(s.walkRow),          asNumber(s.walkSteps),      asNumber(s.blankOk),
                           asNumber(s.refCol),           asNumber(s.refRow),         asNumber(s.refRule),
                           asNumber(s.lineBlankCount),   asNumber(s.bestBlankCount), asNumber(s.drawnRule),
                           asNumber(s.shapeRuleApplied), asNumber(s.queueIndex),     asNumber(s.currentCol),
                           asNumber(s.currentRow),       asNumber(s.runState)};
  for (int k = 1; k <= kRuleCount; ++k) {
    v.push_back(asNumber(s.ruleFeasible[k]));
    v.push_back(asNumber(s.ruleBlankCount[k]));
    v.push_back(asNumber(s.ruleFailed[k]));
  }
  if (!s.blankOk) return v;
  // queueScan and walkSteps2 are left out: a test that looks nothing up, or
  // the test of a scan, keeps the value of whatever search came before.
  for (double d : {asNumber(s.queueTail), asNumber(s.queueHead), asNumber(s.ruleCode)}) v.push_back(d);
  for (int k = 1; k <= s.queueTail && k < kQueueLength; ++k) {
    v.push_back(asNumber(s.queueCol[k]));
    v.push_back(asNumber(s.queueRow[k]));
    v.push_back(asNumber(s.queueRule[k]));
  }
  return v;
}

inline const char* phaseFieldName(std::size_t i) {
  static const char* names[] = {
      "stepCount",        "blanksLeft", "baseCol",    "baseRow",        "prevCol",        "prevRow",
      "curCol",           "curRow",     "walkCol",    "walkRow",        "walkSteps",      "blankOk",
      "refCol",           "refRow",     "refRule",    "lineBlankCount", "bestBlankCount", "drawnRule",
      "shapeRuleApplied", "queueIndex", "currentCol", "currentRow",     "runState"};
  const std::size_t fixed = std::size(names);
  if (i < fixed) return names[i];
  if (i < fixed + 3 * kRuleCount) {
    static const char* kinds[] = {"ruleFeasible", "ruleBlankCount", "ruleFailed"};
    return kinds[(i - fixed) % 3];
  }
  static const char* search[] = {"queueTail", "queueHead", "ruleCode"};
  if (i < fixed + 3 * kRuleCount + 3) return search[i - fixed - 3 * kRuleCount];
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
  bool mainLines = true;
  bool allDiagonals = false;
  DifficultyLevel difficulty = DifficultyLevel::Challenging;
  // cross-diagonals, scattered, cross-lines, scattered
  PropertyLevel levels[4] = {PropertyLevel::Off, PropertyLevel::Off, PropertyLevel::Off, PropertyLevel::Off};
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
  for (PropertyLevel l : s.levels) out << static_cast<int>(l);
  out << " blanks " << s.blanks << " seed " << seed;
  return out.str();
}

// Every combination of the line rules (at least one on) and difficulties,
// and at n = 5 of the four shape levels.
inline std::vector<PhaseSettings> allSettings(int n, double blanks) {
  std::vector<PhaseSettings> out;
  const bool lineChoices[3][2] = {{true, false}, {false, true}, {true, true}};
  const int shapeCombos = n == 5 ? 81 : 1;
  for (const auto& lines : lineChoices) {
    for (DifficultyLevel difficulty : {DifficultyLevel::Easy, DifficultyLevel::Challenging}) {
      for (int combo = 0; combo < shapeCombos; ++combo) {
        PhaseSettings s;
        s.n = n;
        s.mainLines = lines[0];
        s.allDiagonals = lines[1];
        s.difficulty = difficulty;
        s.blanks = blanks;
        int c = combo;
        for (PropertyLevel& level : s.levels) {
          level = static_cast<PropertyLevel>(c % 3);
          c /= 3;
        }
        out.push_back(s);
      }
    }
  }
  return out;
}

}  // namespace velmora::testing
