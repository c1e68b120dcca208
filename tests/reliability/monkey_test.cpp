// A long random sequence of user actions on the real window, seeded and
// reproducible: texts typed and pasted into every box, the arrow keys in the
// size box, every visible menu item, button and check box, clicks anywhere,
// batch runs and practice runs started and stopped at random event points,
// answers typed on the practice board, the Q key, and closing at the end.
// After every action the window must be in a state the program can be in,
// and at the end the walk must have reached what it is for: batch runs
// started and finished, sheets and puzzles checked, practice boards played
// and answers judged, in proportion to its actions.
//
// VELMORA_MONKEY_ACTIONS sets the number of actions (default 20000, the
// test command's run); VELMORA_MONKEY_SEED the seed (default fixed). A failure
// names the seed and the last actions, so it can be replayed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "drawing_reading.h"
#include "gui_support.h"
#include "layout/number_widths.h"
#include "layout/square_drawing.h"
#include "main_page/figures.h"
#include "shared/number_text.h"
#include "square_checks.h"

namespace velmora {
namespace {

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return std::strtol(v, nullptr, 10);
}

// The window with the engine's event points open to the test: whatever the
// test wants to happen "while events run" happens there, as a user's event
// would, and then the window's own processing follows.
class MonkeyWindow : public test::TestWindow {
 public:
  void letEventsRun() override {
    if (atEventPoint) atEventPoint();
    Velmora::letEventsRun();
  }
  std::function<void()> atEventPoint;
};

// Keeps nothing; checks every sheet as it is handed over.
class CheckingPrinter final : public SheetPrinter {
 public:
  // A batch run chooses its printer once, when it starts.
  PrintOutcome chooseRunPrinter(const WaitPoint&, QString*) override {
    if (onRunStart) onRunStart();
    return PrintOutcome::Done;
  }
  std::function<void()> onRunStart;
  PrintOutcome printSheet(const Drawing& drawing, QWidget*, const WaitPoint&, QString*) override {
    if (onSheet) onSheet(drawing);
    ++sheets;
    return PrintOutcome::Done;
  }
  std::function<void(const Drawing&)> onSheet;
  long sheets = 0;
};

class Monkey : public ::testing::Test, public test::TestWindowControls {
 protected:
  void SetUp() override {
    seed_ = static_cast<std::uint64_t>(envNumber("VELMORA_MONKEY_SEED", 20261218));
    budget_ = envNumber("VELMORA_MONKEY_ACTIONS", 20000);
    rng_.seed(seed_);
    w_ = std::make_unique<MonkeyWindow>();
    w_->show();
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    // Every event point processes events, so the run is the same each time.
    w_->eventSlice = EventSlice(std::chrono::nanoseconds(0));
    w_->engine().seedRandom(seed_);
    w_->setSheetPrinter(&printer_);
    w_->messageHook = [this](const QString& text) { note("told the user: " + text.toStdString()); };
    printer_.onSheet = [this](const Drawing& d) { checkSheet(d); };
    printer_.onRunStart = [this] { sheetsInRun_ = 0; };
    w_->atEventPoint = [this] { eventPoint(); };
    waitTimer_.setInterval(0);
    QObject::connect(&waitTimer_, &QTimer::timeout, [this] { waitTurn(); });
    waitTimer_.start();
  }

  void TearDown() override {
    waitTimer_.stop();
    w_->atEventPoint = nullptr;
    w_.reset();
  }

  MonkeyWindow& w() { return *w_; }
  const QObject& controlsWindow() const override { return *w_; }

  // --- random choices ---
  int below(int m) { return static_cast<int>(std::uniform_int_distribution<int>(0, m - 1)(rng_)); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  QString randomText(int maxLength) {
    static const char* const kPieces[] = {"0",  "1",   "5", "7", "9",   "13", "25", "29",
                                          "97", "101", "-", "+", ".",   "E",  "e",  "E+",
                                          "E-", "D",   " ", "x", "abc", "Q",  "99", "3"};
    static const char* const kWhole[] = {"9E+99",     "-9E+99",    "999999999", "1E+300", "-1E-300",
                                         "123456789", "0.0000001", "-.5",       "2.5",    "1E+200",
                                         "9E+307",    "1E+999",    "",          "0",      "-0",
                                         "  7 ",      "1,5",       "1e5",       "5d2",    "31"};
    QString t;
    switch (below(4)) {
      case 0:
        t = QString::fromLatin1(kWhole[below(static_cast<int>(std::size(kWhole)))]);
        break;
      case 1:  // digits
        for (int k = below(10) + 1; k > 0; --k) t += QChar('0' + below(10));
        break;
      case 2: {  // pieces of numbers
        for (int k = below(5) + 1; k > 0; --k) t += QString::fromLatin1(kPieces[below(24)]);
        break;
      }
      default:  // any printable characters
        for (int k = below(12) + 1; k > 0; --k) t += QChar(32 + below(95));
        break;
    }
    if (maxLength > 0 && t.size() > maxLength) t.truncate(maxLength);
    return t;
  }

  // --- the actions ---
  std::vector<TextBox*> usableBoxes() {
    std::vector<TextBox*> boxes;
    for (TextBox* b : {sizeBox(), startNumberBox(), distanceBox(), printCountBox(), blankCountBox(),
                       randomStartCountBox()}) {
      if (b->isVisible() && b->isEnabled()) boxes.push_back(b);
    }
    return boxes;
  }

  void typeInto(TextBox* box) {
    const QString text = randomText(box->maxChars() > 0 ? box->maxChars() + 2 : 14);
    note("type '" + text.toStdString() + "' into " + box->objectName().toStdString());
    box->setFocus();
    if (chance(0.6)) {
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::keyClicks(box, text);
  }

  void pasteInto(TextBox* box) {
    // Up to the box's maximum length (and a little beyond, which the box
    // refuses); very long texts for the boxes without a limit.
    const int limit = box->maxChars();
    QString text;
    const int length = limit > 0 ? limit - 1 + below(3) : 1 + below(300);
    const QString digits = chance(0.5) ? QStringLiteral("9") : QStringLiteral("1234567890E+-.x ");
    for (int k = 0; k < length; ++k) text += digits[below(static_cast<int>(digits.size()))];
    note("paste " + std::to_string(text.size()) + " characters into " + box->objectName().toStdString());
    QApplication::clipboard()->setText(text);
    box->setFocus();
    if (chance(0.7)) box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }

  // Every item a user can choose: the items of the visible, enabled menus
  // and, through their visible and enabled parents, of the submenus
  // ("Highlight Answers?", "Difficulty").
  std::vector<QAction*> usableMenuItems() {
    std::vector<QAction*> items;
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        if (a->menu() != nullptr) {
          collect(a->menu());
          continue;
        }
        if (a == quitItem()) continue;  // the close at the end ends the program
        items.push_back(a);
      }
    };
    for (QAction* top : w().menuBar()->actions()) {
      if (!top->isVisible() || !top->isEnabled() || top->menu() == nullptr) continue;
      collect(top->menu());
    }
    return items;
  }

  std::vector<QAbstractButton*> usableButtons() {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : clientArea()->findChildren<QAbstractButton*>()) {
      if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
    }
    return buttons;
  }

  void clickAnywhere() {
    const QRect area = clientArea()->rect();
    const QPoint p(below(area.width()), below(area.height()));
    QWidget* target = clientArea()->childAt(p);
    if (target == nullptr) target = clientArea();
    const Qt::MouseButton button = chance(0.8)   ? Qt::LeftButton
                                   : chance(0.5) ? Qt::RightButton
                                                 : Qt::MiddleButton;
    note("click at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") on " +
         target->objectName().toStdString());
    if (chance(0.1)) {
      QTest::mouseDClick(target, button, {}, target->mapFrom(clientArea(), p));
    } else {
      QTest::mouseClick(target, button, {}, target->mapFrom(clientArea(), p));
    }
  }

  void pressQ() {
    QWidget* target =
        createButton()->isVisible() && chance(0.3) ? static_cast<QWidget*>(createButton()) : &w();
    note("Q on " + target->objectName().toStdString());
    QTest::keyClick(target, Qt::Key_Q, chance(0.5) ? Qt::ShiftModifier : Qt::NoModifier);
  }

  // One action of the user on whatever the window shows.
  void act() {
    ++actions_;
    ++topActions_;
    const int kind = below(100);
    std::vector<TextBox*> boxes = usableBoxes();
    if (kind < 30 && !boxes.empty()) {
      typeInto(boxes[static_cast<std::size_t>(below(static_cast<int>(boxes.size())))]);
    } else if (kind < 36 && !boxes.empty()) {
      pasteInto(boxes[static_cast<std::size_t>(below(static_cast<int>(boxes.size())))]);
    } else if (kind < 46 && sizeBox()->isVisible() && sizeBox()->isEnabled()) {
      const bool up = chance(0.5);
      note(up ? "Up in sizeBox" : "Down in sizeBox");
      QTest::keyClick(sizeBox(), up ? Qt::Key_Up : Qt::Key_Down);
    } else if (kind < 66) {
      std::vector<QAction*> items = usableMenuItems();
      if (items.empty()) return;
      QAction* a = items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
      note("menu " + a->objectName().toStdString());
      a->trigger();
    } else if (kind < 84) {
      std::vector<QAbstractButton*> buttons = usableButtons();
      if (buttons.empty()) return;
      QAbstractButton* b = buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
      if ((b == createButton() || b == practiceButton()) && chance(0.5)) keepRunsShort();
      note("click " + b->objectName().toStdString());
      runStarted_ = false;
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    } else if (kind < 95) {
      clickAnywhere();
    } else {
      pressQ();
    }
    afterRun();
    checkInvariants("after: " + lastNote());
  }

  // Most runs are kept to a few small squares, so that the sequence holds
  // many runs; the rest take what the boxes say.
  void keepRunsShort() {
    if (!printCountBox()->isVisible()) return;
    note("count 1-3, blanks as typed");
    printCountBox()->setFocus();
    QTest::keyClick(printCountBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(printCountBox(), QString::number(1 + below(3)));
  }

  // A run has returned to the main page (or never started).
  void afterRun() {
    if (runStarted_) {
      EXPECT_LE(maxPointsAfterStop_, 1) << context();
      // A batch run that printed its count ended by itself.
      if (!practiceRun_ && w().batchRun().squaresPrinted() == w().batchRun().settings().printTotal)
        ++batchRunsFinished_;
      runStarted_ = false;
      pointsInRun_ = 0;
    }
    pointsAfterStop_ = 0;
  }

  // --- inside the runs ---
  // An event point of the engine (generator, fill, blank phase, answer
  // sheet): now and then the user does something.
  void eventPoint() {
    if (!runStarted_) {
      runStarted_ = true;
      practiceRun_ = w().practice().active();
      ++(practiceRun_ ? practiceRuns_ : batchRuns_);
      pointsInRun_ = 0;
      maxPointsAfterStop_ = 0;
      actionsInRun_ = 0;
      stopAtPoint_ = 500 + below(20000);
      lastRunState_ = RunState::Running;
    }
    ++pointsInRun_;
    // A stop request is honoured at the event point where it was seen.
    if (w().runState() == RunState::Stop) {
      ++pointsAfterStop_;
      maxPointsAfterStop_ = std::max(maxPointsAfterStop_, pointsAfterStop_);
    }
    // A blank phase has ended when the state goes from 2 back to 0: the
    // puzzle it made is still the engine's puzzle while the next square is
    // built.
    if (lastRunState_ == RunState::Puzzle && w().runState() == RunState::Running) {
      checkPuzzleGrid("puzzle of a finished blank phase", false);
    }
    lastRunState_ = w().runState();
    if (w().runState() == RunState::Stop) return;
    if (pointsInRun_ >= stopAtPoint_ || actions_ >= budget_) {
      requestStop();
      return;
    }
    if (!chance(0.005)) return;
    ++actions_;
    inRunAction();
  }

  void requestStop() {
    if (w().runState() == RunState::Stop) return;
    ++actions_;
    const int how = below(3);
    if (how == 0) {
      pressQ();
    } else if (w().practice().active()) {
      note("Quit playing");
      quitPlayingItem()->trigger();
    } else {
      note("Abort printing");
      abortPrintingItem()->trigger();
    }
    checkInvariants("after the stop: " + lastNote());
  }

  // What the user can do while a run lets events run.
  void inRunAction() {
    ++actionsInRun_;
    ++inRunActions_;
    const int kind = below(100);
    if (kind < 10) {
      requestStop();
      return;
    }
    if (kind < 35) {
      std::vector<QAction*> items = usableMenuItems();
      if (!items.empty()) {
        QAction* a = items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
        note("menu " + a->objectName().toStdString() + " during the run");
        a->trigger();
      }
    } else if (kind < 60 && w().practice().active()) {
      clickBoard();
    } else if (kind < 80 && answerBox()->isVisible()) {
      answer();
    } else {
      clickAnywhere();
    }
    checkInvariants("after: " + lastNote());
  }

  // A turn of the practice wait (the timer fires at every turn, and also
  // at the engine's event points, where it does nothing).
  void waitTurn() {
    if (!w().practice().active() || w().runState() != RunState::Puzzle ||
        w().windowTitle().toStdString() == w().practice().creatingCaption()) {
      return;
    }
    if (w().windowTitle() != shownCaption_ || !inWait_) {
      // A new board: check it once before anything is answered.
      if (!inWait_) checkBoard();
      inWait_ = true;
    }
    shownCaption_ = w().windowTitle();
    ++actions_;
    if (actions_ >= budget_ || actionsInRun_ > 300) {
      requestStop();
      inWait_ = false;
      return;
    }
    ++actionsInRun_;
    ++waitActions_;
    const int kind = below(100);
    if (kind < 3) {
      requestStop();
    } else if (kind < 8) {
      note(chance(0.5) ? "New Square" : "Start Over");
      (lastNote() == "New Square" ? newSquareItem() : startOverItem())->trigger();
    } else if (kind < 50) {
      clickBoard();
    } else if (kind < 90 && answerBox()->isVisible()) {
      answer();
    } else if (kind < 95) {
      clickAnywhere();
    } else {
      pressQ();
    }
    if (w().runState() != RunState::Puzzle) inWait_ = false;
    checkInvariants("in the wait, after: " + lastNote());
  }

  void clickBoard() {
    const int n = w().practice().settings().squareSize;
    int col = 1 + below(n);
    int row = 1 + below(n);
    // Mostly on blank cells, where the answer box opens.
    if (chance(0.7)) {
      std::vector<std::pair<int, int>> blanks;
      for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
          if (isBlank(w().engine().puzzle()[c][r])) blanks.emplace_back(c, r);
        }
      }
      if (!blanks.empty())
        std::tie(col, row) = blanks[static_cast<std::size_t>(below(static_cast<int>(blanks.size())))];
    }
    const QPoint p(static_cast<int>(page::kMargin + (col - 1) * w().practice().squareLayout().cellWidth + 3),
                   static_cast<int>(page::kMargin + (row - 1) * 18 + 3));
    note("board click on (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    QTest::mouseClick(clientArea(), Qt::LeftButton, {}, p);
  }

  void answer() {
    const int col = w().practice().answerBoxCol();
    const int row = w().practice().answerBoxRow();
    QString text;
    const int kind = below(10);
    if (kind < 6 && col >= 1 && row >= 1) {
      text = QString::fromStdString(numberText(w().engine().answers()[col][row]));
    } else if (kind < 8) {
      text = QString::number(below(100));
    } else {
      text = randomText(answerBox()->maxChars());
    }
    note("answer '" + text.toStdString() + "' and Enter");
    const double right = w().practice().correctCount();
    const double wrong = w().practice().incorrectCount();
    answerBox()->setFocus();
    QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(answerBox(), text);
    QTest::keyClick(answerBox(), Qt::Key_Return);
    if (w().practice().correctCount() > right) {
      ++rightAnswers_;
      if (w().practice().openBlanks() == 0) ++boardsSolved_;
    }
    if (w().practice().incorrectCount() > wrong) ++wrongAnswers_;
  }

  // --- the checks ---
  void checkInvariants(const std::string& where) {
    SCOPED_TRACE(where);
    const auto exactlyOne = [&](std::initializer_list<QAction*> group, const char* name) {
      int ticked = 0;
      for (QAction* a : group) ticked += a->isChecked() ? 1 : 0;
      EXPECT_EQ(ticked, 1) << name << "; " << context();
    };
    exactlyOne({printCompletedItem(), printPuzzlesItem(), printBothItem()}, "print options");
    exactlyOne({highlightYesItem(), highlightNoItem()}, "highlighting");
    exactlyOne({easyItem(), challengingItem()}, "difficulty");
    exactlyOne({size5Item(), size7Item(), size11Item(), size13Item(), size17Item(), size19Item(),
                size23Item(), size29Item(), largerSizeItem()},
               "size");
    // The marks tell the fields.
    const PrintMode mode = w().settings().printMode;
    EXPECT_EQ(printBothItem()->isChecked(), mode == PrintMode::Both) << context();
    EXPECT_EQ(printPuzzlesItem()->isChecked(), mode == PrintMode::Puzzles) << context();
    EXPECT_EQ(highlightYesItem()->isChecked(), w().settings().highlightAnswers) << context();
    EXPECT_EQ(easyItem()->isChecked(), w().settings().difficultyLevel == DifficultyLevel::Easy) << context();
    EXPECT_EQ(largerSizeItem()->isChecked(), w().settings().squareSize > 29) << context();

    const bool mainPage = createButton()->isVisible();
    if (mainPage) {
      EXPECT_EQ(createButton()->isEnabled(), w().settings().squareSize <= 101) << context();
      const double n = w().settings().squareSize;
      // Practice is offered exactly while one square of the figures shown
      // fits the page, and the warning says when it does not.
      const int cw = page::cellWidthFor(
          layout::numberWidthOf(n, w().settings().startNumber, w().settings().numberStep).width);
      const bool fits = page::squareFitsPage(w().settings().squareSize, cw);
      EXPECT_EQ(practiceButton()->isEnabled(), fits) << context();
      EXPECT_EQ(largerThanPageLabel()->isVisible(), !fits) << context();
      const double total = figures::magicTotal(n, w().settings().startNumber, w().settings().numberStep);
      const double last = figures::lastNumber(n, w().settings().startNumber, w().settings().numberStep);
      // Against their closed forms, where whole numbers keep every double
      // exact: n·s + d·n·(n² − 1)/2 and s + d·(n² − 1).
      const double s0 = w().settings().startNumber;
      const double d0 = w().settings().numberStep;
      if (n <= 1000 && std::floor(s0) == s0 && std::floor(d0) == d0 && std::fabs(s0) <= 1e6 &&
          std::fabs(d0) <= 1e6) {
        EXPECT_EQ(total, n * s0 + d0 * n * (n * n - 1) / 2) << context();
        EXPECT_EQ(last, s0 + d0 * (n * n - 1)) << context();
      }
      const std::string totalText = numberText(total);
      const std::string lastText = numberText(last);
      EXPECT_EQ(test::textOf(magicTotalLabel()), std::isfinite(total) && totalText.size() <= 11
                                                     ? "Magic Total = " + totalText
                                                     : std::string("Magic Total is {very large!}"))
          << context();
      EXPECT_EQ(test::textOf(lastNumberLabel()), std::isfinite(last) && lastText.size() <= 7
                                                     ? "Last number equals: " + lastText
                                                     : std::string("Last number is {very large!}"))
          << context();
    }
    for (const QLabel* label : clientArea()->findChildren<QLabel*>()) {
      EXPECT_FALSE(label->text().contains(QStringLiteral("Infinity")) ||
                   label->text().contains(QStringLiteral("NaN")))
          << label->objectName().toStdString() << ": " << label->text().toStdString() << "; " << context();
    }
    EXPECT_FALSE(w().windowTitle().contains(QStringLiteral("Infinity")) ||
                 w().windowTitle().contains(QStringLiteral("NaN")))
        << context();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    if (::testing::Test::HasFailure()) failed_ = true;
  }

  // withAnswers: the engine's answers still hold this puzzle's square (not
  // while the next square is being built in them).
  void checkPuzzleGrid(const std::string& what, bool withAnswers = true) {
    const int n = runSettings().squareSize;
    ++puzzlesChecked_;
    const std::string problem =
        test::puzzleProblem(w().engine().puzzle(), withAnswers ? &w().engine().answers() : nullptr, n);
    EXPECT_EQ(problem, "") << what << "; " << context();
    if (!problem.empty()) failed_ = true;
  }

  // A practice board that waits for its first answer.
  void checkBoard() {
    const int n = runSettings().squareSize;
    ++boardsChecked_;
    const std::string square =
        test::completeSquareProblem(test::gridValues(w().engine().answers(), n), n, runSettings().numberStep);
    EXPECT_EQ(square, "") << "practice square; " << context();
    checkPuzzleGrid("practice board");
    int blanks = 0;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) blanks += isBlank(w().engine().puzzle()[c][r]) ? 1 : 0;
    }
    EXPECT_EQ(w().practice().openBlanks(), blanks) << context();
  }

  // Every square of a sheet: finite numbers, a complete square where no cell
  // is blank, and every puzzle of a puzzle sheet solvable.
  void checkSheet(const Drawing& sheet) {
    const int n = runSettings().squareSize;
    const int cw = runLayout().cellWidth;
    const bool fits = runLayout().fitsPage();
    // In print mode 2 a page's answer sheet follows its puzzle sheet, and a
    // square larger than a page prints all its puzzle tiles, then all its
    // answer tiles.
    const int tilesOfASquare = fits ? 1
                                    : ((n + runLayout().tileCols - 1) / runLayout().tileCols) *
                                          ((n + runLayout().tileRows - 1) / runLayout().tileRows);
    const bool answerSheet =
        runSettings().printMode == PrintMode::Both && (sheetsInRun_ / tilesOfASquare) % 2 == 1;
    ++sheetsInRun_;
    std::vector<test::PlacedText> texts = test::textsOf(sheet);
    std::string tileLabel;
    if (!fits && !texts.empty()) {
      tileLabel = texts.front().text;
      texts.erase(texts.begin());
    }
    for (const test::PlacedText& t : texts) {
      const double v = numberValue(t.text);
      EXPECT_TRUE(std::isfinite(v) && numberText(v) == t.text) << "drawn: " << t.text << "; " << context();
    }
    if (!fits) {
      checkTile(tileLabel, texts, answerSheet);
      return;
    }
    const bool puzzleSheet = !answerSheet && runSettings().printMode != PrintMode::Completed;
    int squares = 0;
    for (const DrawnPrimitive& p : test::boxesOf(sheet, DrawColour::White)) {
      if (p.x2 - p.x1 != n * cw || p.y2 - p.y1 != 18 * n) continue;
      ++squares;
      const std::vector<std::string> cells = test::squareTexts(sheet, p.x1, p.y1, n, n, cw);
      bool anyBlank = false;
      std::vector<double> values;
      for (const std::string& c : cells) {
        anyBlank = anyBlank || c.empty();
        values.push_back(numberValue(c));
      }
      if (!anyBlank) {
        const std::string problem = test::completeSquareProblem(values, n, runSettings().numberStep);
        EXPECT_EQ(problem, "") << "square at (" << p.x1 << ", " << p.y1 << "); " << context();
        ++squaresChecked_;
      }
      if (puzzleSheet && runSettings().printMode == PrintMode::Both) {
        // The page buffers hold this page's puzzles with their rules.
        const int bufCol = 1 + n * static_cast<int>((p.x1 - 8) / (n * cw + cw));
        const int bufRow = 1 + n * static_cast<int>((p.y1 - 8) / (18 * n + 18));
        Grid puzzle{};
        Grid answers{};
        for (int r = 1; r <= n; ++r) {
          for (int c = 1; c <= n; ++c) {
            const auto bc = static_cast<std::size_t>(bufCol + c - 1);
            const auto br = static_cast<std::size_t>(bufRow + r - 1);
            puzzle[c][r] = w().batchRun().pageLayout().pagePuzzles[bc][br];
            answers[c][r] = w().batchRun().pageLayout().pageAnswers[bc][br];
            EXPECT_EQ(cells[static_cast<std::size_t>((r - 1) * n + c - 1)].empty(), isBlank(puzzle[c][r]))
                << "sheet and page buffer differ; " << context();
          }
        }
        const std::string problem = test::puzzleProblem(puzzle, &answers, n);
        EXPECT_EQ(problem, "") << "puzzle at (" << p.x1 << ", " << p.y1 << "); " << context();
        ++puzzlesChecked_;
      }
    }
    EXPECT_GT(squares, 0) << "a sheet without a square; " << context();
    if (puzzleSheet) checkPuzzleGrid("last puzzle of a sheet");
  }

  // A tile of a square larger than the page: each number is the one of its
  // cell of the square (the tile labelled "c,r" starts at cell ((c − 1) ·
  // tile columns + 1, (r − 1) · tile rows + 1)), and the square itself, still
  // whole in the grids, is checked at its first tile.
  void checkTile(const std::string& label, const std::vector<test::PlacedText>& texts, bool answers) {
    const int n = runSettings().squareSize;
    const int cw = runLayout().cellWidth;
    const std::size_t comma = label.find(',');
    ASSERT_NE(comma, std::string::npos) << "tile label \"" << label << "\"; " << context();
    const int tileCol = std::stoi(label.substr(0, comma));
    const int tileRow = std::stoi(label.substr(comma + 1));
    const int firstCol = (tileCol - 1) * runLayout().tileCols + 1;
    const int firstRow = (tileRow - 1) * runLayout().tileRows + 1;
    for (const test::PlacedText& t : texts) {
      const int c = firstCol + static_cast<int>((t.x - w().batchRun().layoutCursor().x) / cw);
      const int r = firstRow + static_cast<int>((t.y - w().batchRun().layoutCursor().y) / 18);
      ASSERT_TRUE(c >= 1 && c <= n && r >= 1 && r <= n) << t.text << "; " << context();
      const double v = answers ? w().engine().answers()[c][r] : w().engine().puzzle()[c][r];
      EXPECT_FALSE(isBlank(v)) << "a number drawn in a blank cell; " << context();
      EXPECT_EQ(t.text, numberText(v)) << "tile cell (" << c << ", " << r << "); " << context();
    }
    if (tileCol != 1 || tileRow != 1) return;
    const std::string square =
        test::completeSquareProblem(test::gridValues(w().engine().answers(), n), n, runSettings().numberStep);
    EXPECT_EQ(square, "") << "tiled square; " << context();
    ++squaresChecked_;
    if (!answers && runSettings().printMode != PrintMode::Completed) checkPuzzleGrid("tiled puzzle");
  }

  // The settings and layout of the run going on (or ended last).
  const RunSettings& runSettings() {
    return practiceRun_ ? w().practice().settings() : w().batchRun().settings();
  }
  const layout::SquareLayout& runLayout() {
    return practiceRun_ ? w().practice().squareLayout() : w().batchRun().squareLayout();
  }

  // --- the record ---
  void note(const std::string& what) {
    recent_.push_back(std::to_string(actions_) + ": " + what);
    if (recent_.size() > 30) recent_.pop_front();
  }
  std::string lastNote() const {
    return recent_.empty() ? std::string() : recent_.back().substr(recent_.back().find(": ") + 2);
  }
  std::string context() const {
    std::string s = "seed " + std::to_string(seed_) + ", last actions:";
    for (const std::string& r : recent_) s += "\n  " + r;
    return s;
  }

  std::uint64_t seed_ = 0;
  long budget_ = 0;
  long actions_ = 0;
  std::mt19937_64 rng_;
  std::unique_ptr<MonkeyWindow> w_;
  CheckingPrinter printer_;
  QTimer waitTimer_;
  std::deque<std::string> recent_;
  bool failed_ = false;

  bool runStarted_ = false;
  bool practiceRun_ = false;
  // The sheets handed over since the batch run chose its printer.
  int sheetsInRun_ = 0;
  long pointsInRun_ = 0;
  long stopAtPoint_ = 0;
  int pointsAfterStop_ = 0;
  int maxPointsAfterStop_ = 0;
  long actionsInRun_ = 0;
  RunState lastRunState_ = RunState::Running;
  bool inWait_ = false;
  QString shownCaption_;

  long topActions_ = 0;
  long inRunActions_ = 0;
  long waitActions_ = 0;
  long batchRuns_ = 0;
  long batchRunsFinished_ = 0;
  long practiceRuns_ = 0;
  long puzzlesChecked_ = 0;
  long squaresChecked_ = 0;
  long boardsChecked_ = 0;
  long rightAnswers_ = 0;
  long wrongAnswers_ = 0;
  long boardsSolved_ = 0;
};

TEST_F(Monkey, RandomUserActionsKeepTheWindowSound) {
  checkInvariants("at start-up");
  while (actions_ < budget_ && !failed_) {
    act();
    if (HasFatalFailure()) return;
  }
  std::printf(
      "monkey: seed %llu, %ld actions (%ld on the pages, %ld during runs, %ld in practice waits), %ld batch "
      "runs (%ld finished), %ld practice runs, %ld sheets, %ld complete squares and %ld puzzles checked, %ld "
      "practice boards (%ld solved), %ld right and %ld wrong answers\n",
      static_cast<unsigned long long>(seed_), actions_, topActions_, inRunActions_, waitActions_, batchRuns_,
      batchRunsFinished_, practiceRuns_, printer_.sheets, squaresChecked_, puzzlesChecked_, boardsChecked_,
      boardsSolved_, rightAnswers_, wrongAnswers_);
  // The walk did what it is for: runs started and ended, sheets and puzzles
  // checked, practice boards played and answers judged, each at least once
  // in so many actions (a quarter or less of what the default walk does).
  // (A walk cut short by a failure is not held to these.)
  const auto atLeastOnceIn = [this](long count, long actionsEach, const char* what) {
    if (failed_) return;
    EXPECT_GE(count, budget_ / actionsEach) << what << " in " << budget_ << " actions, seed " << seed_;
  };
  atLeastOnceIn(batchRuns_, 330, "batch runs started");
  atLeastOnceIn(batchRunsFinished_, 800, "batch runs that printed their count");
  atLeastOnceIn(printer_.sheets, 330, "sheets printed");
  atLeastOnceIn(squaresChecked_, 500, "complete squares checked");
  atLeastOnceIn(puzzlesChecked_, 330, "puzzles checked");
  atLeastOnceIn(practiceRuns_, 1300, "practice runs started");
  atLeastOnceIn(boardsChecked_, 1000, "practice boards shown");
  atLeastOnceIn(rightAnswers_, 1000, "right answers judged");
  atLeastOnceIn(wrongAnswers_, 2000, "wrong answers judged");
  atLeastOnceIn(boardsSolved_, 5000, "practice boards solved");
  // The end: "Quit" and closing the window each end the program.
  if (createButton()->isVisible()) {
    quitItem()->trigger();
    EXPECT_EQ(w().endProgramCalls, 1);
  }
  const int before = w().endProgramCalls;
  w().close();
  EXPECT_EQ(w().endProgramCalls, before + 1);
}

}  // namespace
}  // namespace velmora
