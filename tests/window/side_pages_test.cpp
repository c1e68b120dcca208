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

#include "gui_support.h"
#include "window/info_page_texts.h"
#include "window/picture_images.h"

namespace velmora::test {
namespace {

void clickWithMouse(QWidget* widget) {
  ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

std::vector<std::string> visibleBarMenus(QMenuBar* bar) {
  std::vector<std::string> names;
  for (QAction* a : bar->actions()) {
    if (a->isVisible()) names.push_back(a->text().toStdString());
  }
  return names;
}

// Every control of the client area by name: shown, enabled, text.
struct ControlState {
  bool visible;
  bool enabled;
  std::string text;
  bool operator==(const ControlState&) const = default;
};
std::map<std::string, ControlState> controlStates(Velmora& w) {
  std::map<std::string, ControlState> states;
  for (QWidget* c : w.clientArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    states[c->objectName().toStdString()] = {c->isVisible(), c->isEnabled(), textOf(c)};
  }
  return states;
}

std::vector<QWidget*> infoPageControls(Velmora& w) {
  return {w.Label12, w.Label13,  w.Label14,  w.Label15, w.Label16,
          w.Label17, w.Command3, w.Picture1, w.Picture2};
}

// --- both side pages ---

struct SidePage {
  const char* name;
  void (*open)(Velmora&);
  void (*close)(Velmora&);
  std::vector<QWidget*> (*controls)(Velmora&);
};

void PrintTo(const SidePage& p, std::ostream* os) { *os << p.name; }

const SidePage kSidePages[] = {
    {"InfoPage", [](Velmora& w) { clickWithMouse(w.Command2); },
     [](Velmora& w) { clickWithMouse(w.Command3); }, infoPageControls},
    {"PropertiesPage", [](Velmora& w) { w.chooseproperties->trigger(); },
     [](Velmora& w) { clickWithMouse(w.Command6); }, [](Velmora& w) { return w.propertiesPageControls(); }},
};

class SidePageTest : public WindowTest, public ::testing::WithParamInterface<SidePage> {};

TEST_P(SidePageTest, OpenAndCloseWithTheStartUpSettings) {
  const std::map<std::string, ControlState> before = controlStates(w());
  GetParam().open(w());
  for (QWidget* c : GetParam().controls(w())) {
    EXPECT_TRUE(c->isVisible() && c->isEnabled()) << c->objectName().toStdString();
  }
  for (QWidget* c : {static_cast<QWidget*>(w().Command1), static_cast<QWidget*>(w().Command2),
                     static_cast<QWidget*>(w().Command4), static_cast<QWidget*>(w().Check12),
                     static_cast<QWidget*>(w().Label19)}) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  GetParam().close(w());
  EXPECT_EQ(controlStates(w()), before) << "the main page looks as before";
  EXPECT_FALSE(w().Label19->isVisible());
  EXPECT_TRUE(w().Command4->isEnabled());
  EXPECT_TRUE(w().Command1->isEnabled());
}

TEST_P(SidePageTest, BarWhileThePageIsOpen) {
  GetParam().open(w());
  EXPECT_EQ(visibleBarMenus(w().menuBar()),
            (std::vector<std::string>{"Print Options", "Puzzle-mode", "Size of Square"}));
  EXPECT_FALSE(w().chooseproperties->isEnabled());
  EXPECT_TRUE(w().easy->isEnabled());
  EXPECT_TRUE(w().pboth->isEnabled());
  EXPECT_TRUE(w().sqr7->isEnabled());
  GetParam().close(w());
  EXPECT_EQ(visibleBarMenus(w().menuBar()),
            (std::vector<std::string>{"Options", "Print Options", "Puzzle-mode", "Size of Square"}));
  EXPECT_TRUE(w().chooseproperties->isEnabled());
}

TEST_P(SidePageTest, CreateStaysDisabledAfterSize103) {
  retype(w().Text2, QStringLiteral("103"));
  ASSERT_FALSE(w().Command1->isEnabled());
  GetParam().open(w());
  GetParam().close(w());
  EXPECT_FALSE(w().Command1->isEnabled());
  EXPECT_TRUE(w().Command1->isVisible());
}

TEST_P(SidePageTest, SevenChosenWhileOpenEnablesCreateAgain) {
  retype(w().Text2, QStringLiteral("103"));
  ASSERT_FALSE(w().Command1->isEnabled());
  GetParam().open(w());
  w().sqr7->trigger();
  GetParam().close(w());
  EXPECT_TRUE(w().Command1->isEnabled()) << "the size handler enabled it";
  EXPECT_EQ(textOf(w().Label11), "Magic Total = 175");
  EXPECT_FALSE(w().Label19->isVisible());
}

TEST_P(SidePageTest, StartNumber1000AndSize29ChosenWhileOpen) {
  retype(w().text4, QStringLiteral("1000"));
  ASSERT_EQ(w().startNumber, 1000);
  GetParam().open(w());
  const std::map<std::string, ControlState> open = controlStates(w());
  w().sqr29->trigger();
  EXPECT_FALSE(w().Label19->isVisible()) << "no warning on a side page";
  for (QWidget* c : GetParam().controls(w())) {
    EXPECT_EQ(controlStates(w()).at(c->objectName().toStdString()), open.at(c->objectName().toStdString()))
        << c->objectName().toStdString() << " unchanged";
  }
  GetParam().close(w());
  EXPECT_EQ(w().cellWidth, 32);
  EXPECT_TRUE(w().Label19->isVisible());
  EXPECT_FALSE(w().Command4->isEnabled());
  EXPECT_EQ(textOf(w().Label11), "Magic Total = 41180");
  EXPECT_EQ(textOf(w().Label18), "Last number equals: 1840");
  EXPECT_EQ(textOf(w().Label4), "How many (29 by 29) \"Complete\" Magic Squares are there?:");
}

TEST_P(SidePageTest, ReturnFollowsTheCurrentSquareWhenItFitsAgain) {
  retype(w().text4, QStringLiteral("1000"));
  w().sqr29->trigger();
  ASSERT_TRUE(w().Label19->isVisible());
  GetParam().open(w());
  w().sqr7->trigger();
  GetParam().close(w());
  EXPECT_FALSE(w().Label19->isVisible());
  EXPECT_TRUE(w().Command4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothPages, SidePageTest, ::testing::ValuesIn(kSidePages),
                         [](const auto& p) { return std::string(p.param.name); });

// --- the information page ---

using InfoPageTest = WindowTest;

TEST_F(InfoPageTest, ShowsItsTextsAndTheBackButton) {
  ASSERT_FALSE(w().Command3->isEnabled());
  clickWithMouse(w().Command2);
  EXPECT_EQ(w().Label12->text().toStdString(), info_page::kLabel12);
  EXPECT_EQ(w().Label13->text().toStdString(), info_page::kLabel13);
  EXPECT_EQ(w().Label14->text().toStdString(), info_page::kLabel14);
  EXPECT_EQ(w().Label15->text().toStdString(), info_page::kLabel15);
  EXPECT_EQ(w().Label16->text().toStdString(), info_page::kLabel16);
  EXPECT_EQ(w().Label17->text().toStdString(), info_page::kLabel17);
  EXPECT_EQ(w().Label15->text().size(), 555);
  EXPECT_TRUE(w().Label15->wordWrap());
  EXPECT_FALSE(w().Check2->isVisible()) << "not the properties page";
  clickWithMouse(w().Command3);
  EXPECT_FALSE(w().Command3->isEnabled());
  EXPECT_FALSE(w().Command3->isVisible());
  for (QWidget* c : infoPageControls(w())) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
}

TEST_F(InfoPageTest, ChangesNoSetting) {
  const auto settings = [this] {
    return std::make_tuple(w().printMode, w().highlightAnswers, w().difficultyLevel, w().mainLinesProperty,
                           w().squareSize, w().startNumber);
  };
  const auto before = settings();
  clickWithMouse(w().Command2);
  clickWithMouse(w().Command3);
  EXPECT_TRUE(settings() == before);
}

// --- the pictures in their boxes ---

struct BoxPicture {
  const char* name;
  PictureBox* Velmora::*box;
  int number;
};

void PrintTo(const BoxPicture& p, std::ostream* os) { *os << p.name; }

class PictureBoxTest : public WindowTest, public ::testing::WithParamInterface<BoxPicture> {};

TEST_P(PictureBoxTest, PictureUnscaledFromTheTopLeftInsideTheBorderAndClipped) {
  PictureBox* box = w().*GetParam().box;
  const QImage picture = pictureImage(GetParam().number);
  ASSERT_EQ(box->picture(), picture);
  ASSERT_EQ(box->size(), QSize(129, 97));
  // Open the picture's page, so that the box paints as it is shown.
  if (box == w().Picture1 || box == w().Picture2) {
    clickWithMouse(w().Command2);
  } else {
    w().chooseproperties->trigger();
  }
  const QImage shown = box->grab().toImage();
  const QRect inside = box->contentsRect();
  ASSERT_GT(inside.left(), 0) << "the box has a border";
  ASSERT_LT(inside.width(), picture.width()) << "the picture is wider than the box: it is clipped";
  ASSERT_LT(inside.height(), picture.height());
  int wrong = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      wrong += shown.pixel(x, y) != picture.pixel(x - inside.left(), y - inside.top());
    }
  }
  EXPECT_EQ(wrong, 0);
  // The border is not painted over: its top left pixel is no picture pixel.
  EXPECT_NE(QColor(shown.pixel(0, 0)), QColor(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(SixBoxes, PictureBoxTest,
                         ::testing::Values(BoxPicture{"Picture1", &Velmora::Picture1, 1},
                                           BoxPicture{"Picture2", &Velmora::Picture2, 2},
                                           BoxPicture{"Picture3", &Velmora::Picture3, 3},
                                           BoxPicture{"Picture4", &Velmora::Picture4, 4},
                                           BoxPicture{"Picture5", &Velmora::Picture5, 5},
                                           BoxPicture{"Picture6", &Velmora::Picture6, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::test
