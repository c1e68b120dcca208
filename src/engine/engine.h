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
// - candidate: the cell that a pass tries to blank; the steps of the phase
//   take it as their argument.
// - rule table: what the candidate evaluation finds for a candidate, by rule
//   code (CandidateRules), and the failed flags that the random attempts
//   carry from one to the next.
// - search queue: the blanks a dependency test met, in order; the walk
//   follows each in turn.
//
// Only the grids and the results of the steps are seen from outside: the
// grids through answers() and puzzle(), and every write of the puzzle
// through setPuzzleCell. What a phase carries from pass to pass (its
// progress, the seed, the rule table's failed flags) and the construction's
// records are private members, grouped by the steps that share them. The
// runs use the whole square and the whole phase; the single steps, the
// placing of a square or puzzle of the caller's own (placeSquare,
// placePuzzle) and the read-only views of the seed, the failed flags and the
// last search queue are there so that each step can be checked on its own.
//
// Where the members live: the draws and the placing of grids in engine.cpp;
// the construction in construction.cpp; the lines and figures of the rules
// in rule_geometry.h; the dependency test in solvability.cpp, with its
// shorter search in dependency_levels.cpp and the blank index in
// blank_index.cpp; the blank phase (random attempt, scan) in
// blank_phase.cpp; the candidate evaluation, rule draw and seed line in
// candidate_rules.cpp; the five-cell shape rules in shape_rules.cpp.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/blank_index.h"
#include "shared/random.h"
#include "shared/random_start.h"
#include "shared/run_settings.h"
#include "shared/state.h"

namespace velmora {

// By rule code 1 … 24 (entry 0 unused).
using RuleFlags = std::array<bool, kRuleCount + 1>;

// What the candidate evaluation finds for one cell: the rules whose line or
// figure could solve it, the blanks each of them holds (stored only while it
// is not below the most found so far), and that most. The failed flags are
// the blank phase's, carried from one random attempt to the next: a rule is
// marked when it cannot solve an attempt's candidate or its dependency test
// refuses it, and all are cleared at every accepted cell.
struct CandidateRules {
  RuleFlags feasible{};
  std::array<int, kRuleCount + 1> blankCount{};
  RuleFlags failed{};
  int bestBlankCount = 0;
};

// The seed of a puzzle: its cell, and the rule whose line or figure is never
// blanked.
struct PuzzleSeed {
  int col = 0;
  int row = 0;
  BlankRule rule = BlankRule::None;
};

// The queue of the last dependency test: the blanks it met, in the order in
// which it met them, in entries 1 … tail. A free entry holds kFreeQueueEntry
// and the cell −1, −1.
struct SearchQueue {
  std::array<int, kQueueLength> col{};
  std::array<int, kQueueLength> row{};
  std::array<BlankRule, kQueueLength> rule{};
  int tail = 0;
  // Entries 1 … written may still hold the last search; the rest of
  // entries 1 … n² are free.
  int written = 0;
};

// How a blank phase ended: the blanks wanted were made, a scan found no cell
// left to blank, or a stop request came at an event point.
enum class BlankPhaseEnd : std::int8_t {
  CountMet,
  NoCellLeft,
  Stopped,
};
// Its name for messages and test output.
std::ostream& operator<<(std::ostream& os, BlankPhaseEnd end);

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

class VelmoraEngine {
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

  // --- the grids ---
  // The complete square built last, and its puzzle: blank cells hold the
  // mark of the rule that solves them, the others the square's number.
  const Grid& answers() const { return answerGrid_; }
  const Grid& puzzle() const { return puzzleGrid_; }
  // Every write of the puzzle goes through here (the blank phase's, and a
  // practice answer's), so that the blank index follows the grid.
  void setPuzzleCell(int col, int row, double value);
  // A square or a puzzle of the caller's own, put in place outside a blank
  // phase: a finished square as the construction leaves it (its puzzle not
  // begun), or a puzzle with the seed its phase fixed.
  void placeSquare(const Grid& square);
  void placePuzzle(const Grid& puzzle, PuzzleSeed seed = {});

  // --- construction of a complete square ---
  // startAccepted, when given, runs once the square's starting number is
  // chosen, before its cells are laid (practice shows its caption there);
  // when it returns false the construction ends there, as stopped. False
  // when a stop request or startAccepted ended it early; the caller then
  // ends its run without drawing anything.
  bool buildCompleteSquare(const std::function<bool()>& startAccepted = {});
  // The square's starting number, drawn when the random start is ticked;
  // squareStart() answers it from then on.
  double chooseRandomStartNumber();

  // --- blank phase ---
  // Turns the finished square into a puzzle and tells how it ended; a stop
  // request also leaves runState = RunState::Stop for the caller's loop.
  BlankPhaseEnd makePuzzleBlanks();
  // The blanks the phase made: every cell it accepted but the seed, which
  // keeps its number.
  int blanksMade() const { return progress_.acceptedCells - 1; }
  // The seed the last phase fixed (or the placed puzzle's).
  PuzzleSeed seed() const { return seed_; }
  // The failed flags of the rule table: the rules that failed since the
  // phase last accepted a cell (kept from one phase to the next but for the
  // lines, which every phase clears at its start).
  const RuleFlags& failedRules() const { return candidate_.failed; }
  // One first-fit scan over every cell from a random start: true when it
  // blanked a cell.
  bool scanForBlankCell();

  // The dependency tests: may the cell become a blank solved by the rule?
  // The scan's; and the random attempt's, which refuses a cell of the seed
  // line or figure first. Each leaves its search in searchQueue().
  bool blankSolvable(int col, int row, BlankRule rule);
  bool blankSolvableOffSeedLine(int col, int row, BlankRule rule);
  const SearchQueue& searchQueue() const { return queue_; }
  // Whether the seed's line or figure holds the cell.
  bool isOnSeedLine(int col, int row) const;

  // The candidate evaluation of a random attempt, from the failed flags it
  // finds; and one group of shape rules measured into a table (the group by
  // its first rule), as the evaluation measures it.
  CandidateRules evaluateCandidateRules(int col, int row, const RuleFlags& failedBefore = {});
  CandidateRules measureShapeRules(BlankRule group, int col, int row, CandidateRules rules);
  // The weighted rule draw among the evaluated rules.
  BlankRule drawBlankRule(const CandidateRules& rules);
  // The scan's first fit of one group of shape rules: the rule that blanked
  // the cell, or None.
  BlankRule fitShapeRule(BlankRule group, int col, int row);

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
  // --- construction ---
  void clearSquareGrid();
  void placeGeneratorOrigin();
  void layGeneratorLines();
  void fillFromGeneratorLines();
  void applyStartAndDistance();

  // The construction's records of its two generator lines (the digit each
  // step carries and the cell it reached), its step along them and then
  // over the cells it fills, the index into the first line's records, and
  // its cursor: all kept across the construction's event points.
  struct GeneratorPaths {
    static constexpr int kLength = 1001;
    std::array<int, kLength> value{};
    std::array<int, kLength> col{};
    std::array<int, kLength> row{};
    int step = 0;
    int index = 0;
    int curCol = 0;
    int curRow = 0;
    void clear(int n);
  };

  // --- blank phase ---
  bool tryRandomCell();
  void markBlank(int col, int row, BlankRule rule);
  // The level of the group of shape rules that begins with `group`.
  PropertyLevel shapeLevelOf(BlankRule group) const;
  // The candidate evaluation and its measures, into the table in place.
  void evaluateCandidate(int col, int row, CandidateRules& rules);
  void measureRuleLine(BlankRule rule, int col, int row, CandidateRules& rules);
  void measureShape(BlankRule first, PropertyLevel level, bool lastEndsWhenUnfit, int col, int row,
                    CandidateRules& rules);
  BlankRule firstFitShape(BlankRule first, PropertyLevel level, int col, int row);
  // The dependency walk shared by both tests; the random attempt's refuses
  // a cell of the seed line first.
  bool dependencyWalk(int candCol, int candRow, BlankRule candRule, bool seedLineFirst);

  // The phase's own count of the cells it has accepted (the seed, then
  // every blank), and of the random attempts since its last first-fit scan.
  struct PhaseProgress {
    int acceptedCells = 0;
    int attemptsSinceScan = 0;
  };

  Grid answerGrid_{};
  Grid puzzleGrid_{};
  GeneratorPaths paths_;
  PhaseProgress progress_;
  PuzzleSeed seed_;
  // The random attempt's table; its failed flags carry across attempts.
  CandidateRules candidate_;
  SearchQueue queue_;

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
  // Per cell: the search that queued it last.
  std::array<std::array<std::uint32_t, kGridBound>, kGridBound> queuedIn_{};
  std::uint32_t searchNumber_ = 0;

  MersenneRandom ownRandom_;
  RandomSource* random_ = &ownRandom_;
};

}  // namespace velmora
