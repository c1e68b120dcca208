// Inputs at the limits of the boxes: every figure shown and every number
// drawn on a sheet is a finite number or a "{very large!}" caption, and every
// run ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <string>

#include "case_names.h"
#include "drawing_reading.h"
#include "gui_support.h"
#include "kept_sheets.h"
#include "main_page/figures.h"
#include "practice_driver.h"
#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora {
namespace {

// A text the program shows as a number: what numberText writes for a finite
// value, never "Infinity" or "NaN".
bool isFiniteNumberText(const std::string& text) {
  const double v = numberValue(text);
  return std::isfinite(v) && numberText(v) == text;
}

struct FigureCase {
  const char* name;
  const char* start;
  const char* distance;
  const char* total;  // magicTotalLabel
  const char* last;   // lastNumberLabel
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class FiguresBeyondTheDoubleRange : public test::WindowTest,
                                    public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FiguresBeyondTheDoubleRange, ShowVeryLargeInsteadOfANonNumber) {
  const FigureCase& c = GetParam();
  retype(startNumberBox(), QString::fromLatin1(c.start));
  retype(distanceBox(), QString::fromLatin1(c.distance));
  EXPECT_EQ(test::textOf(magicTotalLabel()), c.total);
  EXPECT_EQ(test::textOf(lastNumberLabel()), c.last);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FiguresBeyondTheDoubleRange, ::testing::Values(
    // The start alone overflows the total (5 · 1.7E+308).
    FigureCase{"total_overflows",       "1.7E+308", "1",       "Magic Total is {very large!}", "Last number is {very large!}"},
    // A huge start with a huge negative distance typed: the total's two
    // halves overflow in opposite directions.
    FigureCase{"total_is_not_a_number", "9E+307",   "-9E+307", "Magic Total is {very large!}", "Last number is {very large!}"},
    // Just inside: shown as numbers.
    FigureCase{"large_but_finite",      "9E+99",    "1",       "Magic Total = 4.5E+100",       "Last number equals: 9E+99"}),
    test::CaseName());
// clang-format on

struct RunCase {
  const char* name;
  const char* size;
  const char* start;
  const char* distance;
  const char* count;
  const char* blanks;
  bool everyRule;  // every line rule, and for 5 × 5 every shape rule (all placements)
  bool easy;
  const char* randomCount;  // nullptr: no random starting numbers
  const char* refusal;      // nullptr: the run prints; else what the user is told instead
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ExtremeRun : public test::WindowTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w().setSheetPrinter(&printer);
    w().messageHook = [this](const QString& text) { messages << text; };
    w().engine().seedRandom(8);
  }

  // Through the properties page, as the user ticks them.
  void tickEveryRule() {
    choosePropertiesItem()->trigger();
    for (CheckBox* box : {allDiagonalsBox(), allCrossDiagonalsBox(), allCrossLinesBox(),
                          allScatteredCrossDiagonalsBox(), allScatteredCrossLinesBox()}) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
      ASSERT_TRUE(box->isChecked());
    }
    QTest::mouseClick(doneButton(), Qt::LeftButton);
    ASSERT_EQ(w().settings().allDiagonalsProperty, 1);
    ASSERT_EQ(w().settings().mainLinesProperty, 1);
  }

  test::KeptSheets printer;
  QStringList messages;
};

TEST_P(ExtremeRun, EndsWithFiniteNumbersOnEverySheet) {
  const RunCase& c = GetParam();
  if (c.everyRule) tickEveryRule();
  if (c.easy) easyItem()->trigger();
  retype(sizeBox(), QString::fromLatin1(c.size));
  retype(startNumberBox(), QString::fromLatin1(c.start));
  retype(distanceBox(), QString::fromLatin1(c.distance));
  retype(printCountBox(), QString::fromLatin1(c.count));
  retype(blankCountBox(), QString::fromLatin1(c.blanks));
  if (c.randomCount != nullptr) {
    QTest::mouseClick(randomStartBox(), Qt::LeftButton, {}, QPoint(4, randomStartBox()->height() / 2));
    ASSERT_TRUE(randomStartBox()->isChecked());
    retype(randomStartCountBox(), QString::fromLatin1(c.randomCount));
  }

  QTest::mouseClick(createButton(), Qt::LeftButton);

  // The run has ended: the main page is back.
  EXPECT_TRUE(createButton()->isVisible());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Velmora"));
  for (const QLabel* label : {magicTotalLabel(), lastNumberLabel()}) {
    EXPECT_FALSE(label->text().contains(QStringLiteral("Infinity")) ||
                 label->text().contains(QStringLiteral("NaN")))
        << label->text().toStdString();
  }
  if (c.refusal != nullptr) {
    EXPECT_TRUE(printer.sheets.empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().toStdString(), c.refusal);
    return;
  }
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_FALSE(printer.sheets.empty());
  const layout::SquareLayout& run = w().batchRun().squareLayout();
  const bool tiled = run.tileCols < run.order || run.tileRows < run.order;
  std::size_t numbers = 0;
  for (const Drawing& sheet : printer.sheets) {
    std::vector<test::PlacedText> texts = test::textsOf(sheet);
    // A tile of a square larger than the page is labelled first.
    if (tiled) texts.erase(texts.begin());
    for (const test::PlacedText& t : texts) {
      EXPECT_TRUE(isFiniteNumberText(t.text)) << t.text;
      ++numbers;
    }
  }
  EXPECT_GT(numbers, 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ExtremeRun, ::testing::Values(
    RunCase{"nine_digit_start_and_distance",                   "5",   "123456789", "999999999", "25",  "100",       false, false, nullptr,     nullptr},
    RunCase{"exponent_start_and_distance",                     "7",   "9E+99",     "9E+99",     "12",  "100",       false, false, nullptr,     nullptr},
    RunCase{"negative_exponent_start",                         "5",   "-9E+99",    "1E+86",     "3",   "100",       false, false, nullptr,     nullptr},
    RunCase{"tiny_fractions",                                  "11",  "-.0000001", "0.0000001", "4",   "100",       false, false, nullptr,     nullptr},
    RunCase{"fraction_everywhere",                             "5",   "-2.75",     ".125",      "2.5", "7.5",       false, true,  nullptr,     nullptr},
    RunCase{"just_below_the_blank_marks",                      "5",   "9E+199",    "1E+188",    "1",   "100",       false, false, nullptr,     nullptr},
    RunCase{"random_starts_of_huge_numbers",                   "5",   "9E+99",     "1E+86",     "5",   "100",       false, false, "9E+99",     nullptr},
    RunCase{"random_starts_of_nine_digits",                    "13",  "999999999", "1",         "4",   "100",       false, false, "999999999", nullptr},
    RunCase{"far_more_blanks_than_cells_every_rule",           "5",   "1",         "1",         "25",  "9E+99",     true,  false, nullptr,     nullptr},
    RunCase{"far_more_blanks_every_rule_easy",                 "5",   "1",         "1",         "25",  "1E+300",    true,  true,  nullptr,     nullptr},
    RunCase{"order_101_every_rule",                            "101", "1",         "1",         "1",   "999999999", true,  false, nullptr,     nullptr},
    RunCase{"order_101_every_rule_easy",                       "101", "-9E+99",    "9E+90",     "1",   "9E+99",     true,  true,  nullptr,     nullptr},
    RunCase{"numbers_that_would_pass_for_blanks",              "5",   "1E+200",    "1",         "1",   "100",       false, false, nullptr,     kNumbersTooLarge},
    RunCase{"last_number_reaching_the_blank_marks",            "5",   "1",         "9E+198",    "1",   "100",       false, false, nullptr,     kNumbersTooLarge},
    RunCase{"numbers_beyond_the_double_range",                 "5",   "9E+307",    "9E+307",    "1",   "100",       false, false, nullptr,     kNumbersTooLarge},
    RunCase{"a_start_beyond_the_double_range",                 "7",   "1E+999",    "1",         "1",   "100",       false, false, nullptr,     kNumbersTooLarge},
    RunCase{"negative_start_with_a_distance_beyond_the_range", "5",   "-9E+307",   "9E+307",    "1",   "100",       false, false, nullptr,     kNumbersTooLarge},
    // Fifteen digits tell every number apart; so does a distance of one unit in the last shown digit.
    RunCase{"fifteen_digit_numbers_in_steps_of_one",           "5",   "9E+14",     "1",         "1",   "100",       false, false, nullptr,     nullptr},
    RunCase{"thousand_in_steps_of_the_last_shown_digit",       "5",   "1000",      "1E-11",     "1",   "100",       false, false, nullptr,     nullptr},
    // Every number would read "1E+16"; three texts for 25 numbers; "-1E+20" 25 times.
    RunCase{"sixteen_digit_start_in_steps_of_one",             "5",   "1E+16",     "1",         "1",   "100",       false, false, nullptr,     kNumbersAlike},
    RunCase{"nine_digit_start_in_tiny_steps",                  "5",   "123456789", "1E-7",      "1",   "100",       false, false, nullptr,     kNumbersAlike},
    RunCase{"huge_negative_start",                             "5",   "-1E+20",    "1",         "1",   "100",       false, false, nullptr,     kNumbersAlike},
    // A distance below the last shown digit: every number would read the same.
    RunCase{"huge_negative_start_in_steps_of_one",             "5",   "-9E+99",    "1",         "3",   "100",       false, false, nullptr,     kNumbersAlike},
    RunCase{"just_below_the_blank_marks_in_steps_of_one",      "5",   "9E+199",    "1",         "1",   "100",       false, false, nullptr,     kNumbersAlike},
    RunCase{"random_starts_of_huge_numbers_in_steps_of_one",   "5",   "9E+99",     "1",         "5",   "100",       false, false, "9E+99",     kNumbersAlike},
    // The entered start's numbers differ in their last digits; those of the
    // random starts from 100 up would not.
    RunCase{"random_starts_up_to_numbers_written_alike",       "5",   "0.5",       "5E-13",     "1",   "100",       false, false, "1000",      kNumbersAlike}),
    test::CaseName());
// clang-format on

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

struct PracticeRefusalCase {
  const char* name;
  const char* start;
  const char* distance;
  const char* told;
};

void PrintTo(const PracticeRefusalCase& c, std::ostream* os) { *os << c.name; }

class ExtremePractice : public test::WindowTest, public ::testing::WithParamInterface<PracticeRefusalCase> {};

TEST_P(ExtremePractice, NumbersThatCannotBeDrawnOrToldApartStartNoBoard) {
  QStringList messages;
  w().messageHook = [&](const QString& text) { messages << text; };
  retype(startNumberBox(), QString::fromLatin1(GetParam().start));
  retype(distanceBox(), QString::fromLatin1(GetParam().distance));
  ASSERT_TRUE(practiceButton()->isEnabled()) << "the square fits the page";
  // Should a board come up all the same, the practice run is quit from its
  // first wait so that the test ends.
  QTimer quit;
  quit.setInterval(0);
  bool boardShown = false;
  QObject::connect(&quit, &QTimer::timeout, [&] {
    if (w().practice().active() && w().runState() == RunState::Puzzle &&
        w().windowTitle().toStdString() != w().practice().creatingCaption()) {
      boardShown = true;
      quitPlayingItem()->trigger();
    }
  });
  quit.start();
  QTest::mouseClick(practiceButton(), Qt::LeftButton);
  quit.stop();
  EXPECT_FALSE(boardShown);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.front().toStdString(), GetParam().told);
  EXPECT_FALSE(w().practice().active());
  EXPECT_TRUE(createButton()->isVisible());
  EXPECT_EQ(w().settings().printMode, PrintMode::Both);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Starts, ExtremePractice, ::testing::Values(
    PracticeRefusalCase{"start_1E250",                       "1E+250",    "1",    kNumbersTooLarge},
    PracticeRefusalCase{"start_1E200",                       "1E+200",    "1",    kNumbersTooLarge},
    PracticeRefusalCase{"start_1_7E308",                     "1.7E+308",  "1",    kNumbersTooLarge},
    // Every number would read "1E+16"; three texts for 25 numbers; "-1E+20" 25 times.
    PracticeRefusalCase{"sixteen_digit_start_in_steps_of_one", "1E+16",   "1",    kNumbersAlike},
    PracticeRefusalCase{"nine_digit_start_in_tiny_steps",    "123456789", "1E-7", kNumbersAlike},
    PracticeRefusalCase{"huge_negative_start",               "-1E+20",    "1",    kNumbersAlike}),
    test::CaseName());
// clang-format on

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

struct PracticeCase {
  const char* name;
  const char* size;
  const char* start;
  const char* distance;
};

void PrintTo(const PracticeCase& c, std::ostream* os) { *os << c.name; }

class ExtremeBoard : public test::WindowTest, public ::testing::WithParamInterface<PracticeCase> {};

// Every number of the board can be typed into the answer box and is taken as
// right, and the board shows finite numbers only.
TEST_P(ExtremeBoard, IsSolvedByTypingItsNumbers) {
  const PracticeCase& c = GetParam();
  w().eventSlice = EventSlice(std::chrono::nanoseconds(0));
  retype(sizeBox(), QString::fromLatin1(c.size));
  retype(startNumberBox(), QString::fromLatin1(c.start));
  retype(distanceBox(), QString::fromLatin1(c.distance));
  ASSERT_TRUE(practiceButton()->isEnabled());
  std::vector<std::string> drawn;
  QObject::connect(&w(), &QWidget::windowTitleChanged, [&] {
    for (const test::PlacedText& t : test::textsOf(w().clientDrawing.drawing())) drawn.push_back(t.text);
  });
  test::solveOnePracticeSquare(w());
  EXPECT_EQ(w().practice().squaresSolved(), 1);
  EXPECT_GT(w().practice().correctCount(), 0);
  EXPECT_EQ(w().practice().incorrectCount(), 0);
  ASSERT_FALSE(drawn.empty());
  for (std::string t : drawn) {
    // A filled-in answer is drawn with a blank on either side.
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    EXPECT_TRUE(isFiniteNumberText(t)) << t;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ExtremeBoard, ::testing::Values(
    PracticeCase{"nine_digit_start",           "5",  "123456789", "1"},
    PracticeCase{"nine_digit_negative_start",  "5",  "-12345678", "9"},
    PracticeCase{"huge_negative_numbers",      "5",  "-9E+99",    "1E+90"},
    PracticeCase{"tiny_fractions",             "7",  "0.0000001", "0.0000001"},
    PracticeCase{"fractions_across_zero",      "11", "-.5",       ".25"},
    PracticeCase{"just_below_the_blank_marks", "5",  "9E+199",    "1E+188"},
    PracticeCase{"fifteen_digit_numbers",      "5",  "9E+14",     "1"},
    PracticeCase{"steps_of_the_last_digit",    "5",  "1000",      "1E-11"}),
    test::CaseName());
// clang-format on

}  // namespace
}  // namespace velmora
