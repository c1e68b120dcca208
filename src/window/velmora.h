// The Velmora window: one QMainWindow, built from the window description. It
// keeps the main page's settings, routes the events of its controls and menus
// to them (derived figures, input boxes, size selection, option menus, pages)
// and to the two runs, and owns the square engine and the runs, giving them
// what they need of a window (EngineHost, BatchRunWindow, PracticeWindow).
// Each group of procedures keeps its declarations together below; the
// definitions live in the source file named for the group.
#pragma once

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "engine/engine.h"
#include "practice/practice_run.h"
#include "printing/client_drawing.h"
#include "printing/sheet_printer.h"
#include "window/controls.h"
#include "window/event_slice.h"
#include "window/window_description.h"

class QAction;
class QMenu;
class QPainter;

namespace velmora {

class Velmora : public QMainWindow, private BatchRunWindow, private PracticeWindow {
  Q_OBJECT

 public:
  explicit Velmora(QWidget* parent = nullptr);
  ~Velmora() override;

 private:
  // The controls and menus are the window's own, so that only its handlers
  // change them. Each row of its table names the one it builds, so the two
  // functions that hold the table are friends; code outside finds a control
  // by its object name (the table's name column).
  friend std::span<const ControlDescription> windowControls();
  friend std::span<const MenuDescription> windowMenus();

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

 public:
  // --- the controls' font: the program's one face (program_face.h) at 8.25
  // pt; the drawing uses it at 9.75 pt (drawingFont(), printing/drawing_font.h) ---
  QFont controlFont;

  // --- window and start-up (velmora.cpp) ---
  void applyStartUpValues();
  // keepOpen could keep the window open; closing never asks to.
  void windowClosing(bool& keepOpen);
  void windowDestroyed();
  void quitChosen();
  void maximiseWindow() override;
  // Ends the program at once; no handler runs after it, and a run waiting
  // at an event point never continues. Tests replace it.
  virtual void endProgram();
  bool activated = false;  // applyStartUpValues has run

  // What the engine and the runs need of the window: its event points, the
  // run state that its handlers change there, and the random-start boxes,
  // read at every square.
  void letEventsRun() override;
  RunState& runState() override { return runState_; }
  RandomStartInputs randomStartInputs() const override;
  // How often the event points really process pending events.
  EventSlice eventSlice;

  // The settings as the main page shows them; a run reads its own copy when
  // it starts, and only that copy takes the count to print and the blanks,
  // read from their boxes then.
  const RunSettings& settings() const { return settings_; }
  // The cell width of the square the main page describes, which its fit
  // test and page capacity follow.
  int cellWidth() const { return cellWidth_; }
  VelmoraEngine& engine() { return engine_; }
  const VelmoraEngine& engine() const { return engine_; }

  // --- derived figures (derived_figures.cpp) ---
  enum class FitForm { Plain, Menu };
  enum class SyncForm { TypedCount, SizeStartDistance, FillPage };
  void showMagicTotalAndLastNumber();
  void applyPageFitTest(FitForm form = FitForm::Plain);
  void countSquaresPerPage();
  void syncPrintCount(SyncForm form);
  void showCountingTexts();
  // The layout update: cell width, fit test (unless left out),
  // page capacity, print-count synchronisation after a change of size,
  // start or distance.
  void layoutUpdate(FitForm form = FitForm::Plain);
  // The page capacity just counted by countSquaresPerPage, read by the
  // print-count synchronisation right after.
  int pageCapacity = 0;
  int mainPageCellWidth() const;

  // --- input boxes (input_boxes.cpp) ---
  void startNumberKeyReleased(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void distanceKeyReleased(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void printCountChanged();
  void fillPageBoxClicked();
  void clampRandomStartCount();
  void normaliseInputBoxes();
  void readRunCounts(RunSettings& settings) override;

  // --- size selection (size_selection.cpp) ---
  void sizeKeyReleased(Qt::Key key, Qt::KeyboardModifiers modifiers);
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

  // --- option menus, properties page (option_menus.cpp), information page
  // (info_page.cpp) ---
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
  // The runs read the four 5 × 5 shape levels from their boxes when they
  // start, for squares of order 5 only; the boxes keep their ticks.
  void readShapeOptions();
  // Puts the six pictures, drawn anew, into their picture boxes.
  void loadPictures();

  // --- pages (pages.cpp) ---
  enum class MainPageForm { BatchRun, Practice, SidePage, Return };
  enum class RunMenuForm { Printing, Practice };
  void hideMainPage(MainPageForm form);
  void showMainPage(MainPageForm form);
  void showRunMenu(RunMenuForm form);
  void showInfoPage();
  void hideInfoPage();
  void showPropertiesPage();
  void hidePropertiesPage();
  void restoreTitleCaption() override;
  // Shows or hides every control of a page of the table, and enables or
  // disables those that the page disables while it is hidden.
  void setPageShown(Page page, bool shown);
  // After a page is shown the keyboard goes to its first control in the tab
  // order (pictures left out: they take the focus but offer nothing to do).
  void focusFirstControlOf(Page page);
  // The control the window keeps for a row of its table.
  QWidget* controlOf(const ControlDescription& row) const;
  // Gives the keyboard to a control, with the focus frame shown as after a
  // move by the keyboard.
  void handKeyboardBackTo(QWidget* control);
  // While a run shows its screen the window itself takes the keyboard, so
  // that the Q key reaches it.
  void focusRunScreen();

  // --- the runs and their handlers (run_handlers.cpp) ---
  void createSquaresClicked();
  void practiceClicked();
  void windowKeyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void createButtonKeyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void abortPrintingChosen();
  // button: 1 left, 2 right, 4 middle; x, y in pixels of the client area.
  void windowMousePressed(int button, Qt::KeyboardModifiers modifiers, double x, double y);
  void answerBoxKeyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void newSquareChosen();
  void startOverChosen();
  void quitPlayingChosen();
  BatchRun& batchRun() { return batchRun_; }
  const BatchRun& batchRun() const { return batchRun_; }
  PracticeRun& practice() { return practice_; }
  const PracticeRun& practice() const { return practice_; }

  // --- the drawing, the sheets and messages (run_window.cpp) ---
  // What is drawn on the client area, kept until it is cleared.
  ClientDrawing clientDrawing;
  DrawingSurface& drawingSurface() { return clientDrawing; }
  void paintClientArea(QPainter& painter);
  void clearDrawing();
  // Not owned; null (the default) sends the sheets to the system's default
  // printer.
  void setSheetPrinter(SheetPrinter* printer) { sheetPrinter_ = printer; }
  SheetPrinter& sheetPrinter();
  // One message to the user, in a message box unless messageHook takes it
  // (tests). The box leaves the window usable, and closable, while it shows.
  void tellUser(const QString& text);
  std::function<void(const QString&)> messageHook;
  void refreshWindow() override;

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
  // The four columns of the 5 × 5 properties, each with its two boxes and
  // the field of its shape (option_menus.cpp).
  struct ShapePair;
  static std::array<ShapePair, 4> shapePairs(Velmora& w);
  // Key handlers by control, filled from the window description.
  QHash<QObject*, void (Velmora::*)(Qt::Key, Qt::KeyboardModifiers)> keyUpHandlers_;
  QHash<QObject*, void (Velmora::*)(Qt::Key, Qt::KeyboardModifiers)> keyDownHandlers_;

  // What the runs need of the window (run_window.cpp).
  void letPendingEventsRun() override;
  void waitForEvents(bool sleep) override;
  void setCaption(const std::string& caption) override;
  RunSettings readRunSettings() override;
  void showRunScreen() override;
  void showMainPageAfterRun() override;
  void keepMainPage() override;
  void showPracticeScreen() override;
  void showMainPageAfterPractice() override;
  DrawingSurface& drawing() override { return clientDrawing; }
  PrintOutcome chooseRunPrinter(std::string* problem) override;
  PrintOutcome printSheet(std::string* problem) override;
  // Where the printer waits for the print system: events run, and a stop
  // gives the request up.
  SheetPrinter::WaitPoint printerWaitPoint();
  void tellUser(const std::string& text) override { tellUser(QString::fromStdString(text)); }
  void sizeAnswerBox(int width, int height, int maxChars) override;
  void setAnswerBoxMaxChars(int maxChars) override;
  void openAnswerBox(int x, int y) override;
  void closeAnswerBox() override;
  std::string answerBoxText() const override;
  void clearAnswerBox() override;

  // The message box while it is open; null once it is closed.
  QPointer<QMessageBox> messageBox_;
  SheetPrinter* sheetPrinter_ = nullptr;
  std::unique_ptr<SystemSheetPrinter> systemPrinter_;
  RunState runState_ = RunState::Running;
  int cellWidth_ = 0;
  // The Create button was disabled when the main page gave way to practice
  // or a side page.
  bool createWasDisabled_ = false;
  VelmoraEngine engine_{*this};
  BatchRun batchRun_{engine_, *this};
  PracticeRun practice_{engine_, *this};

 protected:
  RunSettings settings_;
};

}  // namespace velmora
