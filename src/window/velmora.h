// The Velmora window: one QMainWindow that owns every shared field (through
// the engine class it builds on) and every control of the window description.
// Each group of procedures keeps its declarations in its own section below;
// the definitions live in the source file named for the group.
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

  // BEGIN window section (window description, start-up, derived figures,
  // input boxes, size selection, pages)

  // --- the controls of the window description (built in window_description.cpp) ---
  ClientArea* clientArea = nullptr;
  // Main page.
  QLabel *Label20 = nullptr, *Label2 = nullptr, *Label1 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
         *Label18 = nullptr, *Label4 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
         *Label7 = nullptr, *Label8 = nullptr, *Label11 = nullptr, *Label19 = nullptr;
  TextBox *Text7 = nullptr, *Text2 = nullptr, *Text1 = nullptr, *text4 = nullptr, *Text5 = nullptr,
          *Text3 = nullptr;
  CheckBox *Check1 = nullptr, *Check12 = nullptr;
  CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command4 = nullptr;
  // Properties page.
  QLabel *Label22 = nullptr, *Label21 = nullptr;
  CheckBox *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check6 = nullptr,
           *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr, *Check11 = nullptr;
  CommandButton* Command6 = nullptr;
  PictureBox *Picture3 = nullptr, *Picture6 = nullptr, *Picture5 = nullptr, *Picture4 = nullptr;
  // Information page.
  QLabel *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
         *Label17 = nullptr;
  CommandButton* Command3 = nullptr;
  PictureBox *Picture1 = nullptr, *Picture2 = nullptr;
  // The practice answer box and the two boxes Text(34), Text(35) of the
  // control array Text, which nothing reads; they hold the focus at start.
  TextBox *Text6 = nullptr, *Text34 = nullptr, *Text35 = nullptr;
  TextBox* Text(int index) const { return index == 34 ? Text34 : index == 35 ? Text35 : nullptr; }

  // --- the menu bar (top-level menus are hidden through their menuAction()) ---
  QMenu *options2 = nullptr, *options1 = nullptr, *printoptions = nullptr, *puzzlemode = nullptr,
        *size = nullptr, *answers = nullptr, *difficulty = nullptr;
  QAction *quit = nullptr, *aprinting = nullptr, *newsquare = nullptr, *startover = nullptr,
          *qplaying = nullptr, *panswers = nullptr, *ppuzzles = nullptr, *pboth = nullptr,
          *highlighted = nullptr, *nhighlighted = nullptr, *easy = nullptr, *challenging = nullptr,
          *chooseproperties = nullptr, *sqr5 = nullptr, *sqr7 = nullptr, *sqr11 = nullptr, *sqr13 = nullptr,
          *sqr17 = nullptr, *sqr19 = nullptr, *sqr23 = nullptr, *sqr29 = nullptr, *larger = nullptr;
  // The member `size` hides QWidget::size(); use rect().size() for the window's.

  // --- the controls' font: the program's one face (program_face.h) at 8.25
  // pt; the drawing uses it at 9.75 pt (drawingFont(), printing/drawing_font.h) ---
  QFont controlFont;

  // --- fields of the derived figures ---
  // The page capacity just counted by countSquaresPerPage, read by the
  // print-count synchronisation right after.
  int pageCapacity = 0;

  // --- window and start-up ---
  void Form_Activate();
  void Form_Unload(int& cancel);
  void Form_Terminate();
  void quit_Click();
  void maximiseWindow();
  // Ends the program at once; no handler runs after it, and a run waiting
  // at an event point never continues. Tests replace it.
  virtual void endProgram();
  bool activated = false;  // Form_Activate has run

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
  void text4_KeyUp(int keyCode, int shift);
  void Text5_KeyUp(int keyCode, int shift);
  void Text1_Change();
  void Check12_Click();
  void clampRandomStartCount();
  void normaliseInputBoxes();
  void readRunCounts();

  // --- size selection ---
  void Text2_KeyUp(int keyCode, int shift);
  void sqr5_Click();
  void sqr7_Click();
  void sqr11_Click();
  void sqr13_Click();
  void sqr17_Click();
  void sqr19_Click();
  void sqr23_Click();
  void sqr29_Click();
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
  // While a run shows its screen the window itself takes the keyboard, so
  // that the Q key reaches it.
  void focusRunScreen();
  // A batch run is between its start and its end.
  bool batchRunActive = false;

  // --- handlers and drawing built by the other groups; the window routes the
  // events to them (placeholder bodies in pending_*.cpp until they land) ---
  // Options group: option menus, properties page, information page.
  void panswers_Click();
  void ppuzzles_Click();
  void pboth_Click();
  void highlighted_Click();
  void nhighlighted_Click();
  void easy_Click();
  void challenging_Click();
  void chooseproperties_Click();
  void Command6_Click();
  void Command2_Click();
  void Command3_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Check9_Click();
  void Check10_Click();
  void Check11_Click();
  // Printing group: batch run, Q key, drawing surface.
  void Command1_Click();
  void Form_KeyDown(int keyCode, int shift);
  void Command1_KeyDown(int keyCode, int shift);
  void aprinting_Click();
  void paintClientArea(QPainter& painter);
  void clearDrawing();
  // Practice group.
  void Command4_Click();
  // button: 1 left, 2 right, 4 middle; x, y in pixels of the client area.
  void Form_MouseDown(int button, int shift, double x, double y);
  void Text6_KeyDown(int keyCode, int shift);
  void newsquare_Click();
  void startover_Click();
  void qplaying_Click();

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
  // END window section

  // BEGIN options section (option menus, properties page, information page)
  // The runs read the four 5 × 5 shape levels from their boxes when they
  // start, for squares of order 5 only; the boxes keep their ticks.
  void readShapeOptions();
  // Puts the six pictures, drawn anew, into their picture boxes.
  void loadPictures();
  // END options section

  // BEGIN printing section (run preparation, square drawing, batch run,
  // answer sheet)

  // --- the drawing surface (the handlers paintClientArea and clearDrawing
  // are declared with the window's routing above) ---
  // What is drawn on the client area, kept until clearDrawing.
  ClientDrawing clientDrawing;
  DrawingSurface& drawingSurface();
  // Fields of the tiles, the page buffers and the end of the answer sheet.
  PageLayoutFields pageLayout;

  // --- run preparation ---
  void mainsub1();
  void showProgressCaption();
  void computeVisibleTile();
  void resetLayoutCursor();

  // --- square drawing ---
  void showsquare();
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
  // Step 5 of the run, after its last square or at once on a stop request.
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
  // END printing section

  // BEGIN practice section (practice run, board, answer box)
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
  // END practice section
};

}  // namespace velmora
