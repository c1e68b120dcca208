// The handlers that start the two runs and those that reach them while they
// let events run: the Q key, "Abort printing", the board's clicks, Enter in
// the answer box and the practice items of the run menu.
#include "window/velmora.h"

namespace velmora {

void Velmora::createSquaresClicked() { batchRun_.run(); }

void Velmora::practiceClicked() { practice_.run(); }

// Q stops a run in either case (the key is the same; Shift is not looked at).
void Velmora::windowKeyPressed(Qt::Key key, Qt::KeyboardModifiers /*modifiers*/) {
  if (key == Qt::Key_Q) runState_ = RunState::Stop;
}

void Velmora::createButtonKeyPressed(Qt::Key key, Qt::KeyboardModifiers /*modifiers*/) {
  if (key == Qt::Key_Q) runState_ = RunState::Stop;
}

void Velmora::abortPrintingChosen() { runState_ = RunState::Stop; }

void Velmora::windowMousePressed(int /*button*/, Qt::KeyboardModifiers /*modifiers*/, double x, double y) {
  practice_.boardPressed(x, y);
}

void Velmora::answerBoxKeyPressed(Qt::Key key, Qt::KeyboardModifiers /*modifiers*/) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) practice_.answerEntered();
}

void Velmora::newSquareChosen() { practice_.newSquareChosen(); }

void Velmora::startOverChosen() { practice_.startOverChosen(); }

void Velmora::quitPlayingChosen() { practice_.quitPlayingChosen(); }

}  // namespace velmora
