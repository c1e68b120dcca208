// The face chosen for the controls and the drawing keeps the layout of the
// window table: every label shows its whole text on its page, every
// caption fits its box, and the numbers fit their cells.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gui_support.h"
#include "main_page/figures.h"
#include "printing/drawing_font.h"
#include "printing/program_face.h"
#include "window/window_description.h"

namespace velmora::test {
namespace {

using FontFit = WindowTest;

// True when the text, wrapped at word boundaries within the width, fits the
// box: one line for a box of one line, as many as the height allows else.
bool fits(const QFont& font, const QString& text, int width, int height) {
  const QFontMetricsF m(font);
  const QRectF r =
      m.boundingRect(QRectF(0, 0, width, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return r.width() <= width && r.height() <= height;
}

// The face the font resolves to on this machine, for the failure messages:
// another face than the program's means its font package is missing.
std::string faceOf(const QFont& font) { return " (in " + QFontInfo(font).family().toStdString() + ")"; }

// What of the text would be cut off if the label showed it: the label lays
// it out in its contents rectangle (less its margin), with its alignment and
// word wrap, in its font; empty when the whole text shows.
std::string cutOff(const QLabel* label, const QString& text) {
  const int m = label->margin();
  const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed = label->fontMetrics().boundingRect(room, flags, text);
  if (room.contains(needed)) return {};
  std::ostringstream out;
  out << label->objectName().toStdString() << " needs " << needed.width() << " x " << needed.height()
      << " at (" << needed.x() << ", " << needed.y() << "), has " << room.width() << " x " << room.height()
      << ": \"" << text.toStdString() << '"' << faceOf(label->font());
  return out.str();
}

// The layout was made for this face; fontconfig substitutes another one when
// it is not installed.
TEST_F(FontFit, ControlsAndNumbersUseLiberationSansNarrow) {
  const QString narrow = QStringLiteral("Liberation Sans Narrow");
  EXPECT_EQ(programFaceFamily(), narrow);
  EXPECT_EQ(QFontInfo(w().controlFont).family(), narrow) << "is the package fonts-liberation installed?";
  EXPECT_EQ(QFontInfo(drawingFontInDrawingUnits()).family(), narrow)
      << "is the package fonts-liberation installed?";
}

TEST_F(FontFit, FaceIsScalable) {
  const QFontInfo info(w().controlFont);
  EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(info.family(), info.styleName())) << faceOf(w().controlFont);
}

TEST_F(FontFit, EveryLabelShowsItsWholeTextOnItsPage) {
  // The main page at start, the information page, the properties page.
  const std::function<void()> openPage[] = {[] {},
                                            [this] { QTest::mouseClick(infoButton(), Qt::LeftButton); },
                                            [this] {
                                              QTest::mouseClick(backButton(), Qt::LeftButton);
                                              choosePropertiesItem()->trigger();
                                            }};
  std::set<const QLabel*> shown;
  for (const auto& open : openPage) {
    open();
    for (const QLabel* label : clientArea()->findChildren<QLabel*>()) {
      if (!label->isVisible()) continue;
      shown.insert(label);
      EXPECT_EQ(cutOff(label, label->text()), "");
    }
  }
  // Each label showed on one of them, but the page-fit warning, whose text
  // the next test checks.
  for (const QLabel* label : clientArea()->findChildren<QLabel*>()) {
    if (label != largerThanPageLabel()) {
      EXPECT_EQ(shown.count(label), 1u) << label->objectName().toStdString();
    }
  }
}

TEST_F(FontFit, EveryTextTheFiguresWriteFits) {
  // The longest texts each label can receive.
  std::vector<std::pair<QLabel*, std::string>> texts = {
      {magicTotalLabel(), "Magic Total = -8888888888"},    {magicTotalLabel(), "Magic Total = 88888888888"},
      {magicTotalLabel(), "Magic Total is {very large!}"}, {lastNumberLabel(), "Last number equals: 8888888"},
      {lastNumberLabel(), "Last number is {very large!}"}, {largerThanPageLabel(), "(Larger than Page)"},
  };
  for (double n : {7.0, 11.0, 13.0, 29.0, 31.0, 53.0, 89.0, 97.0, 101.0, 999983.0, 2147483647.0}) {
    const figures::CountingTexts t = figures::countingTexts(n);
    texts.push_back({countingQuestionLabel(), t.question});
    texts.push_back({fundamentalSquaresLabel(), t.fundamentalSquares});
    texts.push_back({shiftedSquaresLabel(), t.shiftedSquares});
    texts.push_back({rotatedSquaresLabel(), t.rotatedSquares});
    texts.push_back({completeSquaresCountLabel(), t.completeSquares});
  }
  for (const auto& [label, text] : texts) {
    EXPECT_EQ(cutOff(label, QString::fromStdString(text)), "");
  }
}

TEST_F(FontFit, CheckBoxAndButtonCaptionsFit) {
  for (const ControlDescription& d : windowControls()) {
    auto* check = clientArea()->findChild<CheckBox*>(QString::fromLatin1(d.name));
    auto* button = clientArea()->findChild<CommandButton*>(QString::fromLatin1(d.name));
    if (check != nullptr) {
      // The indicator takes the left 18 pixels; two lines may overhang the
      // box by a pixel of line spacing, as the check box paints them
      // centred.
      EXPECT_TRUE(fits(check->font(), check->text(), d.w - 18, d.h + 1)) << d.name << faceOf(check->font());
    }
    if (button != nullptr) {
      EXPECT_TRUE(fits(button->font(), button->text(), d.w - 6, d.h - 4)) << d.name << faceOf(button->font());
    }
  }
}

TEST_F(FontFit, NumbersFitTheirCells) {
  // A number is written 2 pixels inside its cell and must end before the
  // next cell's line (at x = cell width): up to 3 characters in 24 pixels, k
  // characters in 8·k.
  const QFont font = drawingFontInDrawingUnits();
  const QFontMetricsF m(font);
  for (int k = 1; k <= 22; ++k) {
    const double cell = k <= 3 ? 24 : 8.0 * k;
    const auto digits = [](int count) { return std::string(static_cast<std::size_t>(count), '8'); };
    std::vector<std::string> widest = {digits(k), std::string(static_cast<std::size_t>(k), '0')};
    if (k >= 2) widest.push_back(std::string("-").append(digits(k - 1)));
    if (k >= 5) widest.push_back(std::string("8E+").append(digits(k - 3)));
    if (k >= 7) widest.push_back(std::string("-8.8E+").append(digits(k - 6)));
    for (const std::string& text : widest) {
      EXPECT_LE(2 + m.horizontalAdvance(QString::fromStdString(text)), cell) << text << faceOf(font);
    }
    // A square that holds negative numbers writes all its numbers 3 pixels
    // further right; the width then counts the minus sign, so the longest
    // text is a negative number of k characters or a positive one of k − 1.
    if (k >= 2) {
      for (const std::string& text : {std::string("-").append(digits(k - 1)), digits(k - 1)}) {
        EXPECT_LE(5 + m.horizontalAdvance(QString::fromStdString(text)), cell)
            << "shifted " << text << faceOf(font);
      }
    }
  }
}

}  // namespace
}  // namespace velmora::test
