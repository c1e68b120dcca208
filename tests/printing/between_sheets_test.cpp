// A run of many sheets stays responsive: between two sheets the window
// repaints and takes a stop or a close, and what the user did while the run
// screen was up never acts on the main page that comes back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

#include "case_names.h"
#include "gui_support.h"
#include "kept_sheets.h"

namespace velmora::test {
namespace {

class BetweenSheets : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The window's own event interval: no test here makes every event point
    // process events.
    w().setSheetPrinter(&printer);
    w().messageHook = [this](const QString& text) { messages.push_back(text.toStdString()); };
    w().engine().seedRandom(20261219);
  }

  // A 101 × 101 square in print mode 2: 24 puzzle tiles, then 24 answer tiles.
  void startLargeRun() {
    retype(sizeBox(), QStringLiteral("101"));
    retype(printCountBox(), QStringLiteral("1"));
    QTest::mouseClick(createButton(), Qt::LeftButton);
  }

  int sheetsKept() const { return static_cast<int>(kept.sheets.size()); }

  KeptSheets kept;
  // Runs right after each sheet, with its number.
  std::function<void(int)> afterSheet;
  // A printer that takes its time with each sheet, as a real one does.
  ForwardingSheetPrinter printer{kept, [this](int sheet, bool) {
                                   QThread::msleep(30);
                                   if (afterSheet) afterSheet(sheet);
                                 }};
  std::vector<std::string> messages;
};

struct StopCase {
  const char* name;
  std::function<void(BetweenSheets&, TestWindow&)> act;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopDuringTiles : public BetweenSheets, public ::testing::WithParamInterface<StopCase> {
 public:
  void pressQ() { keyIntoFocus(Qt::Key_Q); }
};

TEST_P(StopDuringTiles, EndsTheRunWithinOneSheet) {
  constexpr int kActAfter = 3;
  int sheetsWhenEnded = 0;
  w().onEndProgram = [&] {
    // The real program ends here; the test ends the run instead.
    sheetsWhenEnded = sheetsKept();
    w().runState() = RunState::Stop;
  };
  afterSheet = [&](int sheet) {
    if (sheet == kActAfter) QTimer::singleShot(0, &w(), [this] { GetParam().act(*this, w()); });
  };
  startLargeRun();
  ASSERT_EQ(w().batchRun().settings().squareSize, 101);
  EXPECT_LE(sheetsKept(), kActAfter + 1) << "sheets were printed after the request";
  if (w().endProgramCalls > 0) {
    EXPECT_LE(sheetsWhenEnded, kActAfter + 1);
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(mainPageIsBack(w()));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, StopDuringTiles,
    ::testing::Values(StopCase{"q_key", [](BetweenSheets& fixture,
                                           TestWindow&) { static_cast<StopDuringTiles&>(fixture).pressQ(); }},
                      StopCase{"abort_printing",
                               [](BetweenSheets& f, TestWindow&) { f.abortPrintingItem()->trigger(); }},
                      StopCase{"closing_the_window",
                               [](BetweenSheets&, TestWindow& v) {
                                 v.close();
                                 EXPECT_EQ(v.endProgramCalls, 1);
                               }}),
    CaseName());

TEST_F(BetweenSheets, TheWindowRepaintsWhileTheTilesPrint) {
  int paints = 0;
  struct PaintCounter : QObject {
    int* count;
    explicit PaintCounter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter(&paints);
  int paintsBetweenSheets = -1;
  afterSheet = [&](int sheet) {
    if (sheet == 1) clientArea()->installEventFilter(&counter);
    if (sheet == 6) {
      paintsBetweenSheets = paints;
      w().runState() = RunState::Stop;
    }
  };
  startLargeRun();
  clientArea()->removeEventFilter(&counter);
  EXPECT_GT(paintsBetweenSheets, 0) << "the window did not repaint between sheets 1 and 6";
}

// A click on the bar made while the last sheet prints is meant for the run
// menu on the bar at that moment; it must not open the main page's
// "Options" menu (whose first item is Quit) once the run has ended.
TEST_F(BetweenSheets, AClickOnTheBarDuringTheLastSheetDoesNotOpenTheMainPagesMenu) {
  retype(printCountBox(), QStringLiteral("1"));
  afterSheet = [&](int sheet) {
    if (sheet != 2) return;
    QMenuBar* bar = w().menuBar();
    const QPoint place = bar->actionGeometry(runMenu()->menuAction()).center();
    const QPointF global = bar->mapToGlobal(QPointF(place));
    QCoreApplication::postEvent(bar, new QMouseEvent(QEvent::MouseButtonPress, QPointF(place), global,
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(bar, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(place), global,
                                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  };
  QTest::mouseClick(createButton(), Qt::LeftButton);
  ASSERT_EQ(sheetsKept(), 2);
  QTest::qWait(50);
  QWidget* popup = QApplication::activePopupWidget();
  EXPECT_EQ(popup, nullptr) << "a menu is open: "
                            << (popup != nullptr ? popup->objectName().toStdString() : "");
  EXPECT_FALSE(optionsMenu()->isVisible()) << "the main page's Options menu opened";
  EXPECT_EQ(w().endProgramCalls, 0);
}

}  // namespace
}  // namespace velmora::test
