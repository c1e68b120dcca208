// The handlers that start the two runs and those that reach them while they
// let events run: the Q key, "Abort printing", the board's clicks, Enter in
// the answer box and the practice items of the run menu.
#include "window/velmora.h"

namespace velmora {

void Velmora::createSquaresClicked() { batchRun_.run(); }

void Velmora::practiceClicked() { practice_.run(); }

void Velmora::windowKeyPressed(int keyCode, int /*shift*/) {
  if (keyCode == key::kQ) runState = RunState::Stop;
}

void Velmora::createButtonKeyPressed(int keyCode, int /*shift*/) {
  if (keyCode == key::kQ) runState = RunState::Stop;
}

void Velmora::abortPrintingChosen() { runState = RunState::Stop; }

void Velmora::windowMousePressed(int /*button*/, int /*shift*/, double x, double y) {
  practice_.boardPressed(x, y);
}

void Velmora::answerBoxKeyPressed(int keyCode, int /*shift*/) {
  if (keyCode == key::kEnter) practice_.answerEntered();
}

void Velmora::newSquareChosen() { practice_.newSquareChosen(); }

void Velmora::startOverChosen() { practice_.startOverChosen(); }

void Velmora::quitPlayingChosen() { practice_.quitPlayingChosen(); }

}  // namespace velmora
