// The blank phase written out step by step, as a reference for the engine:
// every dependency test resets the whole queue and walks every cell of every
// line it follows, every candidate evaluation walks every line, and the
// lines and figures are walked with a step table of its own. It keeps all
// its fields to itself and shares nothing with the engine but the cell
// values and the random source, so the two can be compared on what they
// produce: the puzzle, the blanks in the order they are made, the event
// points and the draws taken.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/phase_support.h"
#include "shared/random.h"
#include "shared/state.h"

namespace velmora::testing {

// A blank as the phase makes it: its cell and the rule that solves it.
struct MadeBlank {
  int col = 0;
  int row = 0;
  BlankRule rule = BlankRule::None;
  bool operator==(const MadeBlank&) const = default;
};

// The seed of a puzzle: the first accepted cell, which keeps its number, and
// the rule whose line or figure is never blanked.
struct Seed {
  int col = 0;
  int row = 0;
  BlankRule rule = BlankRule::None;
};

class LiteralEngine {
 public:
  LiteralEngine(const PhaseSettings& settings, RandomSource& random);

  // Runs once per pass of the phase, where the phase lets pending events
  // run; a stop request made there ends the phase.
  std::function<void()> onEventPoint;
  void requestStop() { stopRequested_ = true; }

  // The blank phase on a finished square: the puzzle starts as the square.
  void makePuzzleBlanks(const Grid& answers);

  const Grid& puzzle() const { return puzzleGrid_; }
  // Every accepted cell in order, the seed first (it keeps its number).
  const std::vector<MadeBlank>& accepted() const { return accepted_; }
  // The blanks of the puzzle, stepCount − 1 of the phase.
  int blanksMade() const { return stepCount_ - 1; }
  Seed seed() const { return {refCol_, refRow_, refRule_}; }

  // The two dependency tests on a puzzle of the test's own: the scan's, and
  // the random attempt's, which refuses a cell of the seed line first.
  void setPuzzle(const Grid& puzzle, Seed seed);
  bool testBlankSolvable(int col, int row, BlankRule rule);
  bool checkBlankDependencies(int col, int row, BlankRule rule);
  // Whether a cell lies on the seed line or figure.
  bool isOnSeedLine(int col, int row);
  // The queue as the last dependency test left it: column, row and code of
  // every entry up to the last one written.
  std::vector<std::array<int, 3>> queue() const;

 private:
  int randomIndex(int m);
  void stepAlongSeedFigure();
  void stepAlongRule();
  bool figureFits(BlankRule rule) const;
  void walk(bool seedLineFirst);
  void keepCount(std::size_t k);
  void measureRuleLine(BlankRule rule);
  bool placementHoldsOwnMark(BlankRule rule, bool countBlanks);
  void measureShape(BlankRule first, PropertyLevel level, bool lastEndsWhenUnfit);
  void evaluateCandidateRules();
  void drawBlankRule();
  void tryRandomCell();
  void firstFitShape(BlankRule first, PropertyLevel level);
  void scanForBlankCell();

  PhaseSettings settings_;
  RandomSource& random_;
  bool stopRequested_ = false;
  int n_ = 0;
  Grid answerGrid_{};
  Grid puzzleGrid_{};
  std::vector<int> queueCol_, queueRow_;
  std::vector<BlankRule> queueRule_;
  std::array<bool, kRuleCount + 1> ruleFeasible_{};
  std::array<int, kRuleCount + 1> ruleBlankCount_{};
  std::array<bool, kRuleCount + 1> ruleFailed_{};
  std::vector<MadeBlank> accepted_;
  int baseCol_ = 0, baseRow_ = 0, prevCol_ = 0, prevRow_ = 0, curCol_ = 0, curRow_ = 0;
  int heldCol_ = 0, heldRow_ = 0;
  int walkCol_ = 0, walkRow_ = 0, walkSteps_ = 0, walkSteps2_ = 0;
  int refCol_ = 0, refRow_ = 0;
  BlankRule refRule_ = BlankRule::None;
  BlankRule ruleCode_ = BlankRule::None;
  BlankRule drawnRule_ = BlankRule::None;
  bool blankOk_ = false;
  bool shapeRuleApplied_ = false;
  bool randomCellAccepted_ = false;
  bool scanFoundCell_ = false;
  int lineBlankCount_ = 0, bestBlankCount_ = 0;
  int queueTail_ = 0, queueHead_ = 0;
  int stepCount_ = 0, blanksLeft_ = 0;
};

}  // namespace velmora::testing
