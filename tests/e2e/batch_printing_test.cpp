#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "gui_support.h"
#include "pdf_sheets.h"
#include "printing/sheet_printer.h"
#include "square_checks.h"

namespace velmora {
namespace {

struct Word {
  double across;  // where the text starts, along the sheet's rows, in points
  double down;    // its top, down the sheet
  long long value;
};

// The numbers of a PDF sheet with their places in the drawing's own
// directions, whether the page holds the sheet upright or turned for
// landscape paper.
std::vector<Word> wordsOf(const QString& path) {
  const QString html =
      test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  static const QRegularExpression re(QStringLiteral(
      R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(-?\d+)</word>)re"));
  struct Box {
    double x0, y0, x1, y1;
    QString text;
  };
  std::vector<Box> boxes;
  int tall = 0;
  int wide = 0;
  for (const QRegularExpressionMatch& m : re.globalMatch(html)) {
    const Box b{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), m.captured(5)};
    if (b.text.size() >= 2) (b.y1 - b.y0 > b.x1 - b.x0 ? tall : wide) += 1;
    boxes.push_back(b);
  }
  const bool turned = tall > wide;  // the rows of the sheet run up the page
  std::vector<Word> words;
  for (const Box& b : boxes) {
    words.push_back(turned ? Word{-b.y1, b.x0, b.text.toLongLong()} : Word{b.x0, b.y0, b.text.toLongLong()});
  }
  return words;
}

// The distinct places along one direction, nearby values taken as one.
std::vector<double> placesAlong(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::vector<double> places;
  for (double v : values) {
    if (places.empty() || v - places.back() > 3) places.push_back(v);
  }
  return places;
}

int indexOf(const std::vector<double>& places, double v) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (std::abs(places[i] - v) <= 3) return static_cast<int>(i);
  }
  return -1;
}

using Squares = std::vector<std::vector<long long>>;  // 25 squares of 25 cells; 0: blank

Squares squaresOf(const std::vector<Word>& words, const std::vector<double>& columns,
                  const std::vector<double>& rows) {
  Squares squares(25, std::vector<long long>(25, 0));
  for (const Word& w : words) {
    const int c = indexOf(columns, w.across);
    const int r = indexOf(rows, w.down);
    EXPECT_GE(c, 0);
    EXPECT_GE(r, 0);
    if (c < 0 || r < 0) continue;
    squares[static_cast<std::size_t>(r / 5 * 5 + c / 5)][static_cast<std::size_t>(r % 5 * 5 + c % 5)] =
        w.value;
  }
  return squares;
}

void expectCompleteSquare(const std::vector<long long>& v) {
  const std::vector<double> values(v.begin(), v.end());
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(*std::min_element(values.begin(), values.end()), 1);
  EXPECT_EQ(test::completeSquareProblem(values, 5, 1), "");
}

class PrintedBatch : public test::WindowTest {};

// A default run through the system's default printer (the PDF queue of
// scripts/with-print-queue): a puzzle sheet and an answer sheet, read back
// from the PDF files as text.
TEST_F(PrintedBatch, DefaultRunPrintsTwentyFivePuzzlesThenTheirAnswers) {
  if (!test::pdfQueueIsTheDefault()) {
    GTEST_SKIP() << "needs the PDF queue of scripts/with-print-queue";
  }
  // The window's own printer, under a job name of this test.
  const QString job = test::uniqueJobName(QStringLiteral("batch run test"));
  SystemSheetPrinter printer(job);
  w().setSheetPrinter(&printer);
  const QStringList before = test::pdfSheets(job);
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(createButton(), Qt::LeftButton);
  const qint64 runMs = clock.elapsed();
  ASSERT_TRUE(test::waitForPrintedSheets(job, 2, before));
  std::printf("default batch run: %lld ms in the window, %lld ms until both PDF files were written\n",
              static_cast<long long>(runMs), static_cast<long long>(clock.elapsed()));
  const QStringList sheets = test::newSheets(job, before);
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_EQ(w().batchRun().squaresPrinted(), 25);

  const std::vector<Word> puzzleWords = wordsOf(sheets[0]);
  const std::vector<Word> answerWords = wordsOf(sheets[1]);
  ASSERT_EQ(answerWords.size(), 625u);
  std::vector<double> across;
  std::vector<double> down;
  for (const Word& w : answerWords) {
    across.push_back(w.across);
    down.push_back(w.down);
  }
  const std::vector<double> columns = placesAlong(across);
  const std::vector<double> rows = placesAlong(down);
  ASSERT_EQ(columns.size(), 25u) << "five squares of five columns across";
  ASSERT_EQ(rows.size(), 25u) << "five rows of squares of five rows down";

  const Squares answers = squaresOf(answerWords, columns, rows);
  const Squares puzzles = squaresOf(puzzleWords, columns, rows);
  EXPECT_LT(puzzleWords.size(), 625u) << "the puzzles have blanks";
  for (std::size_t i = 0; i < 25; ++i) {
    SCOPED_TRACE("square " + std::to_string(i + 1));
    expectCompleteSquare(answers[i]);
    for (std::size_t k = 0; k < 25; ++k) {
      if (puzzles[i][k] != 0) {
        EXPECT_EQ(puzzles[i][k], answers[i][k]) << "cell " << k;
      }
    }
  }
  // VELMORA_KEEP_SHEETS=1 keeps the PDF sheets for a look with pdftoppm.
  if (qEnvironmentVariableIsEmpty("VELMORA_KEEP_SHEETS")) {
    for (const QString& sheet : sheets) QFile::remove(sheet);
  }
}

}  // namespace
}  // namespace velmora
