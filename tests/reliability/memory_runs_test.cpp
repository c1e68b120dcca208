// The two runs that the memory check watches (scripts/memcheck runs this
// program under valgrind with only these tests): one batch run with the
// start-up settings, and one practice square answered to the end.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>

#include <chrono>

#include "gui_support.h"
#include "kept_sheets.h"
#include "shared/number_text.h"

namespace velmora {
namespace {

class MemoryRuns : public test::WindowTest {};

TEST_F(MemoryRuns, OneDefaultBatchRun) {
  test::KeptSheets printer;
  w().setSheetPrinter(&printer);
  QTest::mouseClick(w().Command1, Qt::LeftButton);
  EXPECT_EQ(printer.sheets.size(), 2u);
  EXPECT_EQ(w().squaresDone, 25);
}

TEST_F(MemoryRuns, OnePracticeSquareSolved) {
  w().eventSlice = EventSlice(std::chrono::nanoseconds(0));
  // At each turn of the wait: click the next blank cell and type its answer;
  // once the first square is solved and the next one is being built, quit.
  QTimer user;
  user.setInterval(0);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (w().practiceActive != 1) return;
    if (w().squaresDone >= 1) {
      w().qplaying->trigger();
      return;
    }
    if (w().runState != RunState::Puzzle || w().windowTitle() == w().creatingCaption()) return;
    const int n = static_cast<int>(w().squareSize);
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        if (!isBlank(w().puzzleGrid[c][r])) continue;
        QTest::mouseClick(w().clientArea, Qt::LeftButton, {},
                          QPoint(static_cast<int>(w().pageX + (c - 1) * w().cellWidth + 4),
                                 static_cast<int>(w().pageY + (r - 1) * 18 + 4)));
        QTest::keyClicks(w().Text6, QString::fromStdString(numberText(w().answerGrid[c][r])));
        QTest::keyClick(w().Text6, Qt::Key_Return);
        return;
      }
    }
  });
  user.start();
  QTest::mouseClick(w().Command4, Qt::LeftButton);
  user.stop();
  EXPECT_EQ(w().squaresDone, 1);
  EXPECT_GT(w().correctCount, 0);
  EXPECT_EQ(w().incorrectCount, 0);
  EXPECT_EQ(w().practiceActive, 0);
}

}  // namespace
}  // namespace velmora
