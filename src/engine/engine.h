// The square engine: construction of complete squares and the blank phase.
// A run hands it its settings once (useSettings); what it needs of whatever
// runs it comes through its host (EngineHost), which the window implements
// and tests replace.
//
// The words of the engine:
// - rank: the place 1 … n² of a cell's number in the progression; a square is
//   built in ranks and then turned into numbers (start + distance·(rank − 1)).
// - generator lines: the two knight-step lines through a random origin that
//   carry the two base-n digits of every rank; every other cell combines one
//   digit of each.
// - blank mark: the value 10^(199 + k) of a blank cell that rule k solves; a
//   cell is blank from 1E+200 up.
// - rule: the line (row, column, broken diagonal) or five-cell figure (X or
//   plus, arms one or two cells long, 5 × 5 squares only) through which a
//   blank can be worked out, by its code 1 … 24.
// - carrier: the cell that bears a rule's code; its line or figure is walked
//   from it.
// - seed: the first cell the blank phase accepts. It keeps its number, and no
//   cell of its rule's line or figure is ever blanked.
// - pass: one step of the blank phase, a random attempt (a random cell and a
//   drawn rule) or, after every n² of them, a first-fit scan of every cell.
// - ticket: one value of the rule draw: one per line, two per group of
//   shapes; a shape group's ticket is followed by the draw of its placement.
// - dependency test: may the candidate become blank without a chain of
//   blanks, each solved through another's line or figure, leading back to it.
// - event point: a call of letEventsRun, where pending window events may run
//   (a stop request among them); once per generator step and per filled cell
//   while a square is built, once per pass of the blank phase.
//
// Where the members live: the draws in engine.cpp; the construction in
// construction.cpp; the lines and figures of the rules in rule_geometry.h;
// the dependency test in solvability.cpp, with its shorter search in
// dependency_levels.cpp and the blank index in blank_index.cpp; the blank
// phase in blank_phase.cpp; the candidate evaluation and rule draw in
// candidate_rules.cpp; the five-cell shape rules in shape_rules.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/blank_index.h"
#include "shared/random.h"
#include "shared/random_start.h"
#include "shared/run_settings.h"
#include "shared/state.h"

namespace velmora {

// The square and puzzle grids, and the working fields of the blank phase.
struct VelmoraState {
  // --- grids and lists ---
  Grid answerGrid{};
  Grid puzzleGrid{};
  std::array<int, kQueueLength> queueCol{};
  std::array<int, kQueueLength> queueRow{};
  std::array<BlankRule, kQueueLength> queueRule{};
  // By rule code 1 … 24, for the candidate cell being evaluated.
  std::array<bool, kRuleCount + 1> ruleFeasible{};
  std::array<int, kRuleCount + 1> ruleBlankCount{};
  std::array<bool, kRuleCount + 1> ruleFailed{};

  // --- engine cursors and working fields ---
  int baseCol = 0;
  int baseRow = 0;
  int prevCol = 0;
  int prevRow = 0;
  // The blank phase: the cells it has accepted (the seed, then every blank),
  // and the random attempts since its last first-fit scan.
  int acceptedCells = 0;
  int attemptsSinceScan = 0;
  BlankRule ruleCode = BlankRule::None;
  bool blankOk = false;
  int refCol = 0;
  int refRow = 0;
  BlankRule refRule = BlankRule::None;
  int lineBlankCount = 0;
  int bestBlankCount = 0;
  BlankRule drawnRule = BlankRule::None;
  bool shapeRuleApplied = false;
  int queueTail = 0;
};

// What the engine needs of whatever runs it (the window; in tests and
// benchmarks a stand-in): its event points, the run state that handlers at
// an event point change, and the random-start boxes, which stay live while
// a run goes on and are read at every square.
class EngineHost {
 public:
  virtual ~EngineHost() = default;
  // An event point: pending window events may run here; callers test the
  // run state right after.
  virtual void letEventsRun() = 0;
  virtual RunState& runState() = 0;
  // "Choose Random Starting Number" and the text of "Allow how many random
  // starting numbers?", as they stand now.
  virtual RandomStartInputs randomStartInputs() const = 0;
};

class VelmoraEngine : public VelmoraState {
 public:
  explicit VelmoraEngine(EngineHost& host);
  ~VelmoraEngine();
  VelmoraEngine(const VelmoraEngine&) = delete;
  VelmoraEngine& operator=(const VelmoraEngine&) = delete;

  // The settings of the run, handed over when it starts; every square and
  // puzzle is built from them until the next run hands over its own.
  void useSettings(const RunSettings& settings);
  const RunSettings& settings() const { return settings_; }
  // The starting number of the square built last: the entered one, or the
  // square's own random start.
  double squareStart() const { return squareStart_; }

  // --- random draws ---
  // The one generator; the engine owns a Mersenne twister unless a caller
  // puts another source in its place (not owned).
  void setRandomSource(RandomSource* source);
  void seedRandom(std::uint64_t seed);
  double randomDraw();
  // A random index 1 … m: the whole part of draw × m, plus 1.
  int randomIndex(int m);

  // --- construction of a complete square ---
  // startAccepted, when given, runs once the square's starting number is
  // chosen, before its cells are laid (practice shows its caption there);
  // when it returns false the construction ends there, as stopped. False
  // when a stop request or startAccepted ended it early; the caller then
  // ends its run without drawing anything.
  bool buildCompleteSquare(const std::function<bool()>& startAccepted = {});
  void chooseRandomStartNumber();
  void clearSquareGrid();
  void clearPathRecords();
  void placeGeneratorOrigin();
  void layGeneratorLines();
  void fillFromGeneratorLines();
  void applyStartAndDistance();

  // --- blank phase (rule lines, solvability test, candidates, shapes) ---
  // The solvability test: may the candidate baseCol, baseRow become a blank
  // solved by rule ruleCode? Answer in blankOk.
  void testBlankSolvable();

  // The blank phase: turns the finished square into a puzzle. A stop request
  // ends it with runState = RunState::Stop; the caller tests that.
  void makePuzzleBlanks();
  // The blanks the phase made: every cell it accepted but the seed, which
  // keeps its number.
  int blanksMade() const { return acceptedCells - 1; }
  // One random attempt; randomCellAccepted tells whether it made a blank.
  void tryRandomCell();
  bool randomCellAccepted = false;
  // One first-fit scan over every cell; scanFoundCell tells whether it did.
  void scanForBlankCell();
  bool scanFoundCell = false;
  // The candidate becomes blank, solved by the rule.
  void markBlank(BlankRule rule);

  // The level of the group of shape rules that begins with `group`.
  PropertyLevel shapeLevelOf(BlankRule group) const;

  // Candidate evaluation and rule draw of a random attempt.
  void evaluateCandidateRules();
  void measureRuleLine(BlankRule rule);
  void drawBlankRule();
  bool isOnSeedLine(int col, int row) const;
  void checkBlankDependencies();

  // First-fit shape rules of the scan (each marks the candidate itself).
  void fitCrossDiagonal();
  void fitScatteredCrossDiagonal();
  void fitCrossLine();
  void fitScatteredCrossLine();
  // Evaluate-all shape rules of the candidate evaluation.
  void measureCrossDiagonals();
  void measureScatteredCrossDiagonals();
  void measureCrossLines();
  void measureScatteredCrossLines();

  // Every write of puzzleGrid goes through here (the blank phase's, and a
  // practice answer's), so that the blank index follows the grid.
  void setPuzzleCell(int col, int row, double value);
  // While a session is open the index is trusted, so that several steps
  // share one reading of the grid; a procedure called on its own, outside a
  // blank phase, opens one and so reads the grid afresh.
  class IndexSession {
   public:
    explicit IndexSession(VelmoraEngine& engine);
    ~IndexSession();
    IndexSession(const IndexSession&) = delete;
    IndexSession& operator=(const IndexSession&) = delete;

   private:
    VelmoraEngine& engine_;
    bool opened_;
  };

 private:
  // The dependency walk shared by testBlankSolvable and checkBlankDependencies;
  // the random attempt's test refuses a cell of the seed line first.
  void dependencyWalk(bool seedLineFirst);
  void firstFitShape(BlankRule first, PropertyLevel level);
  void measureShape(BlankRule first, PropertyLevel level, bool lastEndsWhenUnfit);

  // The construction's records of its two generator lines (the digit each
  // step carries and the cell it reached), its step along them and then
  // over the cells it fills, the index into the first line's records, and
  // its cursor: all kept across the construction's event points.
  static constexpr int kPathLength = 1001;
  std::array<int, kPathLength> pathValue_{};
  std::array<int, kPathLength> pathCol_{};
  std::array<int, kPathLength> pathRow_{};
  int generatorStep_ = 0;
  int pathIndex_ = 0;
  int curCol_ = 0;
  int curRow_ = 0;

  EngineHost& host_;
  RunSettings settings_;
  double squareStart_ = 0;
  // The width of the run's first and last number, which bounds its random
  // starts.
  int startDigits_ = 0;

  BlankIndex blankIndex_;
  bool blankIndexLive_ = false;

  // Dependency levels, kept while a phase builds its puzzle from a square
  // without blanks: every blank stands higher than each blank of its own
  // line or figure, so a chain of dependencies only ever descends. A test
  // that would be rejected is then found by following only blanks that stand
  // above the lowest blank whose line holds the candidate.
  void raiseLevels(int col, int row, bool wasBlank);
  // The other blanks of a rule's line or figure through a cell.
  int blanksOfRule(BlankRule rule, int col, int row, CellRef* out) const;
  // The blanks whose own line or figure holds a cell.
  int blanksHolding(int col, int row, CellRef* out) const;
  // A rejection found through the levels; false when the test must run in
  // full (it will accept).
  bool rejectThroughLevels(int candCol, int candRow, BlankRule rule, int& tail);
  std::array<std::array<std::int32_t, kGridBound>, kGridBound> level_{};
  std::array<std::array<std::uint32_t, kGridBound>, kGridBound> holdsCandidate_{};
  std::array<std::array<std::uint32_t, kGridBound>, kGridBound> stacked_{};
  std::array<CellRef, kQueueLength> levelWork_{};
  std::uint32_t levelStamp_ = 0;
  bool levelsValid_ = false;
  // While blanks are only ever added, a chain found once stays: a candidate
  // rejected for a rule stays rejected. Per cell, the rules rejected since
  // the last change that took a dependency away.
  std::array<std::array<std::uint32_t, kGridBound>, kGridBound> rejectedRules_{};
  std::array<std::array<std::uint32_t, kGridBound>, kGridBound> rejectedEpoch_{};
  std::uint32_t rejectionEpoch_ = 1;
  void forgetRejections();
  int blanksNow_ = 0;
  int figureBlanksNow_ = 0;
  // Queue entries above this one may still hold an earlier search.
  int queueWritten_ = 0;
  // Per cell: the search that queued it last, and where.
  std::array<std::array<std::uint32_t, kGridBound>, kGridBound> queuedIn_{};
  std::array<std::array<std::int16_t, kGridBound>, kGridBound> queuedAt_{};
  std::uint32_t searchNumber_ = 0;

  MersenneRandom ownRandom_;
  RandomSource* random_ = &ownRandom_;
};

}  // namespace velmora
