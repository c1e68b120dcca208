// The practice run against a window of the test's own: no toolkit; the
// user's part is played at every turn of the wait for answers.
#include "practice/practice_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/scripted_random.h"
#include "core/windowless_engine.h"
#include "main_page/figures.h"
#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora {
namespace {

// The window of a practice run: its main page holds the settings of
// start-up, and the user plays at every turn of the wait for answers.
class PlayedWindow final : public PracticeWindow, public testing::WindowlessHost {
 public:
  void letPendingEventsRun() override { calls.push_back("events"); }
  void waitForEvents(bool) override {
    // A run that never ends its wait fails the test rather than holding it.
    if (++turns > 1000) {
      ADD_FAILURE() << "the wait went on for " << turns << " turns";
      runStateValue = RunState::Stop;
      return;
    }
    if (onTurn) onTurn();
  }
  void setCaption(const std::string& text) override { captions.push_back(text); }
  RunSettings readRunSettings() override {
    calls.push_back("inputs");
    return settings;
  }
  void readRunCounts(RunSettings& read) override {
    read.blankCount = 100;
    read.printTotal = 25;
  }
  void keepMainPage() override { calls.push_back("keep main page"); }
  void showPracticeScreen() override { calls.push_back("practice screen"); }
  void restoreTitleCaption() override {
    calls.push_back("title");
    captions.push_back("Velmora");
  }
  void showMainPageAfterPractice() override { calls.push_back("main page"); }
  void maximiseWindow() override {}
  void refreshWindow() override {}
  DrawingSurface& drawing() override { return drawing_; }
  void tellUser(const std::string& text) override { messages.push_back(text); }
  void sizeAnswerBox(int width, int height, int maxChars) override {
    boxWidth = width;
    boxHeight = height;
    boxMaxChars = maxChars;
  }
  void setAnswerBoxMaxChars(int maxChars) override { boxMaxChars = maxChars; }
  void openAnswerBox(int x, int y) override {
    boxOpen = true;
    boxX = x;
    boxY = y;
    boxText.clear();
  }
  void closeAnswerBox() override { boxOpen = false; }
  std::string answerBoxText() const override { return boxText; }
  void clearAnswerBox() override { boxText.clear(); }

  RunSettings settings{.squareSize = 5,
                       .startNumber = 1,
                       .numberStep = 1,
                       .printMode = PrintMode::Both,
                       .difficultyLevel = DifficultyLevel::Challenging,
                       .mainLinesProperty = true};
  std::function<void()> onTurn;
  int turns = 0;
  std::vector<std::string> calls;
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  bool boxOpen = false;
  int boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0, boxMaxChars = 0;
  std::string boxText;
  Drawing drawing_;
};

class PracticeLoop : public ::testing::Test {
 protected:
  // Clicks the middle of the first blank cell and types its answer with
  // Enter; false when the board has no blank left.
  bool answerOneBlank() {
    for (int row = 1; row <= 5; ++row) {
      for (int col = 1; col <= 5; ++col) {
        if (!isBlank(engine->puzzle()[col][row])) continue;
        practice.boardPressed(8 + 24 * (col - 1) + 12, 8 + 18 * (row - 1) + 9);
        EXPECT_TRUE(window.boxOpen);
        EXPECT_EQ(window.boxX, 8 + 24 * (col - 1));
        EXPECT_EQ(window.boxY, 8 + 18 * (row - 1));
        window.boxText = numberText(engine->answers()[col][row]);
        practice.answerEntered();
        EXPECT_FALSE(window.boxOpen) << "a right answer closes the box";
        EXPECT_EQ(engine->puzzle()[col][row], engine->answers()[col][row]);
        return true;
      }
    }
    return false;
  }

  void SetUp() override { engine->seedRandom(20261219); }

  PlayedWindow window;
  std::unique_ptr<VelmoraEngine> engine = std::make_unique<VelmoraEngine>(window);
  PracticeRun practice{*engine, window};
};

TEST_F(PracticeLoop, AnsweringEveryBlankSolvesTheSquareAndTheNextOneIsBuilt) {
  int blanks = 0;
  window.onTurn = [&] {
    if (practice.squaresSolved() == 1) {
      practice.quitPlayingChosen();
    } else if (answerOneBlank()) {
      ++blanks;
    }
  };
  practice.run();
  EXPECT_GT(blanks, 0);
  EXPECT_EQ(practice.correctCount(), blanks);
  EXPECT_EQ(practice.incorrectCount(), 0);
  EXPECT_EQ(practice.squaresSolved(), 1);
  EXPECT_EQ(std::count(window.captions.begin(), window.captions.end(), practice.creatingCaption()), 2)
      << "the solved square and the next one";
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"inputs", "practice screen", "events", "title", "main page"}));
  EXPECT_EQ(practice.settings().printMode, PrintMode::Both) << "practice keeps the menu's print mode";
  EXPECT_EQ(engine->settings().printMode, PrintMode::Both);
  EXPECT_FALSE(practice.active());
  EXPECT_EQ(window.boxWidth, 25);
  EXPECT_EQ(window.boxHeight, 18);
}

TEST_F(PracticeLoop, NewSquareDropsTheSquareUncounted) {
  int waits = 0;
  window.onTurn = [&] {
    ++waits;
    if (waits == 1) answerOneBlank();
    if (waits == 2) practice.newSquareChosen();
    if (waits == 3) practice.quitPlayingChosen();
  };
  practice.run();
  EXPECT_EQ(practice.squaresSolved(), 0);
  EXPECT_EQ(practice.correctCount(), 1);
  EXPECT_EQ(std::count(window.captions.begin(), window.captions.end(), practice.creatingCaption()), 2);
}

TEST_F(PracticeLoop, ClicksBesideTheBoardOrOnAFilledCellOpenNoBox) {
  window.onTurn = [&] {
    practice.boardPressed(300, 200);
    EXPECT_FALSE(window.boxOpen);
    for (int row = 1; row <= 5; ++row) {
      for (int col = 1; col <= 5; ++col) {
        if (isBlank(engine->puzzle()[col][row])) continue;
        practice.boardPressed(8 + 24 * (col - 1) + 1, 8 + 18 * (row - 1) + 1);
        EXPECT_FALSE(window.boxOpen) << col << "," << row;
      }
    }
    practice.quitPlayingChosen();
  };
  practice.run();
}

// Practice starts only when its board is one block on the page and its
// numbers can be drawn; otherwise the main page stays.
struct RefusalCase {
  const char* name;
  int n;
  double start;
  double distance;
  const char* told;  // nullptr: nothing
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedPractice : public PracticeLoop, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPractice, KeepsTheMainPage) {
  window.settings.squareSize = GetParam().n;
  window.settings.startNumber = GetParam().start;
  window.settings.numberStep = GetParam().distance;
  practice.run();
  EXPECT_EQ(window.calls, (std::vector<std::string>{"inputs", "keep main page"}));
  EXPECT_EQ(window.messages, GetParam().told != nullptr ? std::vector<std::string>{GetParam().told}
                                                        : std::vector<std::string>{});
  EXPECT_FALSE(practice.active());
  EXPECT_EQ(practice.settings().printMode, PrintMode::Both);
  EXPECT_EQ(window.turns, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Squares, RefusedPractice, ::testing::Values(
    RefusalCase{"larger_than_the_page",                29, 1000,      1,    nullptr},
    RefusalCase{"numbers_too_large_to_draw",           5,  2e200,     1,    kNumbersTooLarge},
    // Every number would read "1E+16"; three texts for 25 numbers; "-1E+20" 25 times.
    RefusalCase{"sixteen_digit_start_in_steps_of_one", 5,  1e16,      1,    kNumbersAlike},
    RefusalCase{"nine_digit_start_in_tiny_steps",      5,  123456789, 1e-7, kNumbersAlike},
    RefusalCase{"huge_negative_start",                 5,  -1e20,     1,    kNumbersAlike}),
    test::CaseName());
// clang-format on

// A random start whose numbers would read alike ends practice before its
// square is laid, and the user is told once the main page is back (see the
// batch run's test of the same start).
TEST_F(PracticeLoop, ARandomStartOfNumbersAlikeEndsTheRunBeforeItsSquare) {
  window.randomStartTickedValue = true;
  window.randomStartCountTextValue = "1100";
  window.settings.startNumber = 1.000000000005;
  window.settings.numberStep = 1e-11;
  ScriptedRandom draws({0.5, 999.5 / 1100});
  engine->setRandomSource(&draws);
  practice.run();
  EXPECT_EQ(draws.taken(), 2u);
  EXPECT_EQ(window.turns, 0) << "a board was shown";
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"inputs", "practice screen", "events", "title", "main page"}));
  EXPECT_EQ(window.messages, std::vector<std::string>{kNumbersAlike});
  EXPECT_EQ(std::count(window.captions.begin(), window.captions.end(), practice.creatingCaption()), 0);
  EXPECT_FALSE(practice.active());
  EXPECT_EQ(engine->squareStart(), 1.000000000005 + 999) << "the refused square's own start";
  EXPECT_EQ(engine->settings().startNumber, 1.000000000005) << "the entered start stays the run's";
}

}  // namespace
}  // namespace velmora
