// The window's shared fields: every piece of state that more than one group of
// procedures reads or writes. Procedures take no arguments; they talk through
// these fields, so a field here is part of the program's one data model.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Grids are indexed (column, row), both 0 … 103; only 1 … n is used.
inline constexpr int kGridBound = 104;
// The largest order a batch run accepts, and so the length of the search queue.
inline constexpr int kMaxOrder = 101;
inline constexpr int kQueueLength = kMaxOrder * kMaxOrder + 1;
inline constexpr int kPathLength = 1001;
inline constexpr int kRuleCount = 24;

using Grid = std::array<std::array<double, kGridBound>, kGridBound>;

// An unfilled cell of answerGrid while a square is built.
inline constexpr double emptyCell = 1e200;

// The value of a blank cell that rule k solves: 10^(199+k), exact as the
// compiler's correctly rounded literal.
inline constexpr std::array<double, kRuleCount + 1> kBlankMarks = {
    0.0,   1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209, 1e210, 1e211,
    1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223};

constexpr double blankMark(int rule) { return kBlankMarks.at(static_cast<std::size_t>(rule)); }

// A puzzle cell is blank from 1E+200 up; which rule solves it is read only by
// an exact match with one of the 24 marks.
constexpr bool isBlank(double cell) { return cell >= emptyCell; }

// 0 when the cell holds no exact blank mark.
constexpr int blankRuleOf(double cell) {
  for (std::size_t k = 1; k < kBlankMarks.size(); ++k) {
    if (cell == kBlankMarks[k]) return static_cast<int>(k);
  }
  return 0;
}

// The enumerations are namespaces of constants of the kind of the fields that
// hold them (numbers), so that `runState == RunState::Stop` compares like
// with like.

// The line or five-cell shape that solves a blank (codes 1 … 24).
namespace BlankRule {
inline constexpr double Row = 1;
inline constexpr double Column = 2;
inline constexpr double BrokenAntiDiagonal = 3;
inline constexpr double BrokenMainDiagonal = 4;
inline constexpr double CrossDiagonal = 5;            // 5 … 9
inline constexpr double ScatteredCrossDiagonal = 10;  // 10 … 14
inline constexpr double CrossLine = 15;               // 15 … 19
inline constexpr double ScatteredCrossLine = 20;      // 20 … 24
}  // namespace BlankRule

// The interrupt field through which handlers that run at event points talk to
// a running operation.
namespace RunState {
inline constexpr double Running = 0;
inline constexpr double Puzzle = 2;  // a puzzle is being blanked or waits for answers
inline constexpr double Stop = -1;
inline constexpr double NextSquare = -7;
}  // namespace RunState

namespace PrintMode {
inline constexpr double Completed = 0;  // "Print only completed Squares"
inline constexpr double Puzzles = 1;    // "Print only Puzzles"
inline constexpr double Both = 2;       // "Print both Puzzles and Answers"
}  // namespace PrintMode

namespace DifficultyLevel {
inline constexpr double Easy = 1;
inline constexpr double Challenging = 3;
}  // namespace DifficultyLevel

namespace PropertyLevel {
inline constexpr double Off = 0;
inline constexpr double OnlyMain = 1;  // the shape must lie inside the square
inline constexpr double All = 2;       // the shape may wrap around the edges
}  // namespace PropertyLevel

struct VelmoraState {
  // --- grids and lists ---
  Grid answerGrid{};
  Grid puzzleGrid{};
  std::array<double, kPathLength> pathValue{};
  std::array<double, kPathLength> pathCol{};
  std::array<double, kPathLength> pathRow{};
  std::array<double, kQueueLength> queueCol{};
  std::array<double, kQueueLength> queueRow{};
  std::array<std::int16_t, kQueueLength> queueRule{};
  std::array<double, kRuleCount + 1> ruleFeasible{};
  std::array<double, kRuleCount + 1> ruleBlankCount{};
  std::array<double, kRuleCount + 1> ruleFailed{};

  // --- settings read by the runs ---
  double squareSize = 0;
  double startNumber = 0;
  double numberStep = 0;
  double baseStartNumber = 0;
  // "Choose Random Starting Number" (Check1) and the number in Text7 are
  // controls; the engine reads them through hooks, see VelmoraEngine.
  double printTotal = 0;
  double blankCount = 0;
  double printMode = 0;
  double highlightAnswers = 0;
  double difficultyLevel = 0;
  double mainLinesProperty = 0;
  double allDiagonalsProperty = 0;
  double crossDiagonalsProperty = 0;
  double scatteredCrossDiagonalsProperty = 0;
  double crossLinesProperty = 0;
  double scatteredCrossLinesProperty = 0;

  // --- run control, layout and practice ---
  double runState = 0;
  double squaresDone = 0;
  double practiceActive = 0;
  double createWasDisabled = 0;
  double showAnswers = 0;
  double pageWidth = 0;
  double pageHeight = 0;
  double pageX = 0;
  double pageY = 0;
  double numberWidth = 0;
  std::int16_t numberDigits = 0;
  double cellWidth = 0;
  double tileCols = 0;
  double tileRows = 0;
  double pageBufCol = 0;
  double pageBufRow = 0;
  double drawX = 0;
  double drawY = 0;
  double currentCol = 0;
  double currentRow = 0;
  double correctCount = 0;
  double incorrectCount = 0;
  double blanksLeft = 0;

  // --- engine cursors and working fields ---
  double curCol = 0;
  double curRow = 0;
  double walkCol = 0;
  double walkRow = 0;
  double baseCol = 0;
  double baseRow = 0;
  double prevCol = 0;
  double prevRow = 0;
  double stepCount = 0;
  double walkSteps = 0;
  double walkSteps2 = 0;
  double ruleCode = 0;
  double blankOk = 0;
  double refCol = 0;
  double refRow = 0;
  double refRule = 0;
  double lineBlankCount = 0;
  double bestBlankCount = 0;
  double drawnRule = 0;
  double shapeRuleApplied = 0;
  double queueIndex = 0;
  double queueTail = 0;
  double queueScan = 0;
  double queueHead = 0;

  // --- fields of the construction ---
  double pathIndex = 0;
  double stepDir = 0;
  double stepDirPrev = 0;
  double randomDigit = 0;
  double breakSearchIndex = 0;

  // Fields that only one group of procedures uses are declared with that
  // group (engine, window, printing, practice), below or in its own class.
};

}  // namespace velmora
