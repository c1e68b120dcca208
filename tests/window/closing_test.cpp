// Closing the window ends the program at once, also while a long operation
// lets pending events run.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "case_names.h"
#include "gui_support.h"
#include "kept_sheets.h"

namespace velmora::test {
namespace {

using Closing = WindowTest;

TEST_F(Closing, CloseArrivingAtAnEventPointReachesTheEnd) {
  QCoreApplication::postEvent(&w(), new QCloseEvent);
  int points = 0;
  // A run's event points: let pending events run, then look again.
  while (w().endProgramCalls == 0 && points < 100) {
    w().letEventsRun();
    ++points;
  }
  EXPECT_EQ(w().endProgramCalls, 1);
  EXPECT_EQ(points, 1);
}

// The message box shown over the window, if any.
QMessageBox* shownMessage() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

// A run that ends early with a message: its starting number and what the
// printer does.
struct MessageCase {
  const char* name;
  const char* startNumber;
  bool printerReady;
  int failFromSheet;  // 0: every sheet prints
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class CloseWhileAMessageIsShown : public WindowTest, public ::testing::WithParamInterface<MessageCase> {
 protected:
  // Presses the close button as the window system reports it: to the main
  // window's own QWindow, as a request that a modal box would swallow.
  void closeFromTheWindowSystem() {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w().windowHandle());
  }
  KeptSheets printer;
};

TEST_P(CloseWhileAMessageIsShown, EndsTheProgramAtOnce) {
  const MessageCase& c = GetParam();
  retype(startNumberBox(), QString::fromLatin1(c.startNumber));
  printer.available = c.printerReady;
  printer.failFromSheet = c.failFromSheet;
  w().setSheetPrinter(&printer);
  int endsWithMessageOpen = -1;
  QString message;
  // Acts once the message is up, also while a box that waits for its OK
  // holds the click on Create; then closes that box, so that the click
  // comes back whatever the box does.
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QMessageBox* box = shownMessage();
    if (box == nullptr || endsWithMessageOpen >= 0) return;
    message = box->text();
    closeFromTheWindowSystem();
    endsWithMessageOpen = w().endProgramCalls;
    box->close();
  });
  closer.start();
  clickClientAt(createButton()->geometry().center());
  QElapsedTimer clock;
  clock.start();
  while (endsWithMessageOpen < 0 && clock.elapsed() < 5000) QTest::qWait(5);
  closer.stop();
  ASSERT_GE(endsWithMessageOpen, 0) << "no message was shown";
  EXPECT_FALSE(message.isEmpty());
  EXPECT_EQ(endsWithMessageOpen, 1) << "closing did not end the program while this message was shown: "
                                    << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Messages, CloseWhileAMessageIsShown,
                         ::testing::Values(MessageCase{"NumbersTooLarge", "1e400", true, 0},
                                           MessageCase{"NoPrinter", "1", false, 0},
                                           MessageCase{"SheetRefused", "1", true, 1}),
                         CaseName());

TEST_F(Closing, OneMessageBoxTakesTheNewestMessage) {
  w().tellUser(QStringLiteral("first"));
  w().tellUser(QStringLiteral("second"));
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible()) ++shown;
  }
  EXPECT_EQ(shown, 1);
  ASSERT_NE(shownMessage(), nullptr);
  EXPECT_EQ(shownMessage()->text(), QStringLiteral("second"));
  // The window stays usable while the message is shown.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  shownMessage()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(shownMessage(), nullptr);
}

// The real ending, in a child process: the run that was waiting at its event
// point never continues, and the program ends normally.
void closeDuringARun() {
  Velmora window;
  window.show();
  window.activateWindow();
  QCoreApplication::postEvent(&window, new QCloseEvent);
  for (int point = 0; point < 1000; ++point) window.letEventsRun();
  std::fprintf(stderr, "the run continued\n");
  std::exit(3);
}

TEST(ClosingDeathTest, EndsTheProcessFromInsideARun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(closeDuringARun(), ::testing::ExitedWithCode(0), "");
}

void quitFromTheMenu() {
  Velmora window;
  window.show();
  controlsOf(window).quitItem()->trigger();
  std::exit(3);
}

TEST(ClosingDeathTest, QuitEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(quitFromTheMenu(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velmora::test
