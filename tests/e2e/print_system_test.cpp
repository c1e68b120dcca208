// The system printer against CUPS schedulers of the tests' own: what it says
// when there is nothing to print on, when the scheduler goes away between two
// sheets or refuses a sheet, and what it leaves in the scheduler's job list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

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

}  // namespace
}  // namespace velmora
