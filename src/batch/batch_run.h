// The batch run behind "Create "Complete" Magic Square(s)": squares built,
// turned into puzzles, laid out and printed page by page, with the answer
// sheet after the puzzle sheet in print mode 2, until the count is printed or
// the run is stopped. Free of any window toolkit: what the run needs of the
// window it runs in is the interface below, which also gives the engine its
// event points (EngineHost).
#pragma once

#include <string>

#include "engine/engine.h"
#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"
#include "layout/square_drawing.h"

namespace velmora {

// What a batch run needs of the window: the engine's host, and more.
class BatchRunWindow : public virtual EngineHost {
 public:
  // Every pending event runs now, however often the event points let them.
  virtual void letPendingEventsRun() = 0;
  virtual void setCaption(const std::string& caption) = 0;
  // The settings of the main page as a run reads them when it starts: the
  // "Fill Page" box hidden, the 5 × 5 shape options read from their boxes,
  // the number boxes corrected and read, the magic total and the last
  // number shown.
  virtual RunSettings readRunSettings() = 0;
  // The count of blanks and of squares to print, from their boxes.
  virtual void readRunCounts(RunSettings& settings) = 0;
  // The main page gives way to the run screen, whose menu offers "Abort
  // printing"; the window takes the keyboard for the Q key.
  virtual void showRunScreen() = 0;
  // The title caption back and the drawing cleared; then the main page and
  // its menus.
  virtual void restoreTitleCaption() = 0;
  virtual void showMainPageAfterRun() = 0;
  virtual void maximiseWindow() = 0;
  // The drawing the sheets are printed from.
  virtual DrawingSurface& drawing() = 0;
  // The printer, page and options of the whole run, chosen once before any
  // square is built; then one sheet of the drawing as it stands, sent there.
  // Events keep running while the print system is asked; a stop in the
  // meantime gives the request up (Stopped). A problem is told in words for
  // the user.
  virtual PrintOutcome chooseRunPrinter(std::string* problem) = 0;
  virtual PrintOutcome printSheet(std::string* problem) = 0;
  virtual void tellUser(const std::string& text) = 0;
};

// The caption while a batch run prints: the squares still to print.
std::string progressCaption(const RunSettings& settings, int squaresPrinted);

class BatchRun {
 public:
  BatchRun(VelmoraEngine& engine, BatchRunWindow& window) : engine_(engine), window_(window) {}

  // The whole run; returns when it has ended, normally or stopped.
  void run();
  // Between the start of a run and its end.
  bool active() const { return active_; }

  // The squares of the run counted so far (printed, or drawn on the page in
  // print).
  int squaresPrinted() const { return squaresPrinted_; }
  // The settings the run reads when it starts, and the layout of its
  // squares.
  const RunSettings& settings() const { return settings_; }
  const layout::SquareLayout& squareLayout() const { return layout_; }
  // Where the next square of the page goes.
  const page::Place& layoutCursor() const { return cursor_; }
  // The page buffers and end of the answer sheet of the current page.
  const PageLayoutFields& pageLayout() const { return page_; }

 private:
  // The start: the inputs read, the widths and the tile of the square, the
  // counts, the caption and the run screen.
  void prepare();
  void printEachSquare();
  // The square's start is chosen: false, with the run stopped and the
  // message kept, when its numbers cannot be drawn or told apart.
  bool startAccepted();
  // One sheet to the printer, then an event point.
  void sendSheet();
  void printPage();
  void drawSquare(layout::SquareView view);
  // The square the engine built last, as the drawing shows it.
  layout::DrawnSquare drawnSquare() const;
  bool stopRequested() const;
  // The sheets the run sends when it is not stopped: pages (or tiles) of
  // squares, twice over in print mode 2. The count box takes any number, so
  // this is counted as the count is, in doubles.
  double countSheetsOfRun() const;
  // After the last square, or at once on a stop request.
  void end();

  VelmoraEngine& engine_;
  BatchRunWindow& window_;
  RunSettings settings_;
  layout::SquareLayout layout_;
  page::Place cursor_;
  PageLayoutFields page_;
  bool active_ = false;
  // Set when a sheet could not be sent: the run then ends as stopped and
  // sends nothing more.
  bool sheetRefused_ = false;
  double sheetsOfRun_ = 0;
  int squaresPrinted_ = 0;
  int sheetsSent_ = 0;
  // What the user is told once the run has ended early (empty: nothing).
  std::string endMessage_;
};

}  // namespace velmora
