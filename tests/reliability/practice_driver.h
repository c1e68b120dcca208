// Solves practice squares as a user would: at each turn of the wait, a click
// on the next blank cell and its answer typed into the box with Enter.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "gui_support.h"
#include "shared/number_text.h"
#include "window/velmora.h"

namespace velmora::test {

// How long one square may take: far longer than any square needs, even
// under valgrind, so only a fault (a wait that never ends, answers that are
// never taken) reaches it.
constexpr int kPracticeDeadlineSeconds = 30;

// Clicks "Practice Solving Squares", answers every blank of the first square
// right, and quits once it is solved. Returns when the practice run has
// ended. A square not solved by the deadline fails the test and stops the
// run; a run that does not end even then ends the test program.
inline void solveOnePracticeSquare(Velmora& w) {
  QTimer user;
  user.setInterval(0);
  QElapsedTimer clock;
  clock.start();
  bool gaveUp = false;
  QObject::connect(&user, &QTimer::timeout, [&w, &clock, &gaveUp] {
    if (clock.elapsed() > kPracticeDeadlineSeconds * 1000) {
      if (!gaveUp) {
        gaveUp = true;
        ADD_FAILURE() << "the practice square was not solved within " << kPracticeDeadlineSeconds
                      << " s: practice active " << w.practice().active() << ", squares done "
                      << w.practice().squaresSolved() << ", blanks left " << w.practice().openBlanks()
                      << ", caption \"" << w.windowTitle().toStdString() << "\"";
        w.runState() = RunState::Stop;
      } else if (clock.elapsed() > (kPracticeDeadlineSeconds + 10) * 1000) {
        std::fprintf(stderr, "the practice run did not end when asked to stop\n");
        std::fflush(stdout);
        std::abort();
      }
      return;
    }
    if (!w.practice().active()) return;
    if (w.practice().squaresSolved() >= 1) {
      controlsOf(w).quitPlayingItem()->trigger();
      return;
    }
    if (w.runState() != RunState::Puzzle || w.windowTitle().toStdString() == w.practice().creatingCaption())
      return;
    const int n = w.practice().settings().squareSize;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        if (!isBlank(w.engine().puzzle()[c][r])) continue;
        QTest::mouseClick(
            controlsOf(w).clientArea(), Qt::LeftButton, {},
            QPoint(static_cast<int>(page::kMargin + (c - 1) * w.practice().squareLayout().cellWidth + 4),
                   static_cast<int>(page::kMargin + (r - 1) * 18 + 4)));
        QTest::keyClicks(controlsOf(w).answerBox(),
                         QString::fromStdString(numberText(w.engine().answers()[c][r])));
        QTest::keyClick(controlsOf(w).answerBox(), Qt::Key_Return);
        return;
      }
    }
  });
  user.start();
  QTest::mouseClick(controlsOf(w).practiceButton(), Qt::LeftButton);
  user.stop();
}

}  // namespace velmora::test
