/*
 * Draws known shapes and checks single pixels, or the text of a PDF, against positions worked out
 * by hand. One helper draws the same 5 × 5 square to the window's surface or to a plain Drawing,
 * so the screen and paper tests share their content. A Drawing is filled first and then handed to
 * paintSheet with a painter, the target's size and an optional widget whose controls go on top.
 * Each painter lives in an inner block, because it must finish before the result is read.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "gui_support.h"
#include "layout/square_drawing.h"
#include "pdf_sheets.h"
#include "printing/client_drawing.h"
#include "printing/drawing_font.h"
#include "printing/sheet_printer.h"

namespace velmora {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kBlack(0, 0, 0);

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// A 5 × 5 answer square at (x, y) whose cell (2, 1) was blank: white area,
// black grid, a grey interior, numbers 1 … 25.
void drawAnswerSquare(DrawingSurface& surface, int x = 8, int y = 8) {
  struct Grids {
    Grid answers{};
    Grid puzzle{};
  };
  auto grids = std::make_unique<Grids>();
  for (int r = 1; r <= 5; ++r) {
    // The column comes first in the index and both count from 1: column 2 of row 3 gets (3 − 1) ·
    // 5 + 2 = 12.
    for (int c = 1; c <= 5; ++c) grids->answers[c][r] = (r - 1) * 5 + c;
  }
  grids->puzzle = grids->answers;
  // Only the puzzle loses its 2; the answers keep it, so the Answers view can still write that
  // number on the grey cell.
  grids->puzzle[2][1] = blankMark(BlankRule::Row);
  const layout::SquareLayout squareLayout = layout::squareLayoutFor(5, 24);
  const layout::DrawnSquare square{grids->answers, grids->puzzle, layout::squareHoldsNegatives(5, 1, 1),
                                   true};
  page::Place place;
  place.x = x;
  place.y = y;
  layout::drawSquare(squareLayout, square, place, layout::SquareView::Answers, surface, [] { return true; });
}

TEST(DrawingFont, IsTheSansSerifFaceAtNineAndThreeQuarterPoints) {
  const QFont font = drawingFont();
  EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans Narrow"));
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
  EXPECT_EQ(font.weight(), QFont::Normal);
  // The two sizes agree at 96 units to the inch: 9.75 · 96 / 72 = 13.
  EXPECT_EQ(drawingFontInDrawingUnits().pixelSize(), 13);
}

class ClientAreaDrawing : public test::WindowTest {};

TEST_F(ClientAreaDrawing, StaysUnderTheControlsThroughRepaintsAndMaximisingUntilCleared) {
  // A place on the main page that no control covers.
  drawAnswerSquare(w().drawingSurface(), 560, 300);
  QWidget* area = clientArea();
  const QColor background = area->palette().color(QPalette::Window);

  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    // Grabbing renders the widget afresh. Cells are 24 wide and 18 high, so the grid runs from
    // (560, 300) to (680, 390), and the blank cell lies between the lines at x = 584 and 608.
    const QImage image = area->grab().toImage();
    EXPECT_EQ(at(image, 560, 350), kBlack) << "left grid line";
    EXPECT_EQ(at(image, 680, 350), kBlack) << "right grid line, its corner included";
    EXPECT_EQ(at(image, 600, 390), kBlack) << "bottom grid line";
    EXPECT_EQ(at(image, 679, 389), kWhite) << "inside the last cell, beyond its number";
    EXPECT_EQ(at(image, 585, 301), kGrey) << "first pixel of the blank cell's interior";
    EXPECT_EQ(at(image, 607, 317), kGrey) << "last pixel of that interior";
    EXPECT_EQ(at(image, 608, 317), kBlack) << "the grid line right of it";
    EXPECT_EQ(at(image, 681, 350), background) << "outside the square";
    // Glyph pixels vary with the font rendering, so dark ones are counted instead of compared. The
    // box scanned stays inside the first cell, clear of its grid lines.
    int dark = 0;
    for (int y = 304; y < 316; ++y) {
      for (int x = 562; x < 583; ++x) dark += at(image, x, y).lightness() < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 5) << "the number 1 is written in the first cell";
  };
  check("drawn");
  w().showNormal();
  area->repaint();
  check("after leaving the maximised state");
  w().maximiseWindow();
  area->repaint();
  check("maximised again");

  w().clearDrawing();
  EXPECT_TRUE(w().clientDrawing.drawing().empty());
  EXPECT_EQ(at(area->grab().toImage(), 600, 350), background);
}

TEST(SheetPainting, FillsTheTargetWithTheRegionScaledAndCentred) {
  Drawing drawing;
  // The far corner is part of the box, hence the − 1.
  drawing.fillBox(0, 0, kSheetRegion.width() - 1, kSheetRegion.height() - 1, DrawColour::Black);
  // Wider than the region: the height decides the scale and the sheet is centred across.
  QImage image(2000, 1076, QImage::Format_ARGB32);
  // Pixels that are never painted keep alpha 0, which tells the margins from the sheet.
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    paintSheet(painter, image.size(), drawing, nullptr);
  }
  const int width = 792 * 2;  // scale 2: 538 · 2 = 1076
  // (2000 − 1584) / 2 = 208, so the sheet covers columns 208 … 1791.
  const int left = (2000 - width) / 2;
  EXPECT_EQ(at(image, left, 0), kBlack);
  EXPECT_EQ(at(image, left + width - 1, 1075), kBlack);
  EXPECT_EQ(at(image, left - 1, 500).alpha(), 0);
  EXPECT_EQ(at(image, left + width, 500).alpha(), 0);
}

TEST(SheetPainting, ShowsTheVisibleControlsOfTheRegionOverTheDrawing) {
  QWidget client;
  client.resize(900, 600);
  auto* shown = new QLabel(&client);
  shown->setGeometry(100, 200, 60, 20);
  shown->setAutoFillBackground(true);
  shown->setStyleSheet(QStringLiteral("background: rgb(0, 255, 0)"));
  auto* hidden = new QLabel(&client);
  hidden->setGeometry(300, 200, 60, 20);
  hidden->setAutoFillBackground(true);
  hidden->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0)"));
  // An explicit hide() survives the parent's show(), so this label stays invisible.
  hidden->hide();
  client.show();

  Drawing drawing;
  drawing.fillBox(0, 0, 791, 537, DrawColour::White);
  // At the region's own size the scale is 1, and the labels' coordinates are also the image's.
  QImage image(792, 538, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    paintSheet(painter, image.size(), drawing, &client);
  }
  EXPECT_EQ(at(image, 130, 210), QColor(0, 255, 0));
  EXPECT_EQ(at(image, 330, 210), kWhite);
}

TEST(SheetPainting, KeepsTheNumbersAsTextOnPaper) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageOrientation(QPageLayout::Landscape);
    Drawing drawing;
    drawAnswerSquare(drawing);
    // Declared after the writer, the painter is destroyed first, and the PDF is complete when the
    // block ends.
    QPainter painter(&writer);
    paintSheet(painter, writer.pageLayout().paintRectPixels(writer.resolution()).size(), drawing, nullptr);
  }
  // simplified() turns line breaks and runs of spaces into single spaces, so only the numbers and
  // their order count.
  const QString text = test::pdfText(path).simplified();
  EXPECT_EQ(text, QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"));
}

}  // namespace
}  // namespace velmora
