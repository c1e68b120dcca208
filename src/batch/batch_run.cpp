#include "batch/batch_run.h"

#include <cmath>

#include "engine/run_numbers.h"
#include "layout/number_widths.h"
#include "shared/number_text.h"

namespace velmora {

std::string progressCaption(const RunSettings& s, int squaresPrinted) {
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
  if (!(settings_.printTotal >= 1)) return end();
  // Numbers from 1E+200 up would pass for blank cells, and beyond the
  // double range they are no numbers at all; numbers written alike make a
  // square that is not complete as shown: such squares are not drawn.
  if (const char* refusal = runNumbersRefusal(settings_, window_.randomStartInputs())) {
    endMessage_ = refusal;
    window_.runState() = RunState::Stop;
    return end();
  }
  // Without a printer the run would build and lay out pages for nothing:
  // the run ends as a stopped one and the user hears why. Every sheet of the
  // run goes to the printer chosen here.
  std::string problem;
  const PrintOutcome chosen = window_.chooseRunPrinter(&problem);
  if (chosen != PrintOutcome::Done) {
    if (chosen == PrintOutcome::Failed) endMessage_ = problem;
    window_.runState() = RunState::Stop;
    return end();
  }
  sheetsOfRun_ = countSheetsOfRun();
  printEachSquare();
  end();
}

void BatchRun::prepare() {
  settings_ = window_.readRunSettings();
  window_.runState() = RunState::Running;
  window_.drawing().clearDrawing();
  const RunSettings& s = settings_;
  layout_ = layout::squareLayoutFor(
      s.squareSize,
      layout::runCellWidth(s.squareSize, s.startNumber, s.numberStep, window_.randomStartInputs()));
  window_.readRunCounts(settings_);
  squaresPrinted_ = 0;
  // A count that the count of printed squares can never meet (a fraction)
  // would keep the run printing pages until it is stopped: the run prints
  // the whole part of it, and a count below 1 starts no run at all.
  settings_.printTotal = std::floor(settings_.printTotal);
  engine_.useSettings(settings_);
  window_.setCaption(progressCaption(settings_, squaresPrinted_));
  active_ = true;
  window_.showRunScreen();
  window_.maximiseWindow();
  cursor_ = page::Place{};
  sheetRefused_ = false;
  sheetsSent_ = 0;
  sheetsOfRun_ = 0;
  endMessage_.clear();
}

void BatchRun::printEachSquare() {
  const bool bothSheets = settings_.printMode == PrintMode::Both;
  const bool fits = layout_.fitsPage();
  const int n = settings_.squareSize;
  for (;;) {
    if (!engine_.buildCompleteSquare([this] { return startAccepted(); }) || stopRequested()) return;
    if (settings_.printMode != PrintMode::Completed) {
      engine_.makePuzzleBlanks();
      if (stopRequested()) return;
    }
    drawSquare(layout::SquareView::Puzzle);
    if (stopRequested()) return;
    if (bothSheets && fits) layout::copyToPageBuffers(layout_, drawnSquare(), cursor_, page_);
    window_.runState() = RunState::Running;
    cursor_.advance(n, layout_.cellWidth);

    // A square larger than the page has printed its tiles on sheets of their
    // own: its page ends with it, so that its answer tiles follow its puzzle
    // tiles and the next square starts at the margin again.
    if (!fits || cursor_.pageFull(n) || squaresPrinted_ + 1 == settings_.printTotal) {
      if (fits) {
        sendSheet();
        if (stopRequested()) return;
      }
      page_.lastPageX = static_cast<int>(cursor_.x);
      page_.lastPageY = static_cast<int>(cursor_.y);
      cursor_ = page::Place{};
      if (bothSheets) {
        if (!fits) {
          drawSquare(layout::SquareView::Answers);
        } else {
          layout::drawAnswerPage(layout_, drawnSquare().holdsNegatives, settings_.highlightAnswers, cursor_,
                                 page_, window_.drawing(), [this] {
                                   window_.letEventsRun();
                                   return !stopRequested();
                                 });
          if (stopRequested()) return;
          sendSheet();
        }
        if (stopRequested()) return;
      }
      cursor_ = page::Place{};
    }

    squaresPrinted_ += 1;
    if (squaresPrinted_ == settings_.printTotal) return;
    window_.setCaption(progressCaption(settings_, squaresPrinted_));
  }
}

bool BatchRun::stopRequested() const { return window_.runState() == RunState::Stop; }

bool BatchRun::startAccepted() {
  if (const char* refusal = squareNumbersRefusal(engine_)) {
    endMessage_ = refusal;
    window_.runState() = RunState::Stop;
    return false;
  }
  return true;
}

layout::DrawnSquare BatchRun::drawnSquare() const {
  return {engine_.answers(), engine_.puzzle(),
          layout::squareHoldsNegatives(settings_.squareSize, engine_.squareStart(), settings_.numberStep),
          settings_.highlightAnswers};
}

void BatchRun::drawSquare(layout::SquareView view) {
  layout::drawSquare(layout_, drawnSquare(), cursor_, view, window_.drawing(), [this] {
    sendSheet();
    return !stopRequested();
  });
}

void BatchRun::sendSheet() {
  printPage();
  // A sheet keeps the printer busy for tens of milliseconds and a square
  // larger than the page makes dozens of them: between two sheets the
  // window repaints, and a stop or a close is taken at once.
  window_.letEventsRun();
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
      window_.runState() = RunState::Stop;
    } else if (outcome == PrintOutcome::Failed) {
      sheetRefused_ = true;
      window_.runState() = RunState::Stop;
      if (problem.empty()) problem = "The printer did not accept the sheet.";
      endMessage_ = "Sheet " + numberText(sheetsSent_) + " of " + numberText(sheetsOfRun_) +
                    " could not be printed. " + problem + "\nThe rest of the run was stopped.";
    }
  }
  window_.drawing().clearDrawing();
}

double BatchRun::countSheetsOfRun() const {
  const RunSettings& s = settings_;
  const int perPage = s.printMode == PrintMode::Both ? 2 : 1;
  if (!layout_.fitsPage()) {
    const int across = (s.squareSize + layout_.tileCols - 1) / layout_.tileCols;
    const int down = (s.squareSize + layout_.tileRows - 1) / layout_.tileRows;
    return s.printTotal * across * down * perPage;
  }
  const int capacity = page::countSquaresOnPage(s.squareSize, layout_.cellWidth).capacity;
  return std::ceil(s.printTotal / capacity) * perPage;
}

void BatchRun::end() {
  // Clicks and keys made while the run screen was up, during a sheet or after
  // the last event point, belong to that screen: they run now, before the
  // main page's menus take the place of the run menu.
  window_.letPendingEventsRun();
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
