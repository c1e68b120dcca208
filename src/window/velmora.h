// The Velmora window: one QMainWindow that owns every shared field (through
// the engine class it builds on) and every control of the window description.
// Each group of procedures keeps its declarations together below; the
// definitions live in the source file named for the group.
#pragma once

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/event_slice.h"
#include "engine/square_layout.h"
#include "printing/client_drawing.h"
#include "printing/sheet_printer.h"
#include "window/controls.h"
#include "window/window_description.h"

class QAction;
class QMenu;
class QPainter;

namespace velmora {

class Velmora : public QMainWindow, public VelmoraEngine {
  Q_OBJECT

 public:
  explicit Velmora(QWidget* parent = nullptr);
  ~Velmora() override;

  // --- the controls of the window description (built in window_description.cpp) ---
  ClientArea* clientArea = nullptr;
  // Main page.
  QLabel *randomStartCountLabel = nullptr, *sizeLabel = nullptr, *printCountLabel = nullptr,
         *startNumberLabel = nullptr, *distanceLabel = nullptr, *lastNumberLabel = nullptr,
         *countingQuestionLabel = nullptr, *fundamentalSquaresLabel = nullptr, *shiftedSquaresLabel = nullptr,
         *rotatedSquaresLabel = nullptr, *completeSquaresCountLabel = nullptr, *blankCountLabel = nullptr,
         *magicTotalLabel = nullptr, *largerThanPageLabel = nullptr;
  TextBox *randomStartCountBox = nullptr, *sizeBox = nullptr, *printCountBox = nullptr,
          *startNumberBox = nullptr, *distanceBox = nullptr, *blankCountBox = nullptr;
  CheckBox *randomStartBox = nullptr, *fillPageBox = nullptr;
  CommandButton *createButton = nullptr, *infoButton = nullptr, *practiceButton = nullptr;
  // Properties page.
  QLabel *propertiesHeading = nullptr, *fiveByFiveHeading = nullptr;
  CheckBox *mainLinesBox = nullptr, *allDiagonalsBox = nullptr, *onlyMainCrossDiagonalsBox = nullptr,
           *allCrossDiagonalsBox = nullptr, *onlyMainCrossLinesBox = nullptr, *allCrossLinesBox = nullptr,
           *onlyMainScatteredCrossDiagonalsBox = nullptr, *allScatteredCrossDiagonalsBox = nullptr,
           *onlyMainScatteredCrossLinesBox = nullptr, *allScatteredCrossLinesBox = nullptr;
  CommandButton* doneButton = nullptr;
  PictureBox *crossDiagonalsPicture = nullptr, *crossLinesPicture = nullptr,
             *scatteredCrossDiagonalsPicture = nullptr, *scatteredCrossLinesPicture = nullptr;
  // Information page.
  QLabel *magicSquareHeading = nullptr, *magicSquareText = nullptr, *completeSquareHeading = nullptr,
         *completeSquareText = nullptr, *majorDiagonalCaption = nullptr, *minorDiagonalCaption = nullptr;
  CommandButton* backButton = nullptr;
  PictureBox *majorDiagonalPicture = nullptr, *minorDiagonalPicture = nullptr;
  // The practice answer box, and two spare boxes that nothing reads; they
  // lie right of the normal client area and hold the focus at start.
  TextBox *answerBox = nullptr, *firstSpareBox = nullptr, *secondSpareBox = nullptr;

  // --- the menu bar (top-level menus are hidden through their menuAction()) ---
  QMenu *optionsMenu = nullptr, *runMenu = nullptr, *printOptionsMenu = nullptr, *puzzleModeMenu = nullptr,
        *sizeMenu = nullptr, *highlightMenu = nullptr, *difficultyMenu = nullptr;
  QAction *quitItem = nullptr, *abortPrintingItem = nullptr, *newSquareItem = nullptr,
          *startOverItem = nullptr, *quitPlayingItem = nullptr, *printCompletedItem = nullptr,
          *printPuzzlesItem = nullptr, *printBothItem = nullptr, *highlightYesItem = nullptr,
          *highlightNoItem = nullptr, *easyItem = nullptr, *challengingItem = nullptr,
          *choosePropertiesItem = nullptr, *size5Item = nullptr, *size7Item = nullptr, *size11Item = nullptr,
          *size13Item = nullptr, *size17Item = nullptr, *size19Item = nullptr, *size23Item = nullptr,
          *size29Item = nullptr, *largerSizeItem = nullptr;
  // The member `size` hides QWidget::size(); use rect().size() for the window's.

  // --- the controls' font: the program's one face (program_face.h) at 8.25
  // pt; the drawing uses it at 9.75 pt (drawingFont(), printing/drawing_font.h) ---
  QFont controlFont;

  // --- fields of the derived figures ---
  // The page capacity just counted by countSquaresPerPage, read by the
  // print-count synchronisation right after.
  int pageCapacity = 0;

  // --- window and start-up ---
  void applyStartUpValues();
  // keepOpen could keep the window open; closing never asks to.
  void windowClosing(bool& keepOpen);
  void windowDestroyed();
  void quitChosen();
  void maximiseWindow();
  // Ends the program at once; no handler runs after it, and a run waiting
  // at an event point never continues. Tests replace it.
  virtual void endProgram();
  bool activated = false;  // applyStartUpValues has run

  // Platform hooks of the engine.
  void letEventsRun() override;
  bool randomStartTicked() const override;
  std::string randomStartCountText() const override;

  // --- derived figures ---
  enum class WidthForm { Layout, Run };
  enum class FitForm { Plain, Menu };
  enum class SyncForm { TypedCount, SizeStartDistance, FillPage };
  void showMagicTotalAndLastNumber();
  void computeNumberWidth(WidthForm form = WidthForm::Layout);
  void computeCellWidth();
  void applyPageFitTest(FitForm form = FitForm::Plain);
  void countSquaresPerPage();
  void syncPrintCount(SyncForm form);
  void showCountingTexts();
  // The layout update: number width, cell width, fit test (unless left out),
  // page capacity, print-count synchronisation after a change of size,
  // start or distance.
  void layoutUpdate(FitForm form = FitForm::Plain);

  // --- input boxes ---
  void startNumberKeyReleased(int keyCode, int shift);
  void distanceKeyReleased(int keyCode, int shift);
  void printCountChanged();
  void fillPageBoxClicked();
  void clampRandomStartCount();
  void normaliseInputBoxes();
  void readRunCounts();

  // --- size selection ---
  void sizeKeyReleased(int keyCode, int shift);
  void size5Chosen();
  void size7Chosen();
  void size11Chosen();
  void size13Chosen();
  void size17Chosen();
  void size19Chosen();
  void size23Chosen();
  void size29Chosen();
  void chooseSizeFromMenu(int order);
  void tickSizeMenu();

  // --- pages ---
  enum class MainPageForm { BatchRun, Practice, SidePage, Return };
  enum class RunMenuForm { Printing, Practice };
  void hideMainPage(MainPageForm form);
  void showMainPage(MainPageForm form);
  void showRunMenu(RunMenuForm form);
  void showInfoPage();
  void hideInfoPage();
  void showPropertiesPage();
  void hidePropertiesPage();
  void restoreTitleCaption();
  std::vector<QWidget*> propertiesPageControls() const;
  // After a page is shown the keyboard goes to its first control in the tab
  // order (pictures left out: they take the focus but offer nothing to do).
  void focusFirstControlOf(Page page);
  // The control the window keeps for a row of its table.
  QWidget* controlOf(const ControlDescription& row) const;
  // While a run shows its screen the window itself takes the keyboard, so
  // that the Q key reaches it.
  void focusRunScreen();
  // A batch run is between its start and its end.
  bool batchRunActive = false;

  // --- handlers and drawing built by the other groups; the window routes the
  // events to them ---
  // Options group: option menus, properties page, information page.
  void printCompletedChosen();
  void printPuzzlesChosen();
  void printBothChosen();
  void highlightYesChosen();
  void highlightNoChosen();
  void easyChosen();
  void challengingChosen();
  void choosePropertiesChosen();
  void propertiesDoneClicked();
  void infoClicked();
  void backToMainPageClicked();
  void mainLinesBoxClicked();
  void allDiagonalsBoxClicked();
  void onlyMainCrossDiagonalsBoxClicked();
  void allCrossDiagonalsBoxClicked();
  void onlyMainCrossLinesBoxClicked();
  void allCrossLinesBoxClicked();
  void onlyMainScatteredCrossDiagonalsBoxClicked();
  void allScatteredCrossDiagonalsBoxClicked();
  void onlyMainScatteredCrossLinesBoxClicked();
  void allScatteredCrossLinesBoxClicked();
  // Printing group: batch run, Q key, drawing surface.
  void createSquaresClicked();
  void windowKeyPressed(int keyCode, int shift);
  void createButtonKeyPressed(int keyCode, int shift);
  void abortPrintingChosen();
  void paintClientArea(QPainter& painter);
  void clearDrawing();
  // Practice group.
  void practiceClicked();
  // button: 1 left, 2 right, 4 middle; x, y in pixels of the client area.
  void windowMousePressed(int button, int shift, double x, double y);
  void answerBoxKeyPressed(int keyCode, int shift);
  void newSquareChosen();
  void startOverChosen();
  void quitPlayingChosen();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void buildControls();
  void buildMenus();
  void loadFonts();
  // Key handlers by control, filled from the window description.
  QHash<QObject*, void (Velmora::*)(int, int)> keyUpHandlers_;
  QHash<QObject*, void (Velmora::*)(int, int)> keyDownHandlers_;

 public:
  // The runs read the four 5 × 5 shape levels from their boxes when they
  // start, for squares of order 5 only; the boxes keep their ticks.
  void readShapeOptions();
  // Puts the six pictures, drawn anew, into their picture boxes.
  void loadPictures();

  // --- the drawing surface (the handlers paintClientArea and clearDrawing
  // are declared with the window's routing above) ---
  // What is drawn on the client area, kept until clearDrawing.
  ClientDrawing clientDrawing;
  DrawingSurface& drawingSurface();
  // Fields of the tiles, the page buffers and the end of the answer sheet.
  PageLayoutFields pageLayout;

  // --- run preparation ---
  void prepareBatchRun();
  void showProgressCaption();
  void computeVisibleTile();
  void resetLayoutCursor();

  // --- square drawing ---
  void drawSquare();
  void printPage();

  // --- batch run ---
  void advanceLayoutCursor();
  // One sheet to the printer, then an event point.
  void sendSheet();
  // The sheets the run sends when it is not stopped: pages (or tiles) of
  // squares, twice over in print mode 2.
  int countSheetsOfRun() const;
  int sheetsOfRun = 0;
  int sheetsSent = 0;
  // What the user is told once a run has ended early (empty: nothing).
  QString runEndMessage;
  // The end of a batch run, after its last square or at once on a stop
  // request.
  void endBatchRun();

  // --- answer sheet ---
  void copyToPageBuffers();
  void drawAnswerPage();

  // --- where the sheets go, and what the user is told when they cannot go ---
  // Not owned; null (the default) sends the sheets to the system's default
  // printer.
  void setSheetPrinter(SheetPrinter* printer) { sheetPrinter_ = printer; }
  SheetPrinter& sheetPrinter();
  // One message to the user, in a message box unless messageHook takes it
  // (tests).
  void tellUser(const QString& text);
  std::function<void(const QString&)> messageHook;
  // What the user is told when a run's numbers would be too large to draw.
  static constexpr const char* kNumbersTooLarge =
      "The numbers of these squares would reach 1E+200 or more, more than the program can show. "
      "Choose a smaller starting number or distance.";
  // Set when a sheet of this run could not be sent: the run then ends as
  // stopped and sends nothing more.
  bool sheetRefused = false;

  // How often the engine's event points really process pending events.
  EventSlice eventSlice;

 private:
  SheetPrinter* sheetPrinter_ = nullptr;
  std::unique_ptr<SystemSheetPrinter> systemPrinter_;

 public:
  // The print mode chosen in the menu when practice started: practice shows
  // puzzles only and gives the mode back when it ends.
  PrintMode savedPrintMode = PrintMode::Completed;
  // The column of the selection before the latest board click.
  int previousCol = 0;
  // The blank cell under the open answer box. An Enter judges the entry
  // against this cell, also after a click has moved the selection to a
  // filled cell, so every judged entry answers a blank.
  int answerBoxCol = 0;
  int answerBoxRow = 0;

  void showCreatingCaption();
  void showScoreCaption();
  void refreshWindow();
  void waitForAnswers();
  void leavePractice();
  // The caption while a practice square is built; the board opens no
  // answer box while the window shows it.
  QString creatingCaption() const;

 private:
  // The squares of a practice run, one after another, until a stop request.
  void playPracticeSquares();
  // The wait for answers is over: solved, next square, or stop.
  bool answersWaitOver() const;
  // Practice is refused when the square, with the inputs as the run really
  // uses them, does not fit the page: the board must be one block at (8, 8).
  void refusePractice();
  // The answer box takes at least the longest answer of the square.
  void fitAnswerBoxToAnswers();
  void closeAnswerBox();
  void openAnswerBox(int col, int row);
  // Writes a right answer into its cell of the board.
  void drawAnswer(int col, int row, double answer);

 public:
};

}  // namespace velmora
