// The six pictures against a drawing of them written out here, pixel by
// pixel: the canvas, the grid lines, the white interiors and every pixel of every mark.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <array>
#include <sstream>
#include <string>

#include "case_names.h"
#include "resources/pictures.h"
#include "window/picture_images.h"

namespace velmora {
namespace {

using pictures::Rgb;

// One cell interior (23 × 17) per mark, 'x' or '+' where the mark is green.
constexpr std::array<const char*, 17> kXArt = {
    ".......................", ".......................", ".......................",
    "...x...............x...", "....xx...........xx....", "......xx.......xx......",
    "........x.....x........", ".........xx.xx.........", "...........x...........",
    ".........xx.xx.........", ".......xx.....xx.......", "......x.........x......",
    "....xx...........xx....", ".......................", ".......................",
    ".......................", "......................."};
// An art needs 17 strings of 23 characters, because expectedPixel indexes it without a bounds
// check. It is drawn in its own mark character: the '+' here is compared with the '+' of the cell.
constexpr std::array<const char*, 17> kPlusArt = {
    ".......................", ".......................", "...........+...........",
    "...........+...........", "...........+...........", "...........+...........",
    "...........+...........", "...........+...........", "...+++++++++++++++++...",
    "...........+...........", "...........+...........", "...........+...........",
    "...........+...........", "...........+...........", "...........+...........",
    ".......................", "......................."};

// The 5 by 5 grid has the same place and size in all the cases. Width and height are the whole
// canvas, so the 135 by 104 picture only has a narrower grey margin.
struct PictureCase {
  const char* name;
  pictures::Picture picture;
  int width;
  int height;
  std::array<const char*, 5> cells;  // rows 1 … 5, columns 1 … 5: '+', 'x' or '.'
};

// clang-format off
const PictureCase kPictures[] = {
  {"major_diagonal", pictures::Picture::MajorDiagonal, 136, 105, {"x....", ".x...", "..x..", "...x.", "....x"}},
  {"minor_diagonal", pictures::Picture::MinorDiagonal, 135, 104, {"...x.", "....x", "x....", ".x...", "..x.."}},
  {"cross_diagonals", pictures::Picture::CrossDiagonals, 136, 105, {"+.+..", ".+x.x", "+.+x.", "..x.x", "....."}},
  {"scattered_cross_lines", pictures::Picture::ScatteredCrossLines, 136, 105, {"..x..", ".....", "x.x.x", ".....", "..x.."}},
  {"scattered_cross_diagonals", pictures::Picture::ScatteredCrossDiagonals, 136, 105, {"x...x", ".....", "..x..", ".....", "x...x"}},
  {"cross_lines", pictures::Picture::CrossLines, 136, 105, {".+...", "+++..", ".+.x.", "..xxx", "...x."}},
};
// clang-format on

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

// The colour of pixel (x, y) of a picture.
Rgb expectedPixel(const PictureCase& c, int x, int y) {
  // The grid covers x 2 to 122 (2 + 5 · 24) and y 2 to 92 (2 + 5 · 18), both ends included. This
  // test comes first, so the arithmetic below never sees a pixel of the margin.
  if (x < 2 || x > 122 || y < 2 || y > 92) return {192, 192, 192};
  // Lines lie at x = 2, 26, … 122 and y = 2, 20, … 92. The last line of each direction returns
  // here too, which keeps column and row below at 4 or less.
  if ((x - 2) % 24 == 0 || (y - 2) % 18 == 0) return {0, 0, 0};
  // Pixel (38, 29) gives column 36 / 24 = 1 and row 27 / 18 = 1, with remainders 12 and 9, so ix =
  // 11 and iy = 8: the centre of the second cell on the major diagonal, green in kXArt.
  const int column = (x - 2) / 24, row = (y - 2) / 18;
  // The remainders are never 0 here, as the line pixels have returned, so ix runs from 0 to 22 and
  // iy from 0 to 16.
  const int ix = (x - 2) % 24 - 1, iy = (y - 2) % 18 - 1;
  const char mark = c.cells[static_cast<std::size_t>(row)][column];
  // An empty cell also selects kXArt; the test for '.' in the next line keeps that choice without
  // effect.
  const auto& art = mark == '+' ? kPlusArt : kXArt;
  if (mark != '.' && art[static_cast<std::size_t>(iy)][ix] == mark) return {0, 128, 0};
  return {255, 255, 255};
}

std::string name(Rgb p) {
  // int{} makes the channels print as numbers; a channel of a character type would otherwise print
  // as a character.
  std::ostringstream out;
  out << '(' << int{p.red} << ", " << int{p.green} << ", " << int{p.blue} << ')';
  return out.str();
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, EveryPixelMatchesTheDescription) {
  const PictureCase& c = GetParam();
  const pictures::PixelGrid grid = pictures::drawPicture(c.picture);
  // A wrong size ends the test here, before the loops ask the grid for pixels it may not have.
  ASSERT_EQ(grid.width, c.width);
  ASSERT_EQ(grid.height, c.height);
  int wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const Rgb want = expectedPixel(c, x, y);
      // wrong counts up only for a differing pixel. The first ten are reported one by one; later
      // ones only add to the total checked at the end.
      if (grid.at(x, y) != want && ++wrong <= 10) {
        ADD_FAILURE() << c.name << " pixel (" << x << ", " << y << ") is " << name(grid.at(x, y)) << ", want "
                      << name(want);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The count runs over the whole canvas, so a stray green pixel outside the cells shows as well.
// CrossDiagonals has five of each mark: 29 · 5 + 31 · 5 = 300.
TEST_P(PictureTest, MarksHaveTheirPixelCounts) {
  // 29 pixels per plus (13 + 17 − the shared centre), 31 per x.
  const PictureCase& c = GetParam();
  int plus = 0, cross = 0;
  for (const char* row : c.cells) {
    for (const char* p = row; *p != '\0'; ++p) {
      plus += *p == '+';
      cross += *p == 'x';
    }
  }
  const pictures::PixelGrid grid = pictures::drawPicture(c.picture);
  int green = 0;
  for (const Rgb p : grid.pixels) green += p == pictures::kMarkGreen;
  EXPECT_EQ(green, 29 * plus + 31 * cross);
}

TEST_P(PictureTest, ImageIsThePixelGridUnchanged) {
  const PictureCase& c = GetParam();
  const QImage image = pictureImage(c.picture);
  ASSERT_EQ(image.width(), c.width);
  ASSERT_EQ(image.height(), c.height);
  int wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const Rgb want = expectedPixel(c, x, y);
      const QRgb got = image.pixel(x, y);
      // The three comparisons join into one bool, so a pixel adds at most 1 even when several
      // channels differ. Alpha is not compared.
      wrong += qRed(got) != want.red || qGreen(got) != want.green || qBlue(got) != want.blue;
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(SixPictures, PictureTest, ::testing::ValuesIn(kPictures), test::CaseName());

// The pairs sit on both sides of an edge: 122 is the last line and 123 already margin. (3, 3) and
// (25, 19) are the first and last interior pixels of the top left cell, which its plus leaves
// white.
TEST(PictureGrid, CornersOfTheGridAndTheCanvas) {
  const pictures::PixelGrid big = pictures::drawPicture(pictures::Picture::CrossDiagonals);
  EXPECT_EQ(big.at(2, 2), pictures::kLineBlack);
  EXPECT_EQ(big.at(122, 92), pictures::kLineBlack);
  EXPECT_EQ(big.at(1, 2), pictures::kCanvasGrey);
  EXPECT_EQ(big.at(123, 92), pictures::kCanvasGrey);
  EXPECT_EQ(big.at(122, 93), pictures::kCanvasGrey);
  EXPECT_EQ(big.at(135, 104), pictures::kCanvasGrey);
  EXPECT_EQ(big.at(3, 3), pictures::kInteriorWhite);
  EXPECT_EQ(big.at(25, 19), pictures::kInteriorWhite);
  const pictures::PixelGrid small = pictures::drawPicture(pictures::Picture::MinorDiagonal);
  EXPECT_EQ(small.at(134, 103), pictures::kCanvasGrey);
}

}  // namespace
}  // namespace velmora
