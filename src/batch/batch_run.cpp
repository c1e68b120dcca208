#include "batch/batch_run.h"

#include <cmath>

#include "engine/run_numbers.h"
#include "layout/number_widths.h"
#include "layout/page_geometry.h"
#include "shared/number_text.h"

namespace velmora {

std::string progressCaption(const VelmoraState& s, int squaresPrinted) {
  const std::string size = numberText(s.squareSize);
  std::string caption = "Creating (" + size + " by " + size +
                        ") Complete Magic Square(s): " + numberText(s.printTotal - squaresPrinted) +
                        " out of " + numberText(s.printTotal);
  if (s.printMode == PrintMode::Both) {
    caption += " puzzles and answers left to print.";
  } else if (s.printMode == PrintMode::Puzzles) {
    caption += " puzzles left to print.";
  } else {
    caption += " squares left to print.";
  }
  return caption;
}

void BatchRun::run() {
  prepare();
  VelmoraEngine& e = engine_;
  if (!(e.printTotal >= 1)) return end();
  // Numbers from 1E+200 up would pass for blank cells, and beyond the
  // double range they are no numbers at all; numbers written alike make a
  // square that is not complete as shown: such squares are not drawn.
  if (const char* refusal = runNumbersRefusal(e)) {
    endMessage_ = refusal;
    e.runState = RunState::Stop;
    return end();
  }
  // Without a printer the run would build and lay out pages for nothing:
  // the run ends as a stopped one and the user hears why. Every sheet of the
  // run goes to the printer chosen here.
  std::string problem;
  const PrintOutcome chosen = window_.chooseRunPrinter(&problem);
  if (chosen != PrintOutcome::Done) {
    if (chosen == PrintOutcome::Failed) endMessage_ = problem;
    e.runState = RunState::Stop;
    return end();
  }
  sheetsOfRun_ = countSheetsOfRun();
  printEachSquare();
  end();
}

void BatchRun::prepare() {
  VelmoraEngine& e = engine_;
  e.practiceActive = false;
  window_.readRunInputs();
  e.runState = RunState::Running;
  window_.drawing().clearDrawing();
  layout::computeNumberWidth(e, layout::WidthForm::Run, {e.randomStartTicked(), e.randomStartCountText()});
  layout::computeCellWidth(e);
  layout::computeVisibleTile(e);
  window_.readRunCounts();
  squaresPrinted_ = 0;
  // A count that the count of printed squares can never meet (a fraction)
  // would keep the run printing pages until it is stopped: the run prints
  // the whole part of it, and a count below 1 starts no run at all.
  e.printTotal = std::floor(e.printTotal);
  window_.setCaption(progressCaption(e, squaresPrinted_));
  active_ = true;
  window_.showRunScreen();
  window_.maximiseWindow();
  layout::resetLayoutCursor(e);
  e.baseStartNumber = e.startNumber;
  sheetRefused_ = false;
  sheetsSent_ = 0;
  sheetsOfRun_ = 0;
  endMessage_.clear();
}

void BatchRun::printEachSquare() {
  VelmoraEngine& e = engine_;
  const bool bothSheets = e.printMode == PrintMode::Both;
  const bool fits = layout::squareFitsPage(e);
  for (;;) {
    e.buildCompleteSquare([this] { return startAccepted(); });
    if (e.constructionStopped || e.runState == RunState::Stop) return;
    if (e.printMode != PrintMode::Completed) {
      e.makePuzzleBlanks();
      if (e.runState == RunState::Stop) return;
    }
    drawSquare(layout::SquareView::Puzzle);
    if (e.runState == RunState::Stop) return;
    if (bothSheets && fits) layout::copyToPageBuffers(e, page_);
    e.runState = RunState::Running;
    layout::advanceLayoutCursor(e);

    // A square larger than the page has printed its tiles on sheets of their
    // own: its page ends with it, so that its answer tiles follow its puzzle
    // tiles and the next square starts at the margin again.
    if (!fits || layout::pageFull(e) || squaresPrinted_ + 1 == e.printTotal) {
      if (fits) {
        sendSheet();
        if (e.runState == RunState::Stop) return;
      }
      page_.lastPageX = e.pageX;
      page_.lastPageY = e.pageY;
      layout::resetLayoutCursor(e);
      if (bothSheets) {
        if (!fits) {
          drawSquare(layout::SquareView::Answers);
        } else {
          layout::drawAnswerPage(e, page_, window_.drawing(), [&e] { e.letEventsRun(); });
          if (e.runState == RunState::Stop) return;
          sendSheet();
        }
        if (e.runState == RunState::Stop) return;
      }
      layout::resetLayoutCursor(e);
    }

    squaresPrinted_ += 1;
    if (squaresPrinted_ == e.printTotal) return;
    window_.setCaption(progressCaption(e, squaresPrinted_));
  }
}

bool BatchRun::startAccepted() {
  if (const char* refusal = squareNumbersRefusal(engine_)) {
    endMessage_ = refusal;
    engine_.runState = RunState::Stop;
    return false;
  }
  return true;
}

void BatchRun::drawSquare(layout::SquareView view) {
  layout::drawSquare(engine_, view, window_.drawing(), [this] { sendSheet(); });
}

void BatchRun::sendSheet() {
  printPage();
  // A sheet keeps the printer busy for tens of milliseconds and a square
  // larger than the page makes dozens of them: between two sheets the
  // window repaints, and a stop or a close is taken at once.
  engine_.letEventsRun();
}

void BatchRun::printPage() {
  window_.maximiseWindow();
  // After one refused sheet nothing more is sent: the run ends as stopped at
  // its next step, and the user is told once, when it has ended.
  if (!sheetRefused_) {
    sheetsSent_ += 1;
    std::string problem;
    const PrintOutcome outcome = window_.printSheet(&problem);
    if (outcome == PrintOutcome::Stopped) {
      // Stopped while the print system was asked: the run ends as any stop.
      sheetRefused_ = true;
      engine_.runState = RunState::Stop;
    } else if (outcome == PrintOutcome::Failed) {
      sheetRefused_ = true;
      engine_.runState = RunState::Stop;
      if (problem.empty()) problem = "The printer did not accept the sheet.";
      endMessage_ = "Sheet " + numberText(sheetsSent_) + " of " + numberText(sheetsOfRun_) +
                    " could not be printed. " + problem + "\nThe rest of the run was stopped.";
    }
  }
  window_.drawing().clearDrawing();
}

double BatchRun::countSheetsOfRun() const {
  const VelmoraEngine& e = engine_;
  const int perPage = e.printMode == PrintMode::Both ? 2 : 1;
  if (!layout::squareFitsPage(e)) {
    const int across = (e.squareSize + e.tileCols - 1) / e.tileCols;
    const int down = (e.squareSize + e.tileRows - 1) / e.tileRows;
    return e.printTotal * across * down * perPage;
  }
  const int capacity = page::countSquaresOnPage(e.squareSize, e.cellWidth).capacity;
  return std::ceil(e.printTotal / capacity) * perPage;
}

void BatchRun::end() {
  // Clicks and keys made while the run screen was up, during a sheet or after
  // the last event point, belong to that screen: they run now, before the
  // main page's menus take the place of the run menu.
  window_.letPendingEventsRun();
  engine_.startNumber = engine_.baseStartNumber;
  active_ = false;
  window_.restoreTitleCaption();
  window_.showMainPageAfterRun();
  // The user is told why a run ended early once the main page is back.
  if (!endMessage_.empty()) {
    const std::string message = endMessage_;
    endMessage_.clear();
    window_.tellUser(message);
  }
}

}  // namespace velmora
