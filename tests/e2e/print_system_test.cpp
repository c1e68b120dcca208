// The system printer against CUPS schedulers of the tests' own: what it says
// when there is nothing to print on, when the scheduler goes away between two
// sheets or refuses a sheet, and what it leaves in the scheduler's job list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "layout/drawing_surface.h"
#include "pdf_sheets.h"
#include "printing/sheet_printer.h"
#include "private_cups.h"

namespace velmora {
namespace {

using test::PrivateCups;

const QString kNoPrinter = QStringLiteral(
    "No printer is set up on this computer, so nothing can be printed.\n"
    "Set up a default printer and start the run again.");
const QString kNoDefaultPrinter = QStringLiteral(
    "No printer is chosen as the default printer on this computer, so nothing can be printed.\n"
    "Choose a default printer and start the run again.");
const QString kUnreachable = QStringLiteral(
    "The print system (CUPS) cannot be reached, so nothing can be printed.\n"
    "Make sure that the print service (cupsd) is running and start the run again.");
// Once a run is under way, what became of this sheet; never "nothing can be
// printed", when sheets before it were.
const QString kUnreachableForTheSheet = QStringLiteral(
    "The print system (CUPS) could not be reached for this sheet, so it was not printed.\n"
    "Make sure that the print service (cupsd) is running and start the run again.");
// %1 stands for the scheduler's own words, which are not ours to fix.
const QString kRefused = QStringLiteral(
    "The printer \"Sheets\" did not take the sheet (%1), so the sheet was not printed.\n"
    "Check the printer and start the run again.");

// True when `text` is `expected`, where a %1 in `expected` stands for any
// text that is not empty.
bool matches(const QString& text, const QString& expected) {
  const qsizetype hole = expected.indexOf(QStringLiteral("%1"));
  if (hole < 0) return text == expected;
  const QString before = expected.left(hole);
  const QString after = expected.mid(hole + 2);
  return text.size() > before.size() + after.size() && text.startsWith(before) && text.endsWith(after);
}

// A sheet that shows one number, 101 for sheet 1, 202 for sheet 2 …
Drawing numberedSheet(int sheet) {
  Drawing drawing;
  drawing.fillBox(8, 8, 128, 98, DrawColour::White);
  drawing.fillBox(10, 11, 10, 11, DrawColour::White);
  drawing.writeText(std::to_string(101 * sheet));
  return drawing;
}

QString jobName() { return test::uniqueJobName(QStringLiteral("print system test")); }

class PrintSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (PrivateCups::cupsdProgram().isEmpty()) {
      GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon, from scripts/install-deps)";
    }
  }
};

struct FailureCase {
  const char* what;
  bool started;      // the scheduler runs when the sheets are sent
  bool withPrinter;  // it has a printer, "Sheets"
  bool printerIsDefault;
  qint64 largestRequest;  // the scheduler refuses larger requests; 0: no limit
  int stopAfterSheet;     // the test stops the scheduler after this sheet; 0: never
  QString readyProblem;   // empty: ready
  int failingSheet;       // the first sheet not printed; the sheets before it are
  QString sheetProblem;
};

TEST_F(PrintSystem, EachFailureIsToldInItsOwnWordsAndLeavesNoJobForTheFailedSheet) {
  const std::vector<FailureCase> cases = {
      {"no printer set up", true, false, false, 0, 0, kNoPrinter, 1, kNoPrinter},
      {"printers, but none is the default", true, true, false, 0, 0, kNoDefaultPrinter, 1, kNoDefaultPrinter},
      {"the scheduler is not running", false, false, false, 0, 0, kUnreachable, 1, kUnreachable},
      {"the scheduler stops after sheet 1 of 3", true, true, true, 0, 1, QString(), 2,
       kUnreachableForTheSheet},
      // Far less than a sheet with its embedded font, far more than the
      // requests that set up the printer.
      {"the scheduler refuses the sheet's document", true, true, true, 4096, 0, QString(), 1, kRefused},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    PrivateCups cups;
    if (c.started) {
      ASSERT_TRUE(cups.startWith(c.withPrinter, c.printerIsDefault)) << cups.problem().toStdString();
      if (c.largestRequest > 0) {
        cups.stop();
        cups.setLargestRequest(c.largestRequest);
        ASSERT_TRUE(cups.start()) << cups.problem().toStdString();
      }
    }

    const QString job = jobName();
    SystemSheetPrinter printer(job);
    QString readyProblem;
    EXPECT_EQ(printer.chooseRunPrinter({}, &readyProblem) == PrintOutcome::Done, c.readyProblem.isEmpty());
    EXPECT_EQ(readyProblem.toStdString(), c.readyProblem.toStdString());
    for (int sheet = 1; sheet <= 3; ++sheet) {
      QString problem;
      const bool printed =
          printer.printSheet(numberedSheet(sheet), nullptr, {}, &problem) == PrintOutcome::Done;
      if (sheet < c.failingSheet) {
        ASSERT_TRUE(printed) << "sheet " << sheet << ": " << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
      } else {
        EXPECT_FALSE(printed) << "sheet " << sheet;
        EXPECT_TRUE(matches(problem, c.sheetProblem)) << "sheet " << sheet << " said:\n"
                                                      << problem.toStdString() << "\ninstead of:\n"
                                                      << c.sheetProblem.toStdString();
        break;  // a run ends at its first sheet that fails
      }
      if (sheet == c.stopAfterSheet) cups.stop();
    }

    // Started again, the scheduler lists exactly the sheets that were
    // printed, each with its whole document: no job, empty or cancelled, for
    // the sheet that failed.
    ASSERT_TRUE(cups.start()) << cups.problem().toStdString();
    const std::vector<PrivateCups::Job> jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), static_cast<std::size_t>(c.failingSheet - 1));
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      SCOPED_TRACE("job " + std::to_string(jobs[i].id));
      EXPECT_EQ(jobs[i].name.toStdString(), job.toStdString());
      EXPECT_GT(jobs[i].kilobytes, 0);
      ASSERT_FALSE(jobs[i].document.isEmpty());
      EXPECT_EQ(test::pdfText(jobs[i].document).simplified().toStdString(),
                std::to_string(101 * static_cast<int>(i + 1)));
    }
  }
}

// The sheet takes the printer's default paper, not Qt's starting size: a
// printer with Letter paper gets one Letter page, turned for the landscape
// region, with its number as text.
TEST_F(PrintSystem, ASheetGoesOnThePrintersDefaultPaperTurnedForTheRegion) {
  PrivateCups cups;
  ASSERT_TRUE(cups.start()) << cups.problem().toStdString();
  ASSERT_TRUE(cups.addPrinter(QStringLiteral("Sheets"), QStringLiteral("Letter")))
      << cups.problem().toStdString();
  ASSERT_TRUE(cups.setDefaultPrinter(QStringLiteral("Sheets"))) << cups.problem().toStdString();
  SystemSheetPrinter printer(jobName());
  QString problem;
  ASSERT_EQ(printer.chooseRunPrinter({}, &problem), PrintOutcome::Done) << problem.toStdString();
  ASSERT_EQ(printer.printSheet(numberedSheet(1), nullptr, {}, &problem), PrintOutcome::Done)
      << problem.toStdString();

  const std::vector<PrivateCups::Job> jobs = cups.jobs();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_FALSE(jobs[0].document.isEmpty());
  const QString info = test::runTool(QStringLiteral("pdfinfo"), {jobs[0].document});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Page size:       792 x 612 pts (letter)"))) << info.toStdString();
  EXPECT_EQ(test::pdfText(jobs[0].document).simplified(), QStringLiteral("101"));
}

// A wait point as the window's: events run, sleeping until one comes or the
// request ends; the run is stopped once `stopAfter` has passed (never when
// it is zero). Counts its calls.
struct CountedWait {
  explicit CountedWait(std::chrono::milliseconds stop = std::chrono::milliseconds(0)) : stopAfter(stop) {}
  std::chrono::milliseconds stopAfter;
  int calls = 0;
  QElapsedTimer clock;
  SheetPrinter::WaitPoint point() {
    clock.start();
    return [this] {
      ++calls;
      if (stopAfter.count() > 0) QTimer::singleShot(stopAfter.count() + 10, [] {});
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return stopAfter.count() > 0 && clock.elapsed() >= stopAfter.count();
    };
  }
};

struct UnansweredCase {
  const char* what;
  bool pausedBeforeChoice;  // else after the printer is chosen, before the sheet
  int stopAfterMs;          // the run is stopped after this; 0: never
  QString problem;          // for a request that runs into the limit
};

// A scheduler that accepts connections and answers nothing (SIGSTOP): the
// request waits at event points, a stop gives it up at once, and without a
// stop it fails at the answer limit with a message that says so. Once the
// scheduler goes on again it holds no job for the sheet.
TEST_F(PrintSystem, ARequestThatGetsNoAnswerIsGivenUpOnAStopOrAtTheLimitAndLeavesNoJob) {
  const QString noAnswerAtAll = QStringLiteral(
      "The print system (CUPS) did not answer within 2 seconds, so nothing can be printed.\n"
      "Make sure that the print service (cupsd) is running and start the run again.");
  const QString noAnswerForTheSheet = QStringLiteral(
      "The print system (CUPS) did not answer within 2 seconds, so the sheet was not printed.\n"
      "Make sure that the print service (cupsd) is running and start the run again.");
  const std::vector<UnansweredCase> cases = {
      {"paused before the printer is chosen", true, 0, noAnswerAtAll},
      {"paused before the printer is chosen, then stopped", true, 300, QString()},
      {"paused before the sheet", false, 0, noAnswerForTheSheet},
      {"paused before the sheet, then stopped", false, 300, QString()},
  };
  for (const UnansweredCase& c : cases) {
    SCOPED_TRACE(c.what);
    PrivateCups cups;
    ASSERT_TRUE(cups.startWith(true, true)) << cups.problem().toStdString();
    SystemSheetPrinter printer(jobName(), std::chrono::milliseconds(2000));
    CountedWait wait(std::chrono::milliseconds(c.stopAfterMs));
    QString problem;
    PrintOutcome outcome = PrintOutcome::Done;
    if (c.pausedBeforeChoice) {
      cups.pause();
      outcome = printer.chooseRunPrinter(wait.point(), &problem);
    } else {
      ASSERT_EQ(printer.chooseRunPrinter(wait.point(), &problem), PrintOutcome::Done)
          << problem.toStdString();
      cups.pause();
      outcome = printer.printSheet(numberedSheet(1), nullptr, wait.point(), &problem);
    }
    const qint64 waited = wait.clock.elapsed();
    EXPECT_EQ(outcome, c.stopAfterMs > 0 ? PrintOutcome::Stopped : PrintOutcome::Failed);
    EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
    EXPECT_FALSE(problem.contains(QStringLiteral("(Success)")));
    EXPECT_GT(wait.calls, 0) << "no event point while the request waited";
    if (c.stopAfterMs > 0) {
      EXPECT_LT(waited, 1500) << "the stop did not give the request up at once";
    }
    cups.resume();
    // What the scheduler had taken in while it stood still it reads now.
    QThread::msleep(500);
    EXPECT_TRUE(cups.jobs().empty());
  }
}

// A printer that refuses jobs, with the reason its administrator gave: the
// sheet fails, the message names the refusal and the reason, and there is no
// job.
TEST_F(PrintSystem, APrinterThatRefusesJobsFailsTheSheetAndSaysWhy) {
  PrivateCups cups;
  ASSERT_TRUE(cups.startWith(true, true)) << cups.problem().toStdString();
  ASSERT_TRUE(cups.rejectJobs(QStringLiteral("Sheets"), QStringLiteral("Out of paper until Monday")))
      << cups.problem().toStdString();
  SystemSheetPrinter printer(jobName());
  QString problem;
  EXPECT_EQ(printer.printSheet(numberedSheet(1), nullptr, {}, &problem), PrintOutcome::Failed);
  EXPECT_EQ(
      problem.toStdString(),
      "The printer \"Sheets\" is not accepting jobs (\"Out of paper until Monday\"), so the sheet was not "
      "printed.\nCheck the printer and start the run again.");
  EXPECT_TRUE(cups.jobs().empty());
}

struct DefaultCase {
  const char* what;
  const char* lpoptions;  // the user's ~/.cups/lpoptions
  const char* lpdest;     // LPDEST; empty: not set
  const char* printer;    // where the sheet goes
  const char* pageSize;   // the sheet's page, as pdfinfo names it
};

// The program's default printer is the one lp would use, with the options
// lp would send it: the server's default unless LPDEST or the user's
// lpoptions name another (an instance included), and the page that the
// user's options ask for.
TEST_F(PrintSystem, TheSheetGoesWhereLpWouldSendItWithTheUsersOptions) {
  const std::vector<DefaultCase> cases = {
      {"options for the server's default, no Default line", "Dest Sheets PageSize=A5\n", "", "Sheets",
       "595 x 420 pts (A5)"},
      {"the user's default printer", "Default Other\n", "", "Other", "842 x 595 pts (A4)"},
      {"the user's default instance with its options", "Default Sheets/small PageSize=A5\n", "", "Sheets",
       "595 x 420 pts (A5)"},
      {"LPDEST", "", "Other", "Other", "842 x 595 pts (A4)"},
      {"no options at all", "", "", "Sheets", "842 x 595 pts (A4)"},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    PrivateCups cups;
    ASSERT_TRUE(cups.startWith(true, true)) << cups.problem().toStdString();
    ASSERT_TRUE(cups.addPrinter(QStringLiteral("Other"))) << cups.problem().toStdString();
    ASSERT_TRUE(cups.setUserOptions(QString::fromUtf8(c.lpoptions))) << cups.problem().toStdString();
    if (*c.lpdest != '\0') qputenv("LPDEST", c.lpdest);
    SystemSheetPrinter printer(jobName());
    // The requests run on threads of their own, which read the user's files
    // afresh.
    CountedWait wait;
    QString problem;
    ASSERT_EQ(printer.chooseRunPrinter(wait.point(), &problem), PrintOutcome::Done) << problem.toStdString();
    ASSERT_EQ(printer.printSheet(numberedSheet(1), nullptr, wait.point(), &problem), PrintOutcome::Done)
        << problem.toStdString();
    qunsetenv("LPDEST");
    const std::vector<PrivateCups::Job> jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer.toStdString(), c.printer);
    ASSERT_FALSE(jobs[0].document.isEmpty());
    const QString info = test::runTool(QStringLiteral("pdfinfo"), {jobs[0].document});
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:       ") + QString::fromUtf8(c.pageSize)))
        << info.toStdString();
  }
}

}  // namespace
}  // namespace velmora
