/*
 * Checks where and in what order squares are drawn by comparing the primitives recorded in a
 * Drawing with positions worked out in the tests. One fixture fills an answer grid, copies it to
 * the puzzle grid, can blank cells in that copy, and draws one square; a square too large for the
 * page reaches the fixture's print callback tile by tile. A second fixture lays out a page of
 * puzzles, copies them to page buffers, then draws the answer page without handing over the grids
 * again. Other tests check tile sizes and the cursor walk with no drawing at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "drawing_reading.h"
#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"
#include "layout/square_drawing.h"
#include "shared/number_text.h"

namespace velmora {
namespace {

using test::box;
using test::PlacedText;
using test::text;
using test::textsOf;

constexpr auto W = DrawColour::White;
constexpr auto G = DrawColour::LightGrey;
constexpr auto B = DrawColour::Black;

// A square of order n whose cell (c, r) holds start + step·(rank − 1), the
// ranks counted row by row: every cell is told apart by its number.
double cellValue(int n, int c, int r, double start, double step) {
  // With n = 5, start 1 and step 1, cell (3, 2) is rank 8: 1 + 1·(1·5 + 2) = 8. Swapping column
  // and row would give 12, so a transposed drawing cannot pass.
  return start + step * ((r - 1) * n + (c - 1));
}

// The two grids of a square, on the heap: each is over 80 kB.
struct SquareGrids {
  // Both grids are indexed [column][row], counted from 1; the fixtures write nothing at index 0.
  Grid answers{};
  Grid puzzle{};
};

// Call setSquare first, then blank, then draw: setSquare resets the puzzle grid, the view and the
// highlighting, so anything set before it is lost. It leaves the drawing, the sheets and
// stopAtSheet alone, and a test that draws twice has to clear those itself.
class SquareDrawing : public ::testing::Test {
 protected:
  // The square of order n in cells of cellWidth, laid out as a run lays it
  // out, at the top left margin, highlighting on.
  void setSquare(int n, int cellWidth, double start = 1, double step = 1) {
    squareLayout = layout::squareLayoutFor(n, cellWidth);
    at = page::Place{};
    holdsNegatives = layout::squareHoldsNegatives(n, start, step);
    highlight = true;
    view = layout::SquareView::Puzzle;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) grids->answers[c][r] = cellValue(n, c, r, start, step);
    }
    // The puzzle starts as a full copy, which also removes the blanks of an earlier square.
    // Without a call to blank, the square counts as one with no blanks.
    grids->puzzle = grids->answers;
  }

  // Blanks the cells marked '.' in a picture of the square, one line per row.
  void blank(std::string_view rows) {
    int c = 1;
    int r = 1;
    for (char ch : rows) {
      if (ch == '\n') {
        c = 1;
        ++r;
        continue;
      }
      // Only the puzzle grid is marked. The answer grid keeps its number, so the answer view can
      // still write it and the tests can tell which cells were blank. Characters other than '.'
      // and the line break just move on one column.
      if (ch == '.') grids->puzzle[c][r] = blankMark(ruleOfCode(1));
      ++c;
    }
  }

  void draw() {
    // A square that fits the page is added to whatever the drawing already holds and never reaches
    // printPage; only a tiled square hands over sheets.
    layout::drawSquare(squareLayout, {grids->answers, grids->puzzle, holdsNegatives, highlight}, at, view,
                       drawing, printPage);
  }

  std::unique_ptr<SquareGrids> grids = std::make_unique<SquareGrids>();
  layout::SquareLayout squareLayout;
  page::Place at;
  bool holdsNegatives = false;
  bool highlight = true;
  layout::SquareView view = layout::SquareView::Puzzle;
  Drawing drawing;
  std::vector<Drawing> sheets;
  // The sheet goes to the printer; false when the run was stopped there.
  int stopAtSheet = 0;  // 0: never
  std::function<bool()> printPage = [this] {
    // The sheet has to be copied before the drawing is cleared, since the next tile is drawn into
    // the same Drawing.
    sheets.push_back(drawing);
    drawing.clearDrawing();
    // The count already includes the sheet just stored, so stopAtSheet = 1 stops at the first
    // sheet, and 0 can never match.
    return static_cast<int>(sheets.size()) != stopAtSheet;
  };
};

// Eight cells are blank: one in row 1, three in row 2, three in row 4 and one in row 5. The answer
// sheet test relies on that count for its number of grey boxes.
constexpr std::string_view kPuzzle5 =
    "#.###\n"
    "..#.#\n"
    "#####\n"
    "#.#..\n"
    "####.";

TEST_F(SquareDrawing, FiveByFiveAtTheMarginIsAreaGridThenEveryCellPointAndNumber) {
  setSquare(5, 24);
  draw();

  // The white area comes first so that it cannot cover the lines and numbers. Its far corner is 8
  // + 5·24 = 128 across and 8 + 5·18 = 98 down.
  std::vector<DrawnPrimitive> expected{box(8, 8, 128, 98, W)};
  // Six lines each way enclose five cells, and the vertical and horizontal lines alternate: i = 2
  // gives the vertical at x = 56, then the horizontal at y = 44. The comparison below is exact, so
  // this order matters.
  for (int i = 0; i <= 5; ++i) {
    expected.push_back(box(8 + 24 * i, 8, 8 + 24 * i, 98, B));
    expected.push_back(box(8, 8 + 18 * i, 128, 8 + 18 * i, B));
  }
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      // A number sits 2 right of and 3 below its cell's corner. Cell (3, 2) has its corner at (56,
      // 26) and its text at (58, 29).
      const int x = 10 + 24 * (c - 1);
      const int y = 11 + 18 * (r - 1);
      expected.push_back(box(x, y, x, y, W));
      expected.push_back(text(x, y, numberText(cellValue(5, c, r, 1, 1))));
    }
  }
  EXPECT_EQ(drawing.primitives(), expected);
  EXPECT_TRUE(sheets.empty());
  EXPECT_TRUE(squareLayout.fitsPage());
  EXPECT_EQ(squareLayout.tileCols, 5);
  EXPECT_EQ(squareLayout.tileRows, 5);
}

TEST_F(SquareDrawing, ASquareElsewhereOnThePageIsDrawnAtTheCursor) {
  setSquare(7, 24);
  at.x = 200;
  at.y = 152;
  draw();
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(drawing.primitives().front(), box(200, 152, 200 + 7 * 24, 152 + 7 * 18, W));
  const std::vector<PlacedText> texts = textsOf(drawing);
  ASSERT_EQ(texts.size(), 49u);
  EXPECT_EQ(texts.front(), (PlacedText{202, 155, "1"}));
  // The last cell is six cells right and six down from the first, at (346, 263), and holds 7·7 =
  // 49.
  EXPECT_EQ(texts.back(), (PlacedText{202 + 6 * 24, 155 + 6 * 18, "49"}));
}

struct ShiftCase {
  const char* name;
  double start;
  bool negatives;
};

// GoogleTest calls this overload to print a parameter, so a failure shows the case's name and not
// its raw bytes.
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

class NumberShift : public SquareDrawing, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(NumberShift, NonNegativeNumbersMoveRightOnlyWhenTheSquareHoldsNegatives) {
  setSquare(5, 24, GetParam().start);
  // Both views are run over the same unblanked square, so the shift has to be the same in the
  // puzzle and in the answer.
  for (double answers : {0, 1}) {
    view = answers ? layout::SquareView::Answers : layout::SquareView::Puzzle;
    // Drawing adds to what is there; without this the second view would be read together with the
    // first and the cell count would reach 50.
    drawing.clearDrawing();
    draw();
    const std::vector<DrawnPrimitive>& all = drawing.primitives();
    std::size_t cell = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind != DrawnPrimitive::Kind::Text) continue;
      // Texts come row by row, so the running count gives the cell: count 7 is column 7 % 5 + 1 =
      // 3, row 7 / 5 + 1 = 2.
      const int c = static_cast<int>(cell % 5) + 1;
      const int r = static_cast<int>(cell / 5) + 1;
      const double value = cellValue(5, c, r, GetParam().start, 1);
      // Zero moves too. From −12 the middle cell (3, 3) holds −12 + 12 = 0 and is written at 10 +
      // 48 + 3 = 61, while −1 to its left stays at 34.
      const int x = 10 + 24 * (c - 1) + (GetParam().negatives && value >= 0 ? 3 : 0);
      const int y = 11 + 18 * (r - 1);
      EXPECT_EQ(all[i], text(x, y, numberText(value))) << "cell " << c << "," << r;
      EXPECT_EQ(all[i - 1], box(x, y, x, y, W)) << "the point that places the text";
      ++cell;
    }
    // Guards the loop above, which would pass without checking anything if no text were drawn.
    EXPECT_EQ(cell, 25u);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Starts, NumberShift, ::testing::Values(
    ShiftCase{"negatives_and_positives", -12, true},
    ShiftCase{"from_one", 1, false},
    ShiftCase{"from_zero", 0, false},
    ShiftCase{"negatives_up_to_zero", -24, true}),
    test::CaseName());
// clang-format on

struct ViewCase {
  const char* name;
  bool showAnswers;
  // A puzzle, or a square that the blank phase never touched.
  bool withBlanks;
  bool highlight;
  // Grey is expected only when the answer is shown, cells were blank and highlighting is on;
  // dropping any one of the three leaves the sheet without grey.
  bool grey;
};

void PrintTo(const ViewCase& v, std::ostream* os) { *os << v.name; }

class PuzzleAndAnswerView : public SquareDrawing, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(PuzzleAndAnswerView, BlanksStayEmptyInThePuzzleAndShadeOnlyInAHighlightedAnswer) {
  const ViewCase& v = GetParam();
  setSquare(5, 24);
  if (v.withBlanks) blank(kPuzzle5);
  view = v.showAnswers ? layout::SquareView::Answers : layout::SquareView::Puzzle;
  // Set after setSquare, which turns highlighting on again.
  highlight = v.highlight;
  draw();

  std::vector<DrawnPrimitive> expectedGrey;
  std::vector<PlacedText> expectedTexts;
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      const int x = 10 + 24 * (c - 1);
      const int y = 11 + 18 * (r - 1);
      const bool blankCell = isBlank(grids->puzzle[c][r]);
      if (blankCell && v.grey) {
        // The shading stays one unit inside the grid lines: in the first cell, which spans 8 to 32
        // by 8 to 26, it covers 9 to 31 by 9 to 25.
        expectedGrey.push_back(box(x - 1, y - 2, x + 21, y + 14, G));
        expectedGrey.push_back(box(x, y, x, y, G));
      }
      // A blank cell has a number in the answer view only. The white points checked at the end do
      // not depend on this: one area and 25 points make 26 boxes.
      if (!blankCell || v.showAnswers == 1)
        expectedTexts.push_back({x, y, numberText(cellValue(5, c, r, 1, 1))});
    }
  }
  EXPECT_EQ(test::boxesOf(drawing, G), expectedGrey);
  EXPECT_EQ(textsOf(drawing), expectedTexts);
  // Every cell, blank or not, gets its white point.
  EXPECT_EQ(test::boxesOf(drawing, W).size(), 26u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Views, PuzzleAndAnswerView, ::testing::Values(
    ViewCase{"puzzle",                 false, true,  true,  false},
    ViewCase{"highlighted_answer",     true,  true,  true,  true},
    ViewCase{"answer_not_highlighted", true,  true,  false, false},
    ViewCase{"completed_square",       true,  false, true,  false}),
    test::CaseName());
// clang-format on

struct Tile {
  // Column of the tile, then its row: "2,1" is the second tile across in the first band.
  std::string label;
  // Cells of the whole square, counted from 1, with both ends included.
  int firstCol, lastCol, firstRow, lastRow;
};

struct TilingCase {
  const char* name;
  int n;
  int cellWidth;
  double start;
  int tileCols, tileRows;
  // In these cases the label stands 6 to the right of a full tile: 8 + 23·32 + 6 = 750. It stays
  // there even on a narrower last tile, such as the 14 columns of tile "2,1" of order 37.
  int labelX;
  std::vector<Tile> tiles;
};

void PrintTo(const TilingCase& c, std::ostream* os) { *os << c.name; }

class Tiling : public SquareDrawing, public ::testing::WithParamInterface<TilingCase> {};

TEST_P(Tiling, ALargerSquareGoesOutAsLabelledTilesInBandOrder) {
  const TilingCase& t = GetParam();
  setSquare(t.n, t.cellWidth, t.start);
  ASSERT_FALSE(squareLayout.fitsPage());
  ASSERT_EQ(squareLayout.tileCols, t.tileCols);
  ASSERT_EQ(squareLayout.tileRows, t.tileRows);
  draw();

  // An assertion that ends the test, because the loop below indexes sheets by tile.
  ASSERT_EQ(sheets.size(), t.tiles.size());
  for (std::size_t k = 0; k < t.tiles.size(); ++k) {
    const Tile& tile = t.tiles[k];
    SCOPED_TRACE("tile " + tile.label);
    const std::vector<DrawnPrimitive>& all = sheets[k].primitives();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0], box(t.labelX, 8, t.labelX, 8, G));
    EXPECT_EQ(all[1], text(t.labelX, 8, tile.label));
    // Both ends count: columns 24 to 37 are 14 columns, so the white area is only 14·32 wide, not
    // the 23 columns of a full tile.
    const int cols = tile.lastCol - tile.firstCol + 1;
    const int rows = tile.lastRow - tile.firstRow + 1;
    EXPECT_EQ(all[2], box(8, 8, 8 + t.cellWidth * cols, 8 + 18 * rows, W));

    std::vector<PlacedText> expected{{t.labelX, 8, tile.label}};
    for (int r = tile.firstRow; r <= tile.lastRow; ++r) {
      for (int c = tile.firstCol; c <= tile.lastCol; ++c) {
        // Positions restart at the margin on each tile, but the numbers go on through the whole
        // square. On tile "2,2" of order 37, cell (24, 30) is drawn at (10, 11) and holds 1 +
        // 29·37 + 23 = 1097.
        expected.push_back({10 + t.cellWidth * (c - tile.firstCol), 11 + 18 * (r - tile.firstRow),
                            numberText(cellValue(t.n, c, r, t.start, 1))});
      }
    }
    EXPECT_EQ(textsOf(sheets[k]), expected);
    // One line more than there are cells each way: 31 columns by 29 rows need 32 + 30 = 62 black
    // lines.
    EXPECT_EQ(test::boxesOf(sheets[k], B).size(), static_cast<std::size_t>(cols + 1 + rows + 1));
  }
  EXPECT_TRUE(drawing.empty()) << "a tiled square leaves the drawing cleared";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Squares, Tiling, ::testing::Values(
    TilingCase{"n31_two_bands",       31, 24, 1,     31, 29, 758, {{"1,1", 1, 31, 1, 29}, {"1,2", 1, 31, 30, 31}}},
    TilingCase{"n37_four_tiles",      37, 32, 1,     23, 29, 750, {{"1,1", 1, 23, 1, 29}, {"2,1", 24, 37, 1, 29}, {"1,2", 1, 23, 30, 37}, {"2,2", 24, 37, 30, 37}}},
    TilingCase{"n19_five_characters", 19, 40, 10000, 18, 19, 734, {{"1,1", 1, 18, 1, 19}, {"2,1", 19, 19, 1, 19}}}),
    test::CaseName());
// clang-format on

// A stop taken while a tile's sheet was sent ends the square: no further
// tile is drawn or sent.
TEST_F(SquareDrawing, AStopAtATileSheetDrawsNoFurtherTile) {
  // Sheet 1 stops inside the first band; sheet 3 is the first tile of the second band, so stopping
  // there shows that the stop also ends the walk over the bands.
  for (const int stopAt : {1, 3}) {
    SCOPED_TRACE(stopAt);
    // The callback compares the number of stored sheets with stopAtSheet, so sheets left from the
    // previous round would make it stop at the wrong tile or not at all.
    sheets.clear();
    setSquare(37, 32);
    stopAtSheet = stopAt;
    draw();
    ASSERT_EQ(static_cast<int>(sheets.size()), stopAt);
    EXPECT_TRUE(drawing.empty());
    EXPECT_EQ(textsOf(sheets.back()).front().text, stopAt == 1 ? "1,1" : "1,2");
  }
}

TEST_F(SquareDrawing, AnswerTilesShadeTheCellsThatWereBlank) {
  setSquare(31, 24);
  // Row 30 is the first row of the second band, since a tile holds 29 rows. The blank must
  // therefore appear in the top row of the second sheet, at column 3.
  grids->puzzle[3][30] = blankMark(ruleOfCode(2));
  view = layout::SquareView::Answers;
  draw();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_TRUE(test::boxesOf(sheets[0], G).size() == 1u) << "only the label point is grey on the first tile";
  const int x = 10 + 24 * 2;
  const int y = 11;
  const std::vector<DrawnPrimitive> grey = test::boxesOf(sheets[1], G);
  // The label's point, the shaded interior and the point of the shaded cell, in that order.
  ASSERT_EQ(grey.size(), 3u);
  EXPECT_EQ(grey[1], box(x - 1, y - 2, x + 21, y + 14, G));
  EXPECT_EQ(grey[2], box(x, y, x, y, G));
}

struct VisibleTileCase {
  int n, cellWidth, tileCols, tileRows;
};

class VisibleTile : public ::testing::TestWithParam<VisibleTileCase> {};

// In these cases a tile has as many cells as fit, but no more than the order: cells of 40 leave
// room for 18 across, while order 19 needs only 19 of the 29 possible rows.
TEST_P(VisibleTile, CountsTheWholeCellsThatFitOneSheet) {
  const layout::SquareLayout squareLayout = layout::squareLayoutFor(GetParam().n, GetParam().cellWidth);
  EXPECT_EQ(squareLayout.order, GetParam().n);
  EXPECT_EQ(squareLayout.cellWidth, GetParam().cellWidth);
  EXPECT_EQ(squareLayout.tileCols, GetParam().tileCols);
  EXPECT_EQ(squareLayout.tileRows, GetParam().tileRows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, VisibleTile, ::testing::Values(
    VisibleTileCase{5, 24, 5, 5},
    VisibleTileCase{29, 24, 29, 29},
    VisibleTileCase{31, 24, 31, 29},
    VisibleTileCase{37, 32, 23, 29},
    VisibleTileCase{101, 40, 18, 29},
    VisibleTileCase{19, 40, 18, 19},
    VisibleTileCase{19, 48, 15, 19},
    VisibleTileCase{29, 32, 23, 29}),
    [](const auto& p) {
      // GoogleTest needs unique parameter names of letters, digits and underscores. Orders 19 and
      // 29 occur twice, so the cell width has to be part of the name.
      return "order_" + std::to_string(static_cast<int>(p.param.n)) + "_in_cells_of_" +
             std::to_string(static_cast<int>(p.param.cellWidth));
    });
// clang-format on

struct PlacesCase {
  int n;
  std::vector<int> xs, ys;
};

class PagePlaces : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PagePlaces, SquaresFillRowsFromTheMarginUntilNoRowFits) {
  const int n = GetParam().n;
  page::Place cursor;
  std::vector<std::pair<int, int>> places;
  std::vector<std::pair<int, int>> buffers;
  // The page is tested before a place is used, so the position that ends the loop is not recorded.
  while (!cursor.pageFull(n)) {
    places.emplace_back(static_cast<int>(cursor.x), static_cast<int>(cursor.y));
    buffers.emplace_back(static_cast<int>(cursor.bufferCol), static_cast<int>(cursor.bufferRow));
    cursor.advance(n, 24);
  }
  std::vector<std::pair<int, int>> expected;
  std::vector<std::pair<int, int>> expectedBuffers;
  for (std::size_t j = 0; j < GetParam().ys.size(); ++j) {
    for (std::size_t k = 0; k < GetParam().xs.size(); ++k) {
      expected.emplace_back(GetParam().xs[k], GetParam().ys[j]);
      // Squares are one cell apart on the page but touch in the buffers: for order 5 the page x
      // goes 8, 152, 296, while the buffer column goes 1, 6, 11.
      expectedBuffers.emplace_back(1.0 + GetParam().n * static_cast<double>(k),
                                   1.0 + GetParam().n * static_cast<double>(j));
    }
  }
  EXPECT_EQ(places, expected);
  EXPECT_EQ(buffers, expectedBuffers);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, PagePlaces, ::testing::Values(
    PlacesCase{5, {8, 152, 296, 440, 584}, {8, 116, 224, 332, 440}},
    PlacesCase{7, {8, 200, 392, 584}, {8, 152, 296}},
    PlacesCase{29, {8}, {8}}),
    [](const auto& p) { return "order_" + std::to_string(p.param.n); });
// clang-format on

class AnswerSheet : public ::testing::Test {
 protected:
  // Lays out `count` puzzles of order n as the batch run does, each with its
  // own numbers (square i starts at 1 + n²·i), and keeps the puzzle sheet.
  void layOutPage(int n, int count, std::string_view blanks, double firstStart = 1) {
    squareLayout = layout::squareLayoutFor(n, 24);
    page::Place cursor;
    for (int i = 0; i < count; ++i) {
      // Ranges of numbers do not overlap: for order 5, square 2 holds 51 to 75. A square drawn at
      // another's place is thus noticed.
      const double start = firstStart + n * n * i;
      for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) grids->answers[c][r] = cellValue(n, c, r, start, 1);
      }
      grids->puzzle = grids->answers;
      int c = 1, r = 1;
      for (char ch : blanks) {
        if (ch == '\n') {
          c = 1;
          ++r;
          continue;
        }
        if (ch == '.') grids->puzzle[c][r] = blankMark(ruleOfCode(2));
        ++c;
      }
      // Overwritten by each square, so after the loop it describes the last one.
      lastSquareHoldsNegatives = layout::squareHoldsNegatives(n, start, 1);
      const layout::DrawnSquare square{grids->answers, grids->puzzle, lastSquareHoldsNegatives, true};
      layout::drawSquare(squareLayout, square, cursor, layout::SquareView::Puzzle, drawing,
                         [] { return true; });
      // Must run before the cursor advances, because the cursor also says where in the page
      // buffers this square belongs.
      layout::copyToPageBuffers(squareLayout, square, cursor, page);
      places.emplace_back(static_cast<int>(cursor.x), static_cast<int>(cursor.y));
      cursor.advance(n, 24);
    }
    puzzleSheet = drawing;
    drawing.clearDrawing();
    // The position after the last advance, one place past the last puzzle. drawAnswerPage is given
    // no count of squares; the page fields carry where the walk ended.
    page.lastPageX = static_cast<int>(cursor.x);
    page.lastPageY = static_cast<int>(cursor.y);
  }

  // The answer sheet from the margin; an event point before every square,
  // whose stopAt-th call asks for a stop.
  void drawAnswers(bool holdsNegatives, bool highlight) {
    answerCursor = page::Place{};
    layout::drawAnswerPage(squareLayout, holdsNegatives, highlight, answerCursor, page, drawing, [this] {
      ++eventPoints;
      // Once set, stopped stays set, so later calls would also ask for a stop. Calls are counted
      // from 1, so stopAt = 0 never stops.
      if (eventPoints == stopAt) stopped = true;
      return !stopped;
    });
  }

  std::unique_ptr<SquareGrids> grids = std::make_unique<SquareGrids>();
  layout::SquareLayout squareLayout;
  bool lastSquareHoldsNegatives = false;
  PageLayoutFields page;
  Drawing drawing;
  Drawing puzzleSheet;
  std::vector<std::pair<int, int>> places;
  page::Place answerCursor;
  int eventPoints = 0;
  int stopAt = 0;
  bool stopped = false;
};

TEST_F(AnswerSheet, HoldsEveryAnswerAtThePlaceOfItsPuzzle) {
  // The counts go down and page is not reset between rounds, so a shorter sheet must end at its
  // own last square, not at that of the round before.
  for (int count : {25, 7, 1}) {
    SCOPED_TRACE(count);
    places.clear();
    eventPoints = 0;
    layOutPage(5, count, kPuzzle5);
    drawAnswers(lastSquareHoldsNegatives, true);
    EXPECT_EQ(eventPoints, count) << "one event point before every square";
    // The cursor walked the places of the puzzles to where their walk ended.
    EXPECT_EQ(answerCursor.x, page.lastPageX);
    EXPECT_EQ(answerCursor.y, page.lastPageY);

    const std::vector<DrawnPrimitive> areas = test::boxesOf(drawing, W);
    std::vector<std::pair<int, int>> drawnAt;
    for (const DrawnPrimitive& p : areas) {
      // White boxes include the point of each cell, which has no width. Only the area of a square
      // is 5·24 = 120 wide.
      if (p.x2 - p.x1 == 120) drawnAt.emplace_back(p.x1, p.y1);
    }
    EXPECT_EQ(drawnAt, places);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto [x, y] = places[i];
      const std::vector<std::string> answers = test::squareTexts(drawing, x, y, 5, 5, 24);
      const std::vector<std::string> puzzle = test::squareTexts(puzzleSheet, x, y, 5, 5, 24);
      for (std::size_t k = 0; k < 25; ++k) {
        const int c = static_cast<int>(k % 5) + 1;
        const int r = static_cast<int>(k / 5) + 1;
        EXPECT_EQ(answers[k], numberText(cellValue(5, c, r, 1 + 25.0 * static_cast<double>(i), 1)));
        // Blank cells have no text in the puzzle and are skipped here; their answers are covered
        // by the check above.
        if (!puzzle[k].empty()) {
          EXPECT_EQ(answers[k], puzzle[k]);
        }
      }
    }
    // 8 cells were blank in each puzzle: the interior and the point of each.
    EXPECT_EQ(test::boxesOf(drawing, G).size(), 16u * places.size());
  }
}

TEST_F(AnswerSheet, HighlightOffLeavesNoGreyAndNegativeSquaresShift) {
  layOutPage(5, 2, kPuzzle5, -12);
  // The run gives the shift of the last square it built; here that of the
  // first square, which holds negatives.
  drawAnswers(layout::squareHoldsNegatives(5, -12, 1), false);
  EXPECT_TRUE(test::boxesOf(drawing, G).empty());
  const std::vector<PlacedText> texts = textsOf(drawing);
  ASSERT_EQ(texts.size(), 50u);
  EXPECT_EQ(texts[0], (PlacedText{10, 11, "-12"}));
  EXPECT_EQ(texts[12], (PlacedText{10 + 48 + 3, 11 + 36, "0"}));
  // The second square runs from 13 to 37 and holds no negatives, yet it is shifted by 3: one flag
  // applies to the whole answer sheet.
  EXPECT_EQ(texts[25], (PlacedText{152 + 2 + 3, 11, "13"}));
}

TEST_F(AnswerSheet, AStopBeforeASquareEndsTheSheetThere) {
  layOutPage(5, 25, kPuzzle5);
  stopAt = 3;
  drawAnswers(false, true);
  // The third call refuses its square, so three calls go with two drawn squares.
  EXPECT_EQ(eventPoints, 3);
  std::size_t areas = 0;
  for (const DrawnPrimitive& p : test::boxesOf(drawing, W)) areas += p.x2 - p.x1 == 120 ? 1 : 0;
  EXPECT_EQ(areas, 2u);
  // The cursor stands at the square that was not drawn.
  EXPECT_EQ(answerCursor.x, places[2].first);
  EXPECT_EQ(answerCursor.y, places[2].second);
}

TEST_F(AnswerSheet, OneSquareOfTwentyNineUsesTheWholeBuffer) {
  layOutPage(29, 1, "");
  drawAnswers(false, true);
  EXPECT_EQ(eventPoints, 1);
  const std::vector<std::string> answers = test::squareTexts(drawing, 8, 8, 29, 29, 24);
  EXPECT_EQ(answers.front(), "1");
  EXPECT_EQ(answers.back(), "841");
  // Buffer cells count from 1, so the last of 29·29 = 841 numbers lies at [29][29].
  EXPECT_EQ(page.pageAnswers[29][29], 841);
}

}  // namespace
}  // namespace velmora
