#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <QPointF>
#include <QRegularExpression>

#include <cmath>
#include <memory>

#include "layout/square_drawing.h"
#include "pdf_sheets.h"
#include "printing/sheet_printer.h"

namespace velmora {
namespace {

// The system printer sends each sheet as its own job to the default queue;
// through the PDF queue every sheet becomes one landscape page whose numbers
// are text.
TEST(SystemSheetPrinter, SendsEachSheetAsOnePageWithItsNumbersAsText) {
  if (!test::pdfQueueIsTheDefault()) {
    GTEST_SKIP() << "needs the PDF queue of scripts/with-print-queue";
  }
  const QString job = test::uniqueJobName(QStringLiteral("sheet printer test"));
  SystemSheetPrinter printer(job);
  QString problem;
  ASSERT_EQ(printer.chooseRunPrinter({}, &problem), PrintOutcome::Done) << problem.toStdString();

  struct Grids {
    Grid answers{};
    Grid puzzle{};
  };
  auto grids = std::make_unique<Grids>();
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) grids->answers[c][r] = (r - 1) * 7 + c;
  }
  grids->puzzle = grids->answers;
  const layout::SquareLayout squareLayout = layout::squareLayoutFor(7, 24);
  Drawing first;
  layout::drawSquare(
      squareLayout,
      layout::DrawnSquare{grids->answers, grids->puzzle, layout::squareHoldsNegatives(7, 1, 1), false},
      page::Place{}, layout::SquareView::Puzzle, first, [] { return true; });
  Drawing second;
  page::Place lastPlace;
  lastPlace.x = 584;
  lastPlace.y = 296;  // the last place of a page of 7 × 7 squares
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) grids->puzzle[c][r] += 100;
  }
  layout::drawSquare(
      squareLayout,
      layout::DrawnSquare{grids->answers, grids->puzzle, layout::squareHoldsNegatives(7, 101, 1), false},
      lastPlace, layout::SquareView::Puzzle, second, [] { return true; });

  const QStringList before = test::pdfSheets(job);
  ASSERT_EQ(printer.printSheet(first, nullptr, {}, &problem), PrintOutcome::Done) << problem.toStdString();
  ASSERT_EQ(printer.printSheet(second, nullptr, {}, &problem), PrintOutcome::Done) << problem.toStdString();
  ASSERT_TRUE(test::waitForPrintedSheets(job, 2, before));
  const QStringList sheets = test::newSheets(job, before);
  ASSERT_EQ(sheets.size(), 2);

  QString expectedFirst;
  QString expectedSecond;
  for (int k = 1; k <= 49; ++k) {
    expectedFirst += QString::number(k) + ' ';
    expectedSecond += QString::number(k + 100) + ' ';
  }
  EXPECT_EQ(test::pdfText(sheets[0]).simplified(), expectedFirst.trimmed());
  EXPECT_EQ(test::pdfText(sheets[1]).simplified(), expectedSecond.trimmed());

  // One A4 page each; its content, turned for the paper, fills the page.
  const QString info = test::runTool(QStringLiteral("pdfinfo"), {sheets[0]});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  // Cells 1 and 7 of the top row stand 6 cells (144 units) apart; on the
  // sheet that is about 1 point per unit, the region filling the page.
  const QString boxes =
      test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), sheets[0], QStringLiteral("-")});
  const auto centre = [&](const QString& word) {
    const QRegularExpression re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                               "yMax=\"([\\d.]+)\">%1</word>")
                                    .arg(word));
    const QRegularExpressionMatch m = re.match(boxes);
    EXPECT_TRUE(m.hasMatch()) << word.toStdString();
    return QPointF((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                   (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2);
  };
  const QPointF apart = centre(QStringLiteral("7")) - centre(QStringLiteral("1"));
  EXPECT_GT(std::hypot(apart.x(), apart.y()), 0.95 * 144);
  for (const QString& sheet : sheets) QFile::remove(sheet);
}

}  // namespace
}  // namespace velmora
