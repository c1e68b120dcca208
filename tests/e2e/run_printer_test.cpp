// A batch run against print systems of the test's own, through the real
// window: a print system that stops answering in the middle of a run, a
// default printer that changes, a printer that goes away. The run keeps its
// one printer, takes a stop while it waits, and leaves no job for a sheet
// that was not printed.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "gui_support.h"
#include "kept_sheets.h"
#include "pdf_sheets.h"
#include "printing/sheet_printer.h"
#include "private_cups.h"

namespace velmora::test {
namespace {

class RunPrinter : public WindowTest {
 protected:
  void SetUp() override {
    if (PrivateCups::cupsdProgram().isEmpty()) {
      GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon, from scripts/install-deps)";
    }
    WindowTest::SetUp();
    w().messageHook = [this](const QString& text) { messages << text; };
  }

  // One 37 × 37 square in print mode 2: four puzzle tiles, four answer tiles.
  void startRun() {
    retype(sizeBox(), QStringLiteral("37"));
    retype(printCountBox(), QStringLiteral("1"));
    QTest::mouseClick(createButton(), Qt::LeftButton);
  }

  QStringList messages;
};

struct StopCase {
  const char* name;
  int pauseAfterSheet;  // the scheduler stands still after this sheet; 0: before the run starts
  std::function<void(RunPrinter&, TestWindow&)> act;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopWhileThePrintSystemDoesNotAnswer : public RunPrinter,
                                             public ::testing::WithParamInterface<StopCase> {
 public:
  void pressQ() { keyIntoFocus(Qt::Key_Q); }
};

// The scheduler stands still (SIGSTOP) while the run waits for it; a stop
// made meanwhile ends the run at once, with no message, and once the
// scheduler goes on it holds jobs for the sheets printed before only.
TEST_P(StopWhileThePrintSystemDoesNotAnswer, EndsTheRunAndLeavesNoJobForTheWaitingSheet) {
  const StopCase& c = GetParam();
  PrivateCups cups;
  ASSERT_TRUE(cups.startWith(true, true)) << cups.problem().toStdString();
  SystemSheetPrinter system(uniqueJobName(QStringLiteral("unanswered run")));
  QElapsedTimer acted;
  const auto actSoon = [&] {
    cups.pause();
    QTimer::singleShot(300, &w(), [&] {
      acted.start();
      GetParam().act(*this, w());
    });
  };
  ForwardingSheetPrinter printer(system, [&](int sheet, bool) {
    if (sheet == c.pauseAfterSheet) actSoon();
  });
  w().setSheetPrinter(&printer);
  w().onEndProgram = [&] { w().runState() = RunState::Stop; };
  if (c.pauseAfterSheet == 0) actSoon();
  startRun();
  ASSERT_TRUE(acted.isValid()) << "the run ended before the stop";
  std::printf("%s: %lld ms from the stop to the main page\n", c.name,
              static_cast<long long>(acted.elapsed()));
  EXPECT_TRUE(mainPageIsBack(w()));
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(w().runState(), RunState::Stop);
  EXPECT_EQ(printer.sheets(), c.pauseAfterSheet == 0 ? 0 : c.pauseAfterSheet + 1);

  cups.resume();
  // What the scheduler had taken in while it stood still it reads now.
  QThread::msleep(500);
  EXPECT_EQ(cups.jobs().size(), static_cast<std::size_t>(c.pauseAfterSheet));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, StopWhileThePrintSystemDoesNotAnswer,
    ::testing::Values(StopCase{"q_key_while_the_printer_is_chosen", 0,
                               [](RunPrinter& f, TestWindow&) {
                                 static_cast<StopWhileThePrintSystemDoesNotAnswer&>(f).pressQ();
                               }},
                      StopCase{"q_key_during_sheet_4", 3,
                               [](RunPrinter& f, TestWindow&) {
                                 static_cast<StopWhileThePrintSystemDoesNotAnswer&>(f).pressQ();
                               }},
                      StopCase{"abort_printing_during_sheet_4", 3,
                               [](RunPrinter& f, TestWindow&) { f.abortPrintingItem()->trigger(); }},
                      StopCase{"closing_the_window_during_sheet_4", 3,
                               [](RunPrinter&, TestWindow& v) {
                                 v.close();
                                 EXPECT_EQ(v.endProgramCalls, 1);
                               }}),
    CaseName());

struct ChangeCase {
  const char* name;
  // What happens to the print system after sheet 3 of 8.
  std::function<bool(PrivateCups&)> change;
  int jobsOnSheets;  // jobs on the run's printer "Sheets" afterwards
  const char* told;  // the message begins with this; empty: none
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class OnePrinterPerRun : public RunPrinter, public ::testing::WithParamInterface<ChangeCase> {};

// The run chooses its printer once: a default printer that changes in the
// middle does not move the rest of the run, a printer that goes away fails
// the sheet like any other failure, and after the first sheet a sheet costs
// at most two requests (the Print-Job alone, in fact).
TEST_P(OnePrinterPerRun, SendsEverySheetToThePrinterItChoseAtItsStart) {
  const ChangeCase& c = GetParam();
  PrivateCups cups;
  ASSERT_TRUE(cups.startWith(true, true)) << cups.problem().toStdString();
  ASSERT_TRUE(cups.addPrinter(QStringLiteral("Other"), QStringLiteral("Letter")))
      << cups.problem().toStdString();
  SystemSheetPrinter system(uniqueJobName(QStringLiteral("one printer per run")));
  ForwardingSheetPrinter printer(system, [&](int sheet, bool) {
    if (sheet == 3) {
      EXPECT_TRUE(c.change(cups)) << cups.problem().toStdString();
    }
  });
  w().setSheetPrinter(&printer);
  startRun();

  if (*c.told == '\0') {
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  } else {
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().startsWith(QString::fromUtf8(c.told))) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QStringLiteral("The rest of the run was stopped.")));
  }
  // The scheduler logs a request once it has answered it, so the entry of
  // the last sheet may come a moment after the run: wait for it.
  QStringList log = cups.requests();
  for (QDeadlineTimer deadline(5000);
       log.filter(QStringLiteral("Print-Job")).size() < printer.sheets() && !deadline.hasExpired();) {
    QThread::msleep(20);
    log = cups.requests();
  }
  ASSERT_EQ(log.filter(QStringLiteral("Print-Job")).size(), printer.sheets())
      << log.join(QLatin1Char('\n')).toStdString();
  // From the first sheet on, a sheet is its Print-Job and at most one more
  // request (the reason of a refusal); the requests to the scheduler's
  // administration are the test's own.
  int othersSincePrintJob = -1;  // before the first Print-Job
  for (const QString& request : log) {
    if (request.startsWith(QStringLiteral("Print-Job"))) {
      othersSincePrintJob = 0;
    } else if (othersSincePrintJob >= 0 && !request.contains(QStringLiteral("/admin/"))) {
      ++othersSincePrintJob;
      EXPECT_LE(othersSincePrintJob, 1) << "a sheet cost more than two requests:\n"
                                        << log.join(QLatin1Char('\n')).toStdString();
    }
  }
  int onSheets = 0;
  for (const PrivateCups::Job& job : cups.jobs()) {
    EXPECT_EQ(job.printer.toStdString(), "Sheets") << "job " << job.id;
    onSheets += job.printer == QStringLiteral("Sheets") ? 1 : 0;
  }
  EXPECT_EQ(onSheets, c.jobsOnSheets);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OnePrinterPerRun,
    ::testing::Values(
        ChangeCase{"nothing_changes", [](PrivateCups&) { return true; }, 8, ""},
        ChangeCase{"the_default_printer_changes",
                   [](PrivateCups& cups) { return cups.setDefaultPrinter(QStringLiteral("Other")); }, 8, ""},
        ChangeCase{"the_printer_goes_away",
                   [](PrivateCups& cups) { return cups.deletePrinter(QStringLiteral("Sheets")); }, 0,
                   "Sheet 4 of 8 could not be printed. The printer \"Sheets\" did not take the sheet"}),
    CaseName());

}  // namespace
}  // namespace velmora::test
