// Helpers shared by the blank-phase tests: the settings of a phase, and the
// counted random source they draw from.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/counting_random.h"
#include "engine/engine.h"
#include "shared/run_settings.h"

namespace velmora::testing {

struct PhaseSettings {
  int n = 5;
  bool mainLines = true;
  bool allDiagonals = false;
  DifficultyLevel difficulty = DifficultyLevel::Challenging;
  // cross-diagonals, scattered, cross-lines, scattered
  PropertyLevel levels[4] = {PropertyLevel::Off, PropertyLevel::Off, PropertyLevel::Off, PropertyLevel::Off};
  double blanks = 100;
};

// The settings of a run with the phase's rules, on the progression 1, 2, 3, …
inline RunSettings runSettingsOf(const PhaseSettings& s) {
  RunSettings settings;
  settings.squareSize = s.n;
  settings.startNumber = 1;
  settings.numberStep = 1;
  settings.blankCount = s.blanks;
  settings.difficultyLevel = s.difficulty;
  settings.mainLinesProperty = s.mainLines;
  settings.allDiagonalsProperty = s.allDiagonals;
  settings.crossDiagonalsProperty = s.levels[0];
  settings.scatteredCrossDiagonalsProperty = s.levels[1];
  settings.crossLinesProperty = s.levels[2];
  settings.scatteredCrossLinesProperty = s.levels[3];
  return settings;
}

inline void applySettings(VelmoraEngine& e, const PhaseSettings& s) { e.useSettings(runSettingsOf(s)); }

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
