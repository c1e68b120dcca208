// The batch run against a window of the test's own: no toolkit, only what
// the run asks of a window, recorded.
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/scripted_random.h"
#include "core/windowless_engine.h"
#include "main_page/figures.h"
#include "shared/progression.h"

namespace velmora {
namespace {

// Records what the run asks of it; sheets are kept as drawn. Its main page
// holds the settings of start-up, and its event points can act.
class RecordingWindow final : public BatchRunWindow, public testing::WindowlessHost {
 public:
  void letEventsRun() override {
    if (atEventPoint) atEventPoint();
  }
  void letPendingEventsRun() override { calls.push_back("events"); }
  void setCaption(const std::string& caption) override { captions.push_back(caption); }
  RunSettings readRunSettings() override {
    calls.push_back("inputs");
    return settings;
  }
  void readRunCounts(RunSettings& read) override {
    read.blankCount = blanks;
    read.printTotal = printTotal;
  }
  void showRunScreen() override { calls.push_back("run screen"); }
  void restoreTitleCaption() override {
    calls.push_back("title");
    drawing_.clearDrawing();
  }
  void showMainPageAfterRun() override { calls.push_back("main page"); }
  void maximiseWindow() override {}
  DrawingSurface& drawing() override { return drawing_; }
  PrintOutcome chooseRunPrinter(std::string* problem) override {
    ++printerChoices;
    if (ready == PrintOutcome::Failed) *problem = "no printer";
    return ready;
  }
  PrintOutcome printSheet(std::string* problem) override {
    if (static_cast<int>(sheets.size()) + 1 == failingSheet) {
      if (failing == PrintOutcome::Failed) *problem = "The printer went away.";
      return failing;
    }
    sheets.push_back(drawing_);
    return PrintOutcome::Done;
  }
  void tellUser(const std::string& text) override {
    calls.push_back("told");
    messages.push_back(text);
  }

  RunSettings settings{.squareSize = 5,
                       .startNumber = 1,
                       .numberStep = 1,
                       .printMode = PrintMode::Both,
                       .highlightAnswers = true,
                       .difficultyLevel = DifficultyLevel::Challenging,
                       .mainLinesProperty = true};
  std::function<void()> atEventPoint;
  double blanks = 100;
  double printTotal = 25;
  PrintOutcome ready = PrintOutcome::Done;
  int printerChoices = 0;
  int failingSheet = 0;  // 0: none
  // How the failing sheet ends: failed, or given up on a stop.
  PrintOutcome failing = PrintOutcome::Failed;
  std::vector<std::string> calls;
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  std::vector<Drawing> sheets;

 private:
  Drawing drawing_;
};

// The white areas of the squares of order n on a sheet.
int squaresOn(const Drawing& sheet, int n, int cellWidth) {
  int count = 0;
  for (const DrawnPrimitive& p : sheet.primitives()) {
    if (p.kind == DrawnPrimitive::Kind::Box && p.colour == DrawColour::White &&
        p.x2 - p.x1 == n * cellWidth && p.y2 - p.y1 == 18 * n) {
      ++count;
    }
  }
  return count;
}

class BatchRunLoop : public ::testing::Test {
 protected:
  void SetUp() override { engine->seedRandom(20261219); }

  RecordingWindow window;
  std::unique_ptr<VelmoraEngine> engine = std::make_unique<VelmoraEngine>(window);
  BatchRun run{*engine, window};
};

TEST_F(BatchRunLoop, PrintsAPageOfPuzzlesThenItsAnswersAndBringsTheMainPageBack) {
  run.run();
  ASSERT_EQ(window.sheets.size(), 2u);
  EXPECT_EQ(squaresOn(window.sheets[0], 5, 24), 25);
  EXPECT_EQ(squaresOn(window.sheets[1], 5, 24), 25);
  ASSERT_EQ(window.captions.size(), 25u);
  EXPECT_EQ(window.captions.front(),
            "Creating (5 by 5) Complete Magic Square(s): 25 out of 25 puzzles and answers left to print.");
  EXPECT_EQ(window.captions.back(),
            "Creating (5 by 5) Complete Magic Square(s): 1 out of 25 puzzles and answers left to print.");
  EXPECT_EQ(window.calls, (std::vector<std::string>{"inputs", "run screen", "events", "title", "main page"}));
  EXPECT_FALSE(run.active());
  EXPECT_EQ(run.squaresPrinted(), 25);
  EXPECT_EQ(window.runStateValue, RunState::Running);
  // Without random starts every square starts at the entered number.
  EXPECT_EQ(engine->squareStart(), 1);
  EXPECT_EQ(run.settings().printTotal, 25);
  EXPECT_EQ(engine->settings().printTotal, 25) << "the engine builds from the settings the run read";
  EXPECT_TRUE(window.messages.empty());
}

// Squares wider than the page but not taller: two of them fit a page, and
// each is printed tile by tile at the margin, its answer tiles right after
// its puzzle tiles, so that no square goes without its answers.
TEST_F(BatchRunLoop, EverySquareLargerThanThePageGetsItsAnswerTiles) {
  window.settings.squareSize = 13;
  window.settings.startNumber = 10000000;  // eight characters: cells of 64, 832 wide
  window.settings.numberStep = 1;
  window.printTotal = 2;
  run.run();
  EXPECT_EQ(run.squareLayout().cellWidth, 64);
  EXPECT_FALSE(run.squareLayout().fitsPage());
  ASSERT_EQ(window.sheets.size(), 8u);
  for (std::size_t k = 0; k < window.sheets.size(); ++k) {
    SCOPED_TRACE(k);
    std::vector<std::string> texts;
    for (const DrawnPrimitive& p : window.sheets[k].primitives()) {
      if (p.kind == DrawnPrimitive::Kind::Text) texts.push_back(p.text);
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), k % 2 == 0 ? "1,1" : "2,1");
    // The tile's white area starts at the margin.
    const auto area = std::find_if(window.sheets[k].primitives().begin(), window.sheets[k].primitives().end(),
                                   [](const DrawnPrimitive& p) {
                                     return p.kind == DrawnPrimitive::Kind::Box &&
                                            p.colour == DrawColour::White && p.x2 > p.x1;
                                   });
    ASSERT_NE(area, window.sheets[k].primitives().end());
    EXPECT_EQ(area->x1, 8);
    EXPECT_EQ(area->y1, 8);
  }
  // Sheets 3 and 4 (and 7 and 8) are the answers: all 169 numbers, each once.
  for (const std::size_t first : {std::size_t{2}, std::size_t{6}}) {
    std::set<std::string> numbers;
    for (const std::size_t k : {first, first + 1}) {
      const std::vector<DrawnPrimitive>& drawn = window.sheets[k].primitives();
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].kind == DrawnPrimitive::Kind::Text && drawn[i].text.find(',') == std::string::npos) {
          numbers.insert(drawn[i].text);
        }
      }
    }
    EXPECT_EQ(numbers.size(), 169u) << "the answers of square " << first / 4 + 1;
  }
}

// How many sheets a run sends, and that a sheet that fails is named by its
// number among them: the printer fails at the run's last sheet.
struct SheetCase {
  const char* name;
  int n;
  double printTotal;
  PrintMode mode;
  int sheets;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SheetsOfARun : public BatchRunLoop, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetsOfARun, AreCountedAndTheFailedOneIsNamed) {
  const SheetCase& c = GetParam();
  window.settings.squareSize = c.n;
  window.settings.printMode = c.mode;
  window.printTotal = c.printTotal;
  window.failingSheet = c.sheets;
  run.run();
  EXPECT_EQ(static_cast<int>(window.sheets.size()), c.sheets - 1);
  ASSERT_EQ(window.messages.size(), 1u);
  const std::string expected =
      "Sheet " + std::to_string(c.sheets) + " of " + std::to_string(c.sheets) +
      " could not be printed. The printer went away.\nThe rest of the run was stopped.";
  EXPECT_EQ(window.messages.front(), expected);
  EXPECT_EQ(window.calls.back(), "told") << "the run ends first, then the user is told";
  EXPECT_EQ(window.runStateValue, RunState::Stop);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, SheetsOfARun, ::testing::Values(
    SheetCase{"a_page_of_5_in_both_modes",        5,   25, PrintMode::Both,      2},
    SheetCase{"seven_puzzles_of_5",               5,   7,  PrintMode::Puzzles,   1},
    SheetCase{"a_page_of_7_in_both_modes",        7,   12, PrintMode::Both,      2},
    SheetCase{"one_square_of_31_finished",        31,  1,  PrintMode::Completed, 2},
    SheetCase{"one_square_of_37_in_both_modes",   37,  1,  PrintMode::Both,      8},
    SheetCase{"one_square_of_101_in_both_modes",  101, 1,  PrintMode::Both,      48}),
    test::CaseName());
// clang-format on

// The count box takes any number; the sheets of such a run are more than
// an int holds, and the message still names them.
TEST_F(BatchRunLoop, ARefusedSheetOfAVastRunNamesTheSheetsOfTheRun) {
  window.printTotal = 1e20;
  window.failingSheet = 1;
  run.run();
  EXPECT_TRUE(window.sheets.empty());
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(
      window.messages.front(),
      "Sheet 1 of 8E+18 could not be printed. The printer went away.\nThe rest of the run was stopped.");
}

// A stop while a sheet waits for the print system gives that sheet up: the
// run ends as any stopped run, with nothing to tell, and sends nothing more.
// All sheets of the run go to the one printer chosen at its start.
TEST_F(BatchRunLoop, ASheetGivenUpOnAStopEndsTheRunWithoutAMessage) {
  window.settings.squareSize = 101;
  window.printTotal = 1;
  window.failingSheet = 4;
  window.failing = PrintOutcome::Stopped;
  run.run();
  EXPECT_EQ(window.sheets.size(), 3u);
  EXPECT_EQ(window.printerChoices, 1);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(window.runStateValue, RunState::Stop);
  EXPECT_EQ(window.calls.back(), "main page");
}

TEST_F(BatchRunLoop, AStopAtTheEventPointAfterASheetSendsNoFurtherSheet) {
  window.settings.squareSize = 101;
  window.printTotal = 1;
  window.atEventPoint = [this] {
    if (window.sheets.size() == 3) window.runStateValue = RunState::Stop;
  };
  run.run();
  EXPECT_EQ(window.sheets.size(), 3u);
  EXPECT_EQ(window.calls.back(), "main page");
  EXPECT_TRUE(window.messages.empty());
}

// A run that cannot print builds no square, ends, and then says why.
struct RefusalCase {
  const char* name;
  PrintOutcome printerChoice;
  double start;
  double distance;
  double printTotal;
  const char* told;  // empty: nothing
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedRun : public BatchRunLoop, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedRun, BuildsNoSquareAndTellsWhyOnceItHasEnded) {
  const RefusalCase& c = GetParam();
  window.ready = c.printerChoice;
  window.settings.startNumber = c.start;
  window.settings.numberStep = c.distance;
  window.printTotal = c.printTotal;
  run.run();
  EXPECT_TRUE(window.sheets.empty());
  EXPECT_EQ(engine->answers()[1][1], 0) << "a square was built";
  std::vector<std::string> calls = {"inputs", "run screen", "events", "title", "main page"};
  if (*c.told != '\0') calls.push_back("told");
  EXPECT_EQ(window.calls, calls);
  EXPECT_EQ(window.messages, *c.told != '\0' ? std::vector<std::string>{c.told} : std::vector<std::string>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedRun, ::testing::Values(
    RefusalCase{"no_printer",                          PrintOutcome::Failed,  1,         1,    25,  "no printer"},
    RefusalCase{"stopped_while_the_printer_is_chosen", PrintOutcome::Stopped, 1,         1,    25,  ""},
    RefusalCase{"numbers_too_large_to_draw",           PrintOutcome::Done,    2e200,     1,    25,  kNumbersTooLarge},
    RefusalCase{"a_count_below_one",                   PrintOutcome::Done,    1,         1,    0.5, ""},
    // Every number would read "1E+16"; three texts for 25 numbers; "-1E+20" 25 times.
    RefusalCase{"sixteen_digit_start_in_steps_of_one", PrintOutcome::Done,    1e16,      1,    25,  kNumbersAlike},
    RefusalCase{"nine_digit_start_in_tiny_steps",      PrintOutcome::Done,    123456789, 1e-7, 25,  kNumbersAlike},
    RefusalCase{"huge_negative_start",                 PrintOutcome::Done,    -1e20,     1,    25,  kNumbersAlike}),
    test::CaseName());
// clang-format on

// Numbers that differ in their last shown digit are told apart: the run
// prints, and the answer sheet shows every number of the square once.
struct DistinctCase {
  const char* name;
  double start;
  double distance;
};

void PrintTo(const DistinctCase& c, std::ostream* os) { *os << c.name; }

class NumbersToldApart : public BatchRunLoop, public ::testing::WithParamInterface<DistinctCase> {};

TEST_P(NumbersToldApart, ArePrinted) {
  window.settings.startNumber = GetParam().start;
  window.settings.numberStep = GetParam().distance;
  window.printTotal = 1;
  run.run();
  EXPECT_TRUE(window.messages.empty());
  ASSERT_EQ(window.sheets.size(), 2u);
  std::set<std::string> texts;
  for (const DrawnPrimitive& p : window.sheets[1].primitives()) {
    if (p.kind == DrawnPrimitive::Kind::Text) texts.insert(p.text);
  }
  EXPECT_EQ(texts.size(), 25u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, NumbersToldApart, ::testing::Values(
    DistinctCase{"fifteen_digit_numbers_in_steps_of_one",     9e14, 1},
    DistinctCase{"thousand_in_steps_of_the_last_shown_digit", 1000, 1e-11}),
    test::CaseName());
// clang-format on

// Random starts move the numbers by whole steps: a run is refused when the
// lowest or the highest start it can draw would give numbers written alike,
// and a square whose own start would is refused before any of it is laid.
class RandomStartsOfNumbersAlike : public BatchRunLoop {
 protected:
  void SetUp() override {
    BatchRunLoop::SetUp();
    window.randomStartTickedValue = true;
    window.printTotal = 1;
  }
};

TEST_F(RandomStartsOfNumbersAlike, AreRefusedBeforeAnyStartIsDrawn) {
  // 0.5 in steps of 5E-13 shows every number; from 100 up the last shown
  // digit is worth 1E-12, and the starts reach 999.5.
  window.settings.startNumber = 0.5;
  window.settings.numberStep = 5e-13;
  window.randomStartCountTextValue = "1000";
  ScriptedRandom draws({0.0, 0.0});
  engine->setRandomSource(&draws);
  run.run();
  EXPECT_EQ(draws.taken(), 0u);
  EXPECT_TRUE(window.sheets.empty());
  EXPECT_EQ(window.messages, std::vector<std::string>{kNumbersAlike});
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"inputs", "run screen", "events", "title", "main page", "told"}));
}

TEST_F(RandomStartsOfNumbersAlike, EndTheRunAtTheSquareWhoseStartGivesThem) {
  // The lowest and the highest start, 1.000000000005 and 1100.000000000005,
  // tell their numbers apart; from 1000.000000000005 to 1023.000000000005
  // the numbers' rounding errors make two of them read alike.
  window.settings.startNumber = 1.000000000005;
  window.settings.numberStep = 1e-11;
  window.randomStartCountTextValue = "1100";
  ScriptedRandom draws({0.5, 999.5 / 1100});
  engine->setRandomSource(&draws);
  run.run();
  EXPECT_EQ(draws.taken(), 2u) << "the start's two draws, and none for laying the square";
  EXPECT_EQ(engine->answers()[1][1], 0) << "a square was laid";
  EXPECT_TRUE(window.sheets.empty());
  EXPECT_EQ(window.messages, std::vector<std::string>{kNumbersAlike});
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"inputs", "run screen", "events", "title", "main page", "told"}));
  EXPECT_EQ(engine->squareStart(), 1.000000000005 + 999) << "the refused square's own start";
  EXPECT_EQ(engine->settings().startNumber, 1.000000000005) << "the entered start stays the run's";
  EXPECT_EQ(run.settings().startNumber, 1.000000000005);
}

struct CaptionCase {
  const char* name;
  PrintMode printMode;
  int squaresPrinted;
  double printTotal;
  const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class ProgressCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ProgressCaption, CountsTheSquaresStillToPrint) {
  const RunSettings settings{
      .squareSize = 5, .printTotal = GetParam().printTotal, .printMode = GetParam().printMode};
  EXPECT_EQ(progressCaption(settings, GetParam().squaresPrinted), GetParam().caption);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, ProgressCaption, ::testing::Values(
    CaptionCase{"puzzles_and_answers_none_printed", PrintMode::Both, 0, 25, "Creating (5 by 5) Complete Magic Square(s): 25 out of 25 puzzles and answers left to print."},
    CaptionCase{"puzzles_and_answers_one_left", PrintMode::Both, 24, 25, "Creating (5 by 5) Complete Magic Square(s): 1 out of 25 puzzles and answers left to print."},
    CaptionCase{"puzzles_only", PrintMode::Puzzles, 0, 7, "Creating (5 by 5) Complete Magic Square(s): 7 out of 7 puzzles left to print."},
    CaptionCase{"completed_squares_three_printed", PrintMode::Completed, 3, 7, "Creating (5 by 5) Complete Magic Square(s): 4 out of 7 squares left to print."}),
    test::CaseName());
// clang-format on

}  // namespace
}  // namespace velmora
