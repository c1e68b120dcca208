// Closing the window ends the program at once, also while a long operation
// lets pending events run.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "gui_support.h"

namespace velmora::test {
namespace {

using Closing = WindowTest;

TEST_F(Closing, CloseArrivingAtAnEventPointReachesTheEnd) {
  QCoreApplication::postEvent(&w(), new QCloseEvent);
  int points = 0;
  // A run's event points: let pending events run, then look again.
  while (w().endProgramCalls == 0 && points < 100) {
    w().letEventsRun();
    ++points;
  }
  EXPECT_EQ(w().endProgramCalls, 1);
  EXPECT_EQ(points, 1);
}

// The real ending, in a child process: the run that was waiting at its event
// point never continues, and the program ends normally.
void closeDuringARun() {
  Velmora window;
  window.show();
  window.activateWindow();
  QCoreApplication::postEvent(&window, new QCloseEvent);
  for (int point = 0; point < 1000; ++point) window.letEventsRun();
  std::fprintf(stderr, "the run continued\n");
  std::exit(3);
}

TEST(ClosingDeathTest, EndsTheProcessFromInsideARun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(closeDuringARun(), ::testing::ExitedWithCode(0), "");
}

void quitFromTheMenu() {
  Velmora window;
  window.show();
  window.quitItem->trigger();
  std::exit(3);
}

TEST(ClosingDeathTest, QuitEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(quitFromTheMenu(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velmora::test
