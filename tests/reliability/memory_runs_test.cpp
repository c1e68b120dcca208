// The two runs that the memory check watches (scripts/memcheck runs this
// program under valgrind with only these tests): one batch run with the
// start-up settings, and one practice square answered to the end.
#include <gtest/gtest.h>

#include <QTest>

#include <chrono>

#include "gui_support.h"
#include "kept_sheets.h"
#include "practice_driver.h"

namespace velmora {
namespace {

class MemoryRuns : public test::WindowTest {};

TEST_F(MemoryRuns, ADefaultBatchRunPrintsItsTwoSheets) {
  test::KeptSheets printer;
  w().setSheetPrinter(&printer);
  QTest::mouseClick(createButton(), Qt::LeftButton);
  EXPECT_EQ(printer.sheets.size(), 2u);
  EXPECT_EQ(w().batchRun().squaresPrinted(), 25);
}

TEST_F(MemoryRuns, OnePracticeSquareIsSolved) {
  w().eventSlice = EventSlice(std::chrono::nanoseconds(0));
  test::solveOnePracticeSquare(w());
  EXPECT_EQ(w().practice().squaresSolved(), 1);
  EXPECT_GT(w().practice().correctCount(), 0);
  EXPECT_EQ(w().practice().incorrectCount(), 0);
  EXPECT_FALSE(w().practice().active());
}

}  // namespace
}  // namespace velmora
