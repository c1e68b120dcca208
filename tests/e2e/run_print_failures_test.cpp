// A batch run against a print system of the test's own: when there is
// nothing to print on, or the print system goes away between two sheets, the
// run ends first and then tells the user what is really wrong, and the
// scheduler holds no job for a sheet that was not printed.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QString>
#include <QTest>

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

struct RunFailureCase {
  const char* name;
  bool started;            // the scheduler runs when the run starts
  bool withPrinter;        // it has a printer "Sheets" …
  bool printerIsDefault;   // … chosen as the default
  int stopAfterSheet;      // the test stops the scheduler after this sheet; 0: never
  const char* toldFirst;   // the message begins with this
  const char* toldReason;  // and holds this
  std::size_t jobsLeft;    // the jobs the scheduler lists afterwards
};

void PrintTo(const RunFailureCase& c, std::ostream* os) { *os << c.name; }

class RunAgainstOwnPrintSystem : public WindowTest, public ::testing::WithParamInterface<RunFailureCase> {
 protected:
  void SetUp() override {
    if (PrivateCups::cupsdProgram().isEmpty()) {
      GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon, from scripts/install-deps)";
    }
    WindowTest::SetUp();
  }
};

TEST_P(RunAgainstOwnPrintSystem, EndsTheRunThenSaysWhatIsWrongAndLeavesNoJobForAFailedSheet) {
  const RunFailureCase& c = GetParam();
  PrivateCups cups;
  if (c.started) {
    ASSERT_TRUE(cups.startWith(c.withPrinter, c.printerIsDefault)) << cups.problem().toStdString();
  }
  SystemSheetPrinter system(uniqueJobName(QStringLiteral("run failure")));
  ForwardingSheetPrinter printer(system, [&](int sheet, bool) {
    if (sheet == c.stopAfterSheet) cups.stop();
  });
  w().setSheetPrinter(&printer);
  QStringList messages;
  bool mainPageBackWhenTold = false;
  w().messageHook = [&](const QString& text) {
    messages << text;
    mainPageBackWhenTold = static_cast<bool>(mainPageIsBack(w()));
  };
  // One 37 × 37 square in print mode 2: four puzzle tiles, four answer tiles.
  retype(sizeBox(), QStringLiteral("37"));
  retype(printCountBox(), QStringLiteral("1"));
  QTest::mouseClick(createButton(), Qt::LeftButton);

  ASSERT_EQ(messages.size(), 1);
  const std::string told = messages.front().toStdString();
  EXPECT_TRUE(messages.front().startsWith(QString::fromUtf8(c.toldFirst))) << told;
  EXPECT_TRUE(messages.front().contains(QString::fromUtf8(c.toldReason))) << told;
  if (c.stopAfterSheet > 0) {
    // Sheets were printed: this one was not, and the rest of the run was
    // stopped; that nothing can be printed would be untrue.
    EXPECT_FALSE(messages.front().contains(QStringLiteral("nothing can be printed"))) << told;
    EXPECT_TRUE(messages.front().contains(QStringLiteral("so it was not printed"))) << told;
  }
  EXPECT_TRUE(mainPageBackWhenTold) << "the run ends first, then the user is told";
  EXPECT_EQ(w().runState(), RunState::Stop);
  EXPECT_EQ(printer.sheets(), c.stopAfterSheet == 0 ? 0 : c.stopAfterSheet + 1)
      << "no sheet after the failed one";

  if (!cups.running()) {
    ASSERT_TRUE(cups.start()) << cups.problem().toStdString();
  }
  const std::vector<PrivateCups::Job> jobs = cups.jobs();
  EXPECT_EQ(jobs.size(), c.jobsLeft);
  for (const PrivateCups::Job& job : jobs) {
    EXPECT_GT(job.kilobytes, 0) << "job " << job.id << " is empty";
    EXPECT_FALSE(job.document.isEmpty()) << "job " << job.id << " has no document";
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PrintSystems, RunAgainstOwnPrintSystem,
    ::testing::Values(
        RunFailureCase{"no_printer_set_up", true, false, false, 0, "No printer is set up on this computer", "Set up a default printer", 0},
        RunFailureCase{"a_printer_but_no_default", true, true, false, 0, "No printer is chosen as the default printer", "Choose a default printer", 0},
        RunFailureCase{"print_system_not_running", false, false, false, 0, "The print system (CUPS) cannot be reached", "cupsd", 0},
        RunFailureCase{"print_system_stops_after_sheet_3_of_8", true, true, true, 3, "Sheet 4 of 8 could not be printed.", "The rest of the run was stopped.", 3}),
    CaseName());
// clang-format on

}  // namespace
}  // namespace velmora::test
