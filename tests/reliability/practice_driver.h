// Solves practice squares as a user would: at each turn of the wait, a click
// on the next blank cell and its answer typed into the box with Enter.
#pragma once

#include <QAction>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>

#include "shared/number_text.h"
#include "window/velmora.h"

namespace velmora::test {

// Clicks "Practice Solving Squares", answers every blank of the first square
// right, and quits once it is solved. Returns when the practice run has
// ended.
inline void solveOnePracticeSquare(Velmora& w) {
  QTimer user;
  user.setInterval(0);
  QObject::connect(&user, &QTimer::timeout, [&w] {
    if (w.practiceActive != 1) return;
    if (w.squaresDone >= 1) {
      w.quitPlayingItem->trigger();
      return;
    }
    if (w.runState != RunState::Puzzle || w.windowTitle() == w.creatingCaption()) return;
    const int n = static_cast<int>(w.squareSize);
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        if (!isBlank(w.puzzleGrid[c][r])) continue;
        QTest::mouseClick(w.clientArea, Qt::LeftButton, {},
                          QPoint(static_cast<int>(w.pageX + (c - 1) * w.cellWidth + 4),
                                 static_cast<int>(w.pageY + (r - 1) * 18 + 4)));
        QTest::keyClicks(w.answerBox, QString::fromStdString(numberText(w.answerGrid[c][r])));
        QTest::keyClick(w.answerBox, Qt::Key_Return);
        return;
      }
    }
  });
  user.start();
  QTest::mouseClick(w.practiceButton, Qt::LeftButton);
  user.stop();
}

}  // namespace velmora::test
