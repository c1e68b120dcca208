// The two side pages, the information page and the properties page, against
// the real window: what they show, the bar while they are open, the Create
// button's state across a visit, the page-fit figures on return, and the
// pictures in their boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "case_names.h"
#include "gui_support.h"
#include "window/info_page_texts.h"
#include "window/picture_images.h"

namespace velmora::test {
namespace {

// An ASSERT returns from the function it stands in, so a failure here skips the click while the
// calling test goes on. It also requires the function to return void.
void clickWithMouse(QWidget* widget) {
  // A disabled widget ignores the mouse, so without this check a test would go on with the wrong
  // page open and fail somewhere less clear.
  ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The texts come in the order of the bar. Hidden entries must be left out, since the hidden run
// menu also carries the title "Options" and would look like a second one.
std::vector<std::string> visibleBarMenus(QMenuBar* bar) {
  std::vector<std::string> names;
  for (QAction* a : bar->actions()) {
    if (a->isVisible()) names.push_back(a->text().toStdString());
  }
  return names;
}

// Every control of the client area by name: shown, enabled, text.
struct ControlState {
  // isVisible() is false as well when a parent is hidden, so this is what the user sees and not
  // just the control's own flag.
  bool visible;
  bool enabled;
  std::string text;
  // The comparison of all three fields lets two whole maps be compared with one EXPECT_EQ.
  bool operator==(const ControlState&) const = default;
};
// Only direct children of the client area are taken, which leaves out the inner widgets of a
// control. The object name is the key, so the names must differ: a second control of one name
// would overwrite the first.
std::map<std::string, ControlState> controlStates(Velmora& w) {
  std::map<std::string, ControlState> states;
  for (QWidget* c :
       controlsOf(w).clientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    states[c->objectName().toStdString()] = {c->isVisible(), c->isEnabled(), textOf(c)};
  }
  return states;
}

// --- both side pages ---

struct SidePage {
  // The functions take the window as an argument because the table is built once, while each test
  // has its own window. Lambdas fit these plain function pointers only as long as they capture
  // nothing.
  const char* name;
  void (*open)(Velmora&);
  void (*close)(Velmora&);
  std::vector<QWidget*> (*controls)(Velmora&);
};

// GoogleTest finds this by the type of its argument and prints the name; otherwise it would dump
// the bytes of the struct.
void PrintTo(const SidePage& p, std::ostream* os) { *os << p.name; }

// The pages open in different ways, one by a button of the main page and the other by a menu item.
// Each closes with a button of its own.
const SidePage kSidePages[] = {
    {"InfoPage", [](Velmora& w) { clickWithMouse(controlsOf(w).infoButton()); },
     [](Velmora& w) { clickWithMouse(controlsOf(w).backButton()); }, infoPageControls},
    {"PropertiesPage", [](Velmora& w) { controlsOf(w).choosePropertiesItem()->trigger(); },
     [](Velmora& w) { clickWithMouse(controlsOf(w).doneButton()); }, propertiesPageControls},
};

// WindowTest is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class SidePageTest : public WindowTest, public ::testing::WithParamInterface<SidePage> {};

TEST_P(SidePageTest, OpenAndCloseWithTheStartUpSettings) {
  // Taken before the page opens: this is the state that closing must restore for every direct
  // child of the client area, not just for the controls named below.
  const std::map<std::string, ControlState> before = controlStates(w());
  GetParam().open(w());
  for (QWidget* c : GetParam().controls(w())) {
    EXPECT_TRUE(c->isVisible() && c->isEnabled()) << c->objectName().toStdString();
  }
  // The casts give the list one element type; the braces cannot deduce a common one from different
  // widget classes.
  for (QWidget* c : {static_cast<QWidget*>(createButton()), static_cast<QWidget*>(infoButton()),
                     static_cast<QWidget*>(practiceButton()), static_cast<QWidget*>(fillPageBox()),
                     static_cast<QWidget*>(largerThanPageLabel())}) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  GetParam().close(w());
  EXPECT_EQ(controlStates(w()), before) << "the main page looks as before";
  EXPECT_FALSE(largerThanPageLabel()->isVisible());
  EXPECT_TRUE(practiceButton()->isEnabled());
  EXPECT_TRUE(createButton()->isEnabled());
}

// Only the "Options" menu leaves the bar. The properties item is disabled on either side page, so
// one side page cannot be opened on top of the other; the settings items stay usable, which the
// tests below rely on.
TEST_P(SidePageTest, BarWhileThePageIsOpen) {
  GetParam().open(w());
  EXPECT_EQ(visibleBarMenus(w().menuBar()),
            (std::vector<std::string>{"Print Options", "Puzzle-mode", "Size of Square"}));
  EXPECT_FALSE(choosePropertiesItem()->isEnabled());
  EXPECT_TRUE(easyItem()->isEnabled());
  EXPECT_TRUE(printBothItem()->isEnabled());
  EXPECT_TRUE(size7Item()->isEnabled());
  GetParam().close(w());
  EXPECT_EQ(visibleBarMenus(w().menuBar()),
            (std::vector<std::string>{"Options", "Print Options", "Puzzle-mode", "Size of Square"}));
  EXPECT_TRUE(choosePropertiesItem()->isEnabled());
}

// 103 is a size at which Create is disabled, while 101 still allows it. Closing a page shows the
// button again but must not enable it on the way.
TEST_P(SidePageTest, CreateStaysDisabledAfterSize103) {
  retype(sizeBox(), QStringLiteral("103"));
  ASSERT_FALSE(createButton()->isEnabled());
  GetParam().open(w());
  GetParam().close(w());
  EXPECT_FALSE(createButton()->isEnabled());
  EXPECT_TRUE(createButton()->isVisible());
}

TEST_P(SidePageTest, SevenChosenWhileOpenEnablesCreateAgain) {
  retype(sizeBox(), QStringLiteral("103"));
  ASSERT_FALSE(createButton()->isEnabled());
  GetParam().open(w());
  // The size handler runs while the main page is hidden, and its effect must survive the return.
  // The total then follows the new size: 7 · (1 + 49) / 2 = 175.
  size7Item()->trigger();
  GetParam().close(w());
  EXPECT_TRUE(createButton()->isEnabled()) << "the size handler enabled it";
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 175");
  EXPECT_FALSE(largerThanPageLabel()->isVisible());
}

// Size 29 fits the page with the start number 1 but not with 1000. The warning belongs to the main
// page, so it has to wait until the side page closes.
TEST_P(SidePageTest, StartNumber1000AndSize29ChosenWhileOpen) {
  retype(startNumberBox(), QStringLiteral("1000"));
  ASSERT_EQ(w().settings().startNumber, 1000);
  GetParam().open(w());
  // Taken after opening, so that it holds the side page's controls as shown; the size change must
  // leave them alone.
  const std::map<std::string, ControlState> open = controlStates(w());
  size29Item()->trigger();
  EXPECT_FALSE(largerThanPageLabel()->isVisible()) << "no warning on a side page";
  for (QWidget* c : GetParam().controls(w())) {
    EXPECT_EQ(controlStates(w()).at(c->objectName().toStdString()), open.at(c->objectName().toStdString()))
        << c->objectName().toStdString() << " unchanged";
  }
  GetParam().close(w());
  EXPECT_EQ(w().cellWidth(), 32);
  EXPECT_TRUE(largerThanPageLabel()->isVisible());
  EXPECT_FALSE(practiceButton()->isEnabled());
  // The square holds 1000 to 1840, that is 1000 + 29 · 29 − 1. A line of it adds up to 29 · (1000
  // + 1840) / 2 = 41180.
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 41180");
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 1840");
  EXPECT_EQ(textOf(countingQuestionLabel()), "How many (29 by 29) \"Complete\" Magic Squares are there?:");
}

// The opposite direction: the warning is up before the page opens, and a smaller size is chosen
// meanwhile. Closing must go by the square as it is now, not put back what was shown before.
TEST_P(SidePageTest, ReturnFollowsTheCurrentSquareWhenItFitsAgain) {
  retype(startNumberBox(), QStringLiteral("1000"));
  size29Item()->trigger();
  ASSERT_TRUE(largerThanPageLabel()->isVisible());
  GetParam().open(w());
  size7Item()->trigger();
  GetParam().close(w());
  EXPECT_FALSE(largerThanPageLabel()->isVisible());
  EXPECT_TRUE(practiceButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothPages, SidePageTest, ::testing::ValuesIn(kSidePages), CaseName());

// --- the information page ---

using InfoPageTest = WindowTest;

TEST_F(InfoPageTest, ShowsItsTextsAndTheBackButton) {
  // The button starts disabled, and opening the page has to enable it; clickWithMouse would fail
  // on it otherwise.
  ASSERT_FALSE(backButton()->isEnabled());
  clickWithMouse(infoButton());
  EXPECT_EQ(magicSquareHeading()->text().toStdString(), info_page::kMagicSquareHeading);
  EXPECT_EQ(magicSquareText()->text().toStdString(), info_page::kMagicSquareText);
  EXPECT_EQ(completeSquareHeading()->text().toStdString(), info_page::kCompleteSquareHeading);
  EXPECT_EQ(completeSquareText()->text().toStdString(), info_page::kCompleteSquareText);
  EXPECT_EQ(majorDiagonalCaption()->text().toStdString(), info_page::kMajorDiagonalCaption);
  EXPECT_EQ(minorDiagonalCaption()->text().toStdString(), info_page::kMinorDiagonalCaption);
  // The length guards against a text cut short in the constant itself, which the comparison above
  // would not notice.
  EXPECT_EQ(completeSquareText()->text().size(), 555);
  EXPECT_TRUE(completeSquareText()->wordWrap());
  EXPECT_FALSE(mainLinesBox()->isVisible()) << "not the properties page";
  clickWithMouse(backButton());
  EXPECT_FALSE(backButton()->isEnabled());
  EXPECT_FALSE(backButton()->isVisible());
  for (QWidget* c : infoPageControls(w())) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
}

TEST_F(InfoPageTest, ChangesNoSetting) {
  const auto settings = [this] {
    const RunSettings& s = w().settings();
    // make_tuple copies the values. References to the live settings would change along with them,
    // and the comparison at the end would then hold whatever happened.
    return std::make_tuple(s.printMode, s.highlightAnswers, s.difficultyLevel, s.mainLinesProperty,
                           s.squareSize, s.startNumber);
  };
  const auto before = settings();
  clickWithMouse(infoButton());
  clickWithMouse(backButton());
  EXPECT_TRUE(settings() == before);
}

// --- the pictures in their boxes ---

struct BoxPicture {
  const char* name;
  // A member function pointer, as the box exists only once a test has its window; the test calls
  // it on its own fixture.
  ControlLookup<PictureBox> box;
  pictures::Picture picture;
};

void PrintTo(const BoxPicture& p, std::ostream* os) { *os << p.name; }

class PictureBoxTest : public WindowTest, public ::testing::WithParamInterface<BoxPicture> {};

// The pictures are 135 or 136 pixels wide and 104 or 105 high, the boxes 129 by 97. Each pixel
// inside the border must equal the picture's pixel at the same offset, so scaling, centring or a
// shift by one would all show.
TEST_P(PictureBoxTest, PictureUnscaledFromTheTopLeftInsideTheBorderAndClipped) {
  PictureBox* box = (this->*GetParam().box)();
  const QImage picture = pictureImage(GetParam().picture);
  ASSERT_EQ(box->picture(), picture);
  ASSERT_EQ(box->size(), QSize(129, 97));
  // Open the picture's page, so that the box paints as it is shown.
  if (box == majorDiagonalPicture() || box == minorDiagonalPicture()) {
    clickWithMouse(infoButton());
  } else {
    choosePropertiesItem()->trigger();
  }
  const QImage shown = box->grab().toImage();
  const QRect inside = box->contentsRect();
  ASSERT_GT(inside.left(), 0) << "the box has a border";
  ASSERT_LT(inside.width(), picture.width()) << "the picture is wider than the box: it is clipped";
  ASSERT_LT(inside.height(), picture.height());
  int wrong = 0;
  // QRect::bottom() and right() name the last row and column inside, hence <= in both loops.
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      // Subtracting the corner of the contents turns box coordinates into picture coordinates, so
      // the first pixel inside the border meets pixel (0, 0).
      wrong += shown.pixel(x, y) != picture.pixel(x - inside.left(), y - inside.top());
    }
  }
  EXPECT_EQ(wrong, 0);
  // The border is not painted over: its top left pixel is no picture pixel.
  EXPECT_NE(QColor(shown.pixel(0, 0)), QColor(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(
    SixBoxes, PictureBoxTest,
    ::testing::Values(
        BoxPicture{"majorDiagonalPicture", &WindowControls::majorDiagonalPicture,
                   pictures::Picture::MajorDiagonal},
        BoxPicture{"minorDiagonalPicture", &WindowControls::minorDiagonalPicture,
                   pictures::Picture::MinorDiagonal},
        BoxPicture{"crossDiagonalsPicture", &WindowControls::crossDiagonalsPicture,
                   pictures::Picture::CrossDiagonals},
        BoxPicture{"scatteredCrossLinesPicture", &WindowControls::scatteredCrossLinesPicture,
                   pictures::Picture::ScatteredCrossLines},
        BoxPicture{"scatteredCrossDiagonalsPicture", &WindowControls::scatteredCrossDiagonalsPicture,
                   pictures::Picture::ScatteredCrossDiagonals},
        BoxPicture{"crossLinesPicture", &WindowControls::crossLinesPicture, pictures::Picture::CrossLines}),
    CaseName());

}  // namespace
}  // namespace velmora::test
